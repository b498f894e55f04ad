/*
 * Builds Bullet shapes with the object's scale already worked into their dimensions, so the shapes
 * themselves carry no separate scaling. Negative sizes and scales count by their absolute value,
 * and tiny results are raised to kMinExtent. Boxes and spheres can take over the memory of a spent
 * shape, capsules are allocated anew, and only spheres can change size in place.
 */
#include "engine/physics/Shapes3D.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <typeinfo>

namespace eng::physics {
namespace {
// Smaller shapes are held at this size; Bullet's collision margin caps at a fifth of a box's
// smallest half extent so small boxes keep their size.
constexpr float kMinExtent = 0.001f;
constexpr float kDefaultMargin = 0.04f;

// A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3) gives 1.5. k
// must already be non-negative.
float SphereRadius(const ColliderShape& s, const glm::vec3& k) {
    return std::max(std::abs(s.radius) * std::max({k.x, k.y, k.z}), kMinExtent);
}

// A shape of class T made in `spent`'s memory when it holds exactly a T, else allocated.
template <class T, class... Args>
std::unique_ptr<btCollisionShape> Remade(std::unique_ptr<btCollisionShape>& spent, Args... args) {
    // The class must match exactly, because the new object has to fit the old memory and be freed
    // as the same class. If it does not match, spent keeps its shape and frees it later.
    if (spent && typeid(*spent) == typeid(T)) {
        // Ownership is released before the destructor runs, so the old pointer cannot destroy the
        // shape a second time.
        T* at = static_cast<T*>(spent.release());
        at->~T();
        return std::unique_ptr<btCollisionShape>(new (at) T(args...));
    }
    return std::make_unique<T>(args...);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale) {
    return MakeShape(s, scale, nullptr);
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s, const glm::vec3& scale,
                                            std::unique_ptr<btCollisionShape> spent) {
    glm::vec3 k = glm::abs(scale);
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            glm::vec3 half = glm::max(glm::abs(s.size) * k * 0.5f, glm::vec3(kMinExtent));
            auto box = Remade<btBoxShape>(spent, btVector3(half.x, half.y, half.z));
            float smallest = std::min({half.x, half.y, half.z});
            // A half extent of 0.05 gives a margin of 0.01; from 0.2 upward the default applies.
            box->setMargin(std::min(kDefaultMargin, smallest * 0.2f));
            return box;
        }
        case ColliderShape::Kind::Sphere:
            return Remade<btSphereShape>(spent, SphereRadius(s, k));
        case ColliderShape::Kind::Capsule:
            break;
    }
    int axis = std::clamp(s.direction, 0, 2);
    // The round section cannot become an ellipse, so the larger of the two cross scales sets the
    // radius.
    float across = std::max(k[(axis + 1) % 3], k[(axis + 2) % 3]);
    float r = std::max(std::abs(s.radius) * across, kMinExtent);
    // The height includes both caps and cannot be less than they need. Radius 0.5 and height 2
    // leave a cylinder of 1; height 0.5 is raised to 1, leaving a cylinder of 0, which is a
    // sphere.
    float height = std::max(std::abs(s.height) * k[axis], 2.0f * r);
    float cylinder = height - 2.0f * r;
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

bool ResizeShape(btCollisionShape& shape, const ColliderShape& s, const glm::vec3& scale) {
    // Both sides are checked, since the description may have changed kind after the shape was
    // made, and the cast below needs a real sphere.
    if (s.kind != ColliderShape::Kind::Sphere || shape.getShapeType() != SPHERE_SHAPE_PROXYTYPE)
        return false;
    static_cast<btSphereShape&>(shape).setUnscaledRadius(SphereRadius(s, glm::abs(scale)));
    return true;
}

}  // namespace eng::physics
