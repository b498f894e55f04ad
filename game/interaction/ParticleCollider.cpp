/*
 * Keeps one class-wide flag, shared by all instances, that follows foam entering and leaving the
 * trigger.
 */
#include "game/interaction/ParticleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/interaction/BathContext.h"

ENG_STATIC_RESET(ParticleCollider) {
    ParticleCollider::_ParticleCollider = false;
}

void ParticleCollider::OnTriggerEnter(const eng::Collision& other) {
    // A contact without an object, or with any other tag, leaves the flag alone.
    if (other.other && other.other->CompareTag(bath::kFoamTag)) _ParticleCollider = true;
}

void ParticleCollider::OnTriggerExit(const eng::Collision& other) {
    if (other.other && other.other->CompareTag(bath::kFoamTag)) _ParticleCollider = false;
}
