#pragma once
// Bullet shapes for our collider descriptions, at a given object scale. Internal.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/Collider.h"

namespace eng::physics {

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale);
// The collider's centre in the object, scaled.
inline glm::vec3 ScaledCenter(const ColliderShape& s, const glm::vec3& scale) {
    return s.center * scale;
}

}  // namespace eng::physics
