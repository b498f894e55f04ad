#pragma once
// The television: a press plays its jingle, unless a mode or the mini-game panel is open.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class Tv : public eng::Component<Tv> {
  public:
    eng::AudioSource* MusicLive = nullptr;
    eng::ClipPtr Anim_1;

    void OnPointerDown() override;
};
