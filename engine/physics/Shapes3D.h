#pragma once
// Bullet shapes for our collider descriptions, at a given object scale. Internal.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <memory>

#include "engine/physics/Collider.h"

namespace eng::physics {

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale);
// The same, made in the memory of `spent` (a shape no longer in any world) when it is of the
// class the new one needs: the shape is constructed anew there, as fresh as MakeShape's.
std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale,
                                            std::unique_ptr<btCollisionShape> spent);
// Gives a shape made by MakeShape the size it has at a new scale, in place, so its body keeps its
// pairs and contacts; false (and nothing changed) for shapes that cannot be resized so.
bool ResizeShape(btCollisionShape& shape, const ColliderShape& s, const glm::vec3& scale);
// The collider's centre in the object, scaled.
inline glm::vec3 ScaledCenter(const ColliderShape& s, const glm::vec3& scale) {
    return s.center * scale;
}

}  // namespace eng::physics
