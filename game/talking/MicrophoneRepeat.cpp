/*
 * Echoes the microphone by copying the whole capture loop, scaled, into the playing clip on every
 * Update; Start must first obtain the capture clip and size `samples` to it.
 */
#include "game/talking/MicrophoneRepeat.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Engine.h"
#include "engine/render/Screen.h"

void MicrophoneRepeat::Start() {
    eng::Screen::SetNeverSleep(true);
    if (auto* mic = engine().GetSubsystem<eng::Microphone>())
        audioClip = mic->Start("", true, 1, kRate);
    if (audioSource) {
        audioSource->SetClip(eng::CreateClip("echo", kRate, 1, kRate));
        audioSource->Play();
    }
    if (audioClip)
        samples.assign(static_cast<std::size_t>(audioClip->samples() * audioClip->channels()),
                       0.0f);
}

void MicrophoneRepeat::Update() {
    // With no capture clip `samples` was never sized, so there is nothing to copy.
    if (!audioClip || !audioSource || !audioSource->clip()) return;
    audioClip->GetData(samples, 0);
    for (float& s : samples)
        s *= power;
    audioSource->clip()->SetData(samples, 0);
}
