#pragma once
// 2D colliders: a shape in the object's x/y plane, placed by its transform (position x, y and
// rotation about z; the object's scale scales the shape). A collider joins the Rigidbody2D of its
// own object; without one it is static and follows its transform each physics step.
//
// Settings are plain fields, read at every physics step: changing them takes effect at the next
// step (or the next query).
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/physics/RuntimeLink.h"

namespace eng {

class Physics2D;
class Rigidbody2D;

// What a collider contributes to the world; compared step by step to notice changes.
struct ColliderShape2D {
    enum class Kind { Box, Circle };
    Kind kind = Kind::Box;
    glm::vec2 size{1.0f};  // box: full size
    float radius = 0.5f;   // circle
    glm::vec2 offset{0.0f};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0.0f;
    bool operator==(const ColliderShape2D&) const = default;
};

class Collider2D : public Behaviour {
  public:
    // A trigger reports OnTriggerEnter2D/Exit2D and pushes nothing.
    bool isTrigger = false;
    glm::vec2 offset{0.0f};  // in the object's own axes, before scaling
    float friction = 0.4f;
    float bounciness = 0.0f;

    virtual ColliderShape2D Shape() const = 0;
    // The Rigidbody2D this collider moves with (its object's), or null when static.
    Rigidbody2D* attachedRigidbody() const;
    // The point lies inside this collider (as placed at the last physics step or query).
    bool OverlapPoint(const glm::vec2& point) const;

    void OnEnable() override;
    void OnDisable() override;
    ~Collider2D() override;

  protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;
    ColliderShape2D BaseShape(ColliderShape2D::Kind kind) const;

  private:
    friend class World2D;
    RuntimeLink<Physics2D> world_;
};

class BoxCollider2D final : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const glm::vec2& s) : size(s) {}
    glm::vec2 size{1.0f};
    ColliderShape2D Shape() const override;
    std::unique_ptr<Behaviour> Clone() const override;
};

class CircleCollider2D final : public Collider2D {
  public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float r) : radius(r) {}
    float radius = 0.5f;  // scaled by the larger of the object's x and y scale
    ColliderShape2D Shape() const override;
    std::unique_ptr<Behaviour> Clone() const override;
};

}  // namespace eng
