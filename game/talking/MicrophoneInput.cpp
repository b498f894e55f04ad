/*
 * Captures the chosen device through an audio source and turns that source's output into a
 * loudness and a frequency on each Update. Start lists the devices, applies the saved choice and
 * threshold, hooks up the two controls and then calls UpdateMicrophone, as does a later choice in
 * the dropdown. UpdateMicrophone works on whatever `microphone` names at that moment, so the name
 * has to be set first. Playback is left to a sequence that waits for the first captured samples,
 * and the results go to the statics as well as to the callers.
 */
#include "game/talking/MicrophoneInput.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/talking/MicPrefsManager.h"

namespace {
constexpr int kLoudnessSamples = 256;
}

void MicrophoneInput::Start() {
    if (!audioSource) audioSource = gameObject().GetComponent<eng::AudioSource>();
    options.clear();
    microphone.clear();
    auto* mic = engine().GetSubsystem<eng::Microphone>();
    // The first device found is the fallback, kept when the saved index below lies outside the
    // list.
    for (const std::string& name : mic ? mic->devices() : std::vector<std::string>{}) {
        if (microphone.empty()) microphone = name;
        options.push_back(name);
    }
    if (options.empty()) {
        // Said once; the monitor stays silent and the voice repeat never starts.
        eng::LogInfo("no capture device: the pet will not hear anything");
        return;
    }
    const int chosen = MicPrefsManager::GetMicrophone();
    if (chosen >= 0 && chosen < static_cast<int>(options.size())) {
        microphone = options[static_cast<std::size_t>(chosen)];
    } else {
        eng::LogWarning("the chosen microphone " + std::to_string(chosen) +
                        " is not there; listening to '" + microphone + "'");
    }
    minThreshold = MicPrefsManager::GetThreshold();
    if (micDropdown) {
        micDropdown->SetOptions(options);
        micDropdown->onValueChanged.AddListener([this](int value) {
            // An index outside the list would read past the end of `options`, so such a choice is
            // ignored.
            if (value < 0 || value >= static_cast<int>(options.size())) return;
            microphone = options[static_cast<std::size_t>(value)];
            UpdateMicrophone();
        });
    }
    if (thresholdSlider)
        thresholdSlider->onValueChanged.AddListener([this](float value) { minThreshold = value; });
    UpdateMicrophone();
}

void MicrophoneInput::UpdateMicrophone() {
    auto* mic = engine().GetSubsystem<eng::Microphone>();
    if (!audioSource || !mic) return;
    audioSource->Stop();
    mic->EndReader(kReader, microphone);
    audioSource->SetClip(
        mic->StartReader(kReader, microphone, true, kCaptureSeconds, audioSampleRate));
    audioSource->loop = true;
    if (!mic->IsReaderRecording(kReader, microphone)) {
        eng::LogWarning(microphone + " doesn't work!");
        return;
    }
    StartSequence(PlayWhenHeard());
}

eng::Sequence MicrophoneInput::PlayWhenHeard() {
    // A reader position of 0 means nothing has been captured yet. Waiting for it to move makes
    // playback start behind the capture and not ahead of it.
    co_await eng::WaitUntil([this] {
        auto* mic = engine().GetSubsystem<eng::Microphone>();
        return mic && mic->GetReaderPosition(kReader, microphone) > 0;
    });
    if (audioSource) audioSource->Play();
}

void MicrophoneInput::Update() {
    GetAveragedVolume();
    GetFundamentalFrequency();
}

float MicrophoneInput::GetAveragedVolume() {
    float data[kLoudnessSamples] = {};
    float sum = 0.0f;
    // Silence (no microphone, or one that hears nothing) sums to 0 without reading it.
    if (audioSource && !audioSource->OutputIsSilent(kLoudnessSamples)) {
        audioSource->GetOutputData(data, kLoudnessSamples, 0);
        for (float s : data)
            sum += std::abs(s);
    }
    Jacina = sum;
    // The factor is 1 / 256, so the result is the mean: a sum of 12.8 returns 0.05, while `Jacina`
    // keeps the 12.8.
    return sum * 0.00390625f;
}

// Without a source, or with a `samples` that is no valid spectrum size, the last estimate stands.
// The division is in whole numbers: bin 100 of 8192 at 44100 Hz gives 4410000 / 16384, which is
// 269.
float MicrophoneInput::GetFundamentalFrequency() {
    if (!audioSource || !eng::IsValidSpectrumSize(samples)) return frequency;
    int best = 0;
    // The spectrum of silence is all zeros, where no bin is louder than the first: bin 0.
    if (!audioSource->OutputIsSilent(2 * samples)) {
        spectrum_.resize(static_cast<std::size_t>(samples));
        audioSource->GetSpectrumData(spectrum_.data(), samples, 0, fftWindow);
        best = LoudestBin();
    }
    // N bins span 0 to half the rate: a bin is rate / (2 N) wide.
    frequency =
        static_cast<float>(static_cast<long long>(best) * audioSampleRate / (2LL * samples));
    FREKVENCIJA = frequency;
    return frequency;
}

int MicrophoneInput::LoudestBin() const {
    int best = 0;
    float loudest = 0.0f;
    // Bin 0 holds the constant offset of the signal and no tone, which leaves 0 free to mean that
    // nothing was found.
    for (int i = 1; i < samples; ++i) {
        const float m = spectrum_[static_cast<std::size_t>(i)];
        if (m > minThreshold && m > loudest) {
            loudest = m;
            best = i;
        }
    }
    return best;
}
