/*
 * Destroys an entering object only if it carries bath::kFoamTag, the tag bath::Bubbles searches
 * by; other objects are left alone.
 */
#include "game/interaction/BubbleDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/interaction/BathContext.h"

void BubbleDestroyer::OnTriggerEnter(const eng::Collision& other) {
    if (other.other && other.other->CompareTag(bath::kFoamTag)) scene().Destroy(other.other);
}
