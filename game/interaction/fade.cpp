/*
 * Shrinks a bubble while the shared ParticleCollider flag is up and destroys it once it is small
 * enough.
 */
#include "game/interaction/fade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/ParticleCollider.h"

void fade::Update() {
    if (!ParticleCollider::_ParticleCollider) return;
    glm::vec3& s = transform().localScale;
    s -= glm::vec3(kShrinkPerSecond * static_cast<float>(time().deltaTime()));
    // All three axes lose the same amount, so x alone is tested.
    if (s.x < kGoneBelow) scene().Destroy(&gameObject());
}

eng::Sequence fade::WaithforSoap(float /*time*/) {
    co_await eng::WaitSeconds(2.0);
    if (eng::GameObject* bubble = scene().FindWithTag(bath::kFoamTag)) scene().Destroy(bubble);
    // The flag is shared, so lowering it stops the shrinking of every bubble.
    ParticleCollider::_ParticleCollider = false;
}
