#pragma once
// 3D colliders: a box, sphere or capsule placed by the object's transform (world position and
// rotation, parents included); the object's scale scales the shape. A collider joins the
// Rigidbody of its own object; without one it is static and follows its transform each physics
// step. Triggers never push; they report OnTriggerEnter/Exit.
//
// Settings are plain fields, read at every physics step: changing them takes effect at the next
// step (or the next query).
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/RuntimeLink.h"

namespace eng {

class Physics3D;
class Rigidbody;

// What a collider contributes to the world; compared step by step to notice changes.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    glm::vec3 size{1.0f};  // box: full size
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule: its long axis, 0 x, 1 y, 2 z
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    float friction = 0.6f;
    float bounciness = 0.0f;
    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Behaviour {
  public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's own axes, before scaling
    float friction = 0.6f;   // a body with several colliders uses its first one's material
    float bounciness = 0.0f;

    virtual ColliderShape Shape() const = 0;
    // The Rigidbody this collider moves with (its object's), or null when static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider() override;

  protected:
    Collider() = default;
    Collider(const Collider&) = default;
    ColliderShape BaseShape(ColliderShape::Kind kind) const;

  private:
    friend class World3D;
    RuntimeLink<Physics3D> world_;
};

class BoxCollider final : public Collider {
  public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& s) : size(s) {}
    glm::vec3 size{1.0f};
    ColliderShape Shape() const override;
    std::unique_ptr<Behaviour> Clone() const override;
};

class SphereCollider final : public Collider {
  public:
    SphereCollider() = default;
    explicit SphereCollider(float r) : radius(r) {}
    float radius = 0.5f;  // scaled by the largest of the object's scale axes
    ColliderShape Shape() const override;
    std::unique_ptr<Behaviour> Clone() const override;
};

class CapsuleCollider final : public Collider {
  public:
    enum class Direction { X = 0, Y = 1, Z = 2 };
    CapsuleCollider() = default;
    CapsuleCollider(float r, float h, Direction d = Direction::Y)
        : radius(r), height(h), direction(d) {}
    float radius = 0.5f;  // scaled by the larger scale across the long axis
    float height = 2.0f;  // end to end, scaled along the long axis; never less than 2 * radius
    Direction direction = Direction::Y;
    ColliderShape Shape() const override;
    std::unique_ptr<Behaviour> Clone() const override;
};

}  // namespace eng
