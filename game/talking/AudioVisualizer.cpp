/*
 * Turns the microphone's sound into moving bars and a request for the voice repeat. Each frame
 * Update refreshes the spectrum, counts loud frames from MicrophoneInput's level, scales the bars,
 * and raises IsRecording when Record_can is set and MayStartRepeat agrees. Both flags are static
 * and are not lowered here, so other code has to reset them.
 */
#include "game/talking/AudioVisualizer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/home/RoomManager.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"
#include "game/talking/MicrophoneInput.h"
#include "game/talking/MikControl.h"

namespace {
// The comparison is strict: a meter at exactly 10 still blocks the repeat.
constexpr float kNeedy = 10.0f;

// Takes the parents into account, so a panel under a hidden parent counts as closed.
bool Shown(const eng::ObjectRef& o) {
    return o && o->activeInHierarchy();
}
bool Above(const NeedMeter* meter) {
    return meter != nullptr && meter->value > kNeedy;
}
}  // namespace

void AudioVisualizer::Start() {
    // Start overwrites a height multiplier set earlier. The slider's value takes over only once it
    // changes.
    heightMultiplier = 200.0f;
    Timer = 0;
    if (sensitivitySlider)
        sensitivitySlider->onValueChanged.AddListener(
            [this](float value) { heightMultiplier = value; });
}

// A missing player, meter or room refuses the repeat, while a missing arrangement or wardrobe
// manager doesn't block it. The Above tests also prove p->wc is not null for the last line.
bool AudioVisualizer::MayStartRepeat() {
    if (MikControl::udarac || MikControl::isSpeaking) return false;
    const PlayerManager* p = Managers::Player();
    if (!p || !Above(p->play) || !Above(p->wc) || !Above(p->eat) || !Above(p->sleep)) return false;
    const RoomManager* r = Managers::Room();
    if (!r || Shown(r->MiniGamePanel) || Shown(r->Supermarket) || Shown(r->BedRoom) ||
        Shown(r->Settingspanel) || !Shown(r->HudCanvas))
        return false;
    if (musicModeOpen && musicModeOpen()) return false;
    if (Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment) return false;
    if (Managers::Wardrobe() && Managers::Wardrobe()->isActiveWarderobe) return false;
    return !p->wc->incValueCoroutineIsRunning;
}

void AudioVisualizer::Update() {
    std::vector<float>& spectrum = spectrum_;  // kept between frames: no allocation each frame
    const auto bins = static_cast<std::size_t>(numberOfSamples);
    auto* source = gameObject().GetComponent<eng::AudioSource>();
    // Silence has a spectrum of zeros: one already held is not written again. A source's
    // spectrum writes every bin (zeros for a request it refuses), so nothing is cleared first.
    const bool silent = source && eng::IsValidSpectrumSize(numberOfSamples) &&
                        source->OutputIsSilent(2 * numberOfSamples);
    // Skips the work only if the held zeros also have the right length, so a new numberOfSamples
    // forces a refill.
    if (!(silent && spectrumIsSilence_ && spectrum.size() == bins)) {
        if (source) {
            spectrum.resize(bins);
            source->GetSpectrumData(spectrum.data(), numberOfSamples, 0, fftWindow);
        } else {
            spectrum.assign(bins, 0.0f);
        }
    }
    // Set after the test above, which needs the previous frame's value.
    spectrumIsSilence_ = silent;

    const float loudness = MicrophoneInput::Jacina;
    // A level of exactly 0.7 neither counts nor resets. The fifth loud frame brings Timer to 5,
    // above 4, and raises Record_can; counting then pauses until that flag is lowered.
    if (loudness > kLoud && !Record_can) ++Timer;
    if (loudness < kLoud && !Record_can) Timer = 0;
    if (Timer > kLoudFrames) {
        Record_can = true;
        Timer = 0;
    }

    for (std::size_t k = 0; k < audioSpectrumObjects.size(); ++k) {
        if (eng::GameObject* bar = audioSpectrumObjects[k].get()) {
            glm::vec3 scale = bar->transform.localScale;
            const float target = k < spectrum.size() ? spectrum[k] * heightMultiplier : 0.0f;
            // Moves part of the way to the target: from 2 towards 10 with lerpTime 0.5 gives 6,
            // and with 1 the bar jumps to 10. The cap applies afterwards.
            scale.y = std::min(maxBarHeight, scale.y + (target - scale.y) * lerpTime);
            bar->transform.localScale = scale;
        }
        if (Record_can && MayStartRepeat()) IsRecording = true;
    }
}
