/*
 * Answers presses on two pieces of furniture by playing a clip on the pressed object's own audio
 * source. Both handlers first ask the shared furniture guard and do nothing while it holds.
 */
#include "game/interaction/TouchFurniture.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/interaction/TouchGuards.h"

namespace {
constexpr float kVolume = 0.5f;
constexpr const char* kPandaState = "panda";

void Sound(eng::AudioSource* source, const eng::ClipPtr& clip) {
    if (!source) return;
    source->SetClip(clip);
    source->volume = kVolume;
    source->Play();
}
}  // namespace

void PandaSmrdi::OnPointerDown() {
    if (touch::FurnitureGuarded()) return;
    if (MusicLive) {
        MusicLive->SetClip(Anim_1);
        MusicLive->volume = kVolume;
    }
    // The animation does not depend on the audio source, so a figure without sound still moves.
    if (_anim) _anim->Play(kPandaState);
    if (MusicLive) MusicLive->Play();
}

void Stolica::OnPointerDown() {
    if (touch::FurnitureGuarded()) return;
    Sound(MusicLive, Anim_1);
}
