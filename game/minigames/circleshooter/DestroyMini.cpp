/*
 * Decides what a hit means by the tag of what came in: a good one scores and unlocks the next shot
 * through RotateCircle's static fields, a bad one opens the restart panel.
 */
#include "game/minigames/circleshooter/DestroyMini.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "game/minigames/circleshooter/RotateCircle.h"

namespace circleshooter {
namespace {
void BurstAt(eng::ParticleEmitter* burst, const eng::GameObject& where) {
    if (!burst) return;
    burst->transform().SetPosition(where.transform.GetPosition());
    burst->Emit(14);
}
}  // namespace

void DestroyMini::OnTriggerEnter2D(const eng::Collision& collision) {
    eng::GameObject* other = collision.other;
    if (!other) return;
    if (other->CompareTag(kGoodTag)) {
        scene().Destroy(other);
        RotateCircle::_canShoot = true;
        ++RotateCircle::Score;
        if (Pogodi && Zvuk) Pogodi->PlayOneShot(Zvuk);
        if (Flash) Flash->SetTrigger("Correct");
        BurstAt(GoodBurst, gameObject());
    } else if (other->CompareTag(kBadTag)) {
        // The burst reads the position of the bad one, so it comes before that object is
        // destroyed.
        BurstAt(BadBurst, *other);
        scene().Destroy(other);
        if (Restart) Restart->SetActive(true);
    }
}

}  // namespace circleshooter
