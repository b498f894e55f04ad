#pragma once
// The microphone level's bars and the speech trigger. Five loud frames in a row (the monitor's
// `Jacina` above 0.7) raise `Record_can`; once the pet and the home allow it (awake meters above
// 10, no panel or mode open, the display shown, no hit, no cycle running) `IsRecording` asks the
// voice repeat to start. Each bar's height follows one bin of the monitor's spectrum.
#include <vector>

#include "engine/audio/Spectrum.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AudioSource;
class Slider;
}  // namespace eng

class AudioVisualizer : public eng::Component<AudioVisualizer> {
  public:
    // Loud speech was heard; a voice repeat may start.
    static inline bool Record_can = false;
    // The voice repeat is asked to start now.
    static inline bool IsRecording = false;

    // Scene value: tells whether the music mode is open (the voice repeat waits while it is);
    // none in a home without one. Set by the scene so that the talking needs no activity header.
    static inline bool (*musicModeOpen)() = nullptr;

    static constexpr float kLoud = 0.7f;
    static constexpr int kLoudFrames = 4;  // more than this many in a row

    // Scene values: the bars (their local scale's y is their height), the slider of the
    // sensitivity and the spectrum's window.
    std::vector<eng::ObjectRef> audioSpectrumObjects;
    eng::Slider* sensitivitySlider = nullptr;
    eng::FFTWindow fftWindow = eng::FFTWindow::Blackman;
    // Drawing only: a bar never grows beyond this (canvas units).
    float maxBarHeight = 1.0e9f;

    float heightMultiplier = 200.0f;
    int numberOfSamples = 1024;
    float lerpTime = 1.0f;
    // Loud frames in a row.
    int Timer = 0;

    void Start() override;
    void Update() override;

    // Everything that lets a heard sentence start the voice repeat now.
    static bool MayStartRepeat();

  private:
    std::vector<float> spectrum_;     // the last frame's spectrum
    bool spectrumIsSilence_ = false;  // ... was that of a silent source (all zeros)
};
