#pragma once
// The microphone level monitor: from the start of the home scene it records the chosen device
// (as the reader "monitor", beside the voice repeat's recordings) into a looping clip that its
// own audio source plays, so the source's output is the live sound. Every frame it measures the
// loudness (`Jacina`, the sum of 256 absolute samples) and a frequency estimate.
// The scene routes the source to a silent mixer group: it is measured, never heard.
#include <string>
#include <vector>

#include "engine/audio/Spectrum.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
class Dropdown;
class Slider;
}  // namespace eng

class MicrophoneInput : public eng::Component<MicrophoneInput> {
  public:
    // The monitor's reader of the microphone.
    static constexpr const char* kReader = "monitor";
    static constexpr int kCaptureSeconds = 10;

    // Loudness of the last frame, and the last frequency estimate.
    static inline float Jacina = 0.0f;
    static inline float FREKVENCIJA = 0.0f;

    std::string microphone;
    std::vector<std::string> options;
    int audioSampleRate = 44100;
    int samples = 8192;
    eng::FFTWindow fftWindow = eng::FFTWindow::Blackman;
    float minThreshold = 0.0f;
    float frequency = 0.0f;
    // Scene values.
    eng::Dropdown* micDropdown = nullptr;
    eng::Slider* thresholdSlider = nullptr;
    eng::AudioSource* audioSource = nullptr;

    void Start() override;
    void Update() override;

    // (Re)starts the capture of `microphone` and, once it delivers, the source that plays it.
    void UpdateMicrophone();
    float GetAveragedVolume();
    float GetFundamentalFrequency();

  private:
    eng::Sequence PlayWhenHeard();
    // Among bins 1 on of the last spectrum, the first of the loudest above the threshold; 0 when
    // none is.
    int LoudestBin() const;

    std::vector<float> spectrum_;  // the last frame's spectrum, kept to spare an allocation
};
