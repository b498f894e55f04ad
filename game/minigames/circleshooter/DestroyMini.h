#pragma once
// A trigger that judges what enters it by its tag: a good one ("Dobra") is taken away and
// scores a point, making the next shot possible; a bad one ("Losa") is taken away and ends the
// game with the restart panel; anything else passes.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Animator;
class AudioSource;
class ParticleEmitter;
}  // namespace eng

namespace circleshooter {

inline constexpr const char* kGoodTag = "Dobra";
inline constexpr const char* kBadTag = "Losa";

class DestroyMini : public eng::Component<DestroyMini> {
  public:
    eng::AudioSource* Pogodi = nullptr;
    eng::ClipPtr Zvuk;  // played on Pogodi for a point
    eng::ObjectRef Restart;
    // Flashed ("Correct") when this trigger scores, if set.
    eng::Animator* Flash = nullptr;
    // Bursts of sparks where a good one was taken (at this trigger) and where a bad one was
    // (at it), if set.
    eng::ParticleEmitter* GoodBurst = nullptr;
    eng::ParticleEmitter* BadBurst = nullptr;

    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

}  // namespace circleshooter
