#pragma once
// The living room's panda figure and chair answer a press with a sound of their own (the panda
// also with its animation), unless a customisation mode or the mini-game panel is open.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

class PandaSmrdi : public eng::Component<PandaSmrdi> {
  public:
    // Scene values: the figure's own audio source and clip, and its own state machine.
    eng::AudioSource* MusicLive = nullptr;
    eng::ClipPtr Anim_1;
    eng::Animator* _anim = nullptr;

    void OnPointerDown() override;
};

class Stolica : public eng::Component<Stolica> {
  public:
    // Scene values: the chair's own audio source and clip.
    eng::AudioSource* MusicLive = nullptr;
    eng::ClipPtr Anim_1;

    void OnPointerDown() override;
};
