#pragma once
// A live echo: the default microphone, captured into a 1 s looping clip, is copied every frame
// (times `power`) into a clip its source plays, so the player hears themselves at once. The home
// scene does not use it; it is kept for scenes that want an echo.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class MicrophoneRepeat : public eng::Component<MicrophoneRepeat> {
  public:
    static constexpr int kRate = 44100;

    // Scene values.
    eng::AudioSource* audioSource = nullptr;
    float power = 1.0f;

    std::vector<float> samples;
    eng::ClipPtr audioClip;

    void Start() override;
    void Update() override;
};
