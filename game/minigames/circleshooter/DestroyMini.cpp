#include "game/minigames/circleshooter/DestroyMini.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "game/minigames/circleshooter/RotateCircle.h"

namespace circleshooter {

void DestroyMini::OnTriggerEnter2D(const eng::Collision& collision) {
    eng::GameObject* other = collision.other;
    if (!other) return;
    if (other->CompareTag(kGoodTag)) {
        scene().Destroy(other);
        RotateCircle::_canShoot = true;
        ++RotateCircle::Score;
        if (Pogodi && Zvuk) Pogodi->PlayOneShot(Zvuk);
        if (Flash) Flash->SetTrigger("Correct");
    } else if (other->CompareTag(kBadTag)) {
        scene().Destroy(other);
        if (Restart) Restart->SetActive(true);
    }
}

}  // namespace circleshooter
