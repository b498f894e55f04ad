/*
 * Copies a collider's plain settings into a comparable shape value and ties its enabled time to
 * its registration in the 3D world. Enabling looks up the physics service, stores it in the link
 * and adds the collider. Disabling and destruction go through that link, so a collider that found
 * no service is never removed from one.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World3D.h"

namespace eng {

ColliderShape Collider::BaseShape(ColliderShape::Kind kind) const {
    ColliderShape s;
    s.kind = kind;
    s.center = center;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    return s;
}

void Collider::OnEnable() {
    Physics3D* physics = engine().GetSubsystem<Physics3D>();
    if (!physics) {
        LogWarning(DescribeForLog() + ": no Physics3D service; the collider does nothing");
        return;
    }
    world_.set(physics);
    physics->world().Add(*this);
}

void Collider::OnDisable() {
    // Clearing the link afterwards leaves the destructor nothing to remove a second time.
    if (Physics3D* physics = world_.get()) physics->world().Remove(*this);
    world_.set(nullptr);
}

Collider::~Collider() {
    // Covers a collider destroyed while still linked.
    if (Physics3D* physics = world_.get()) physics->world().Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Looked up on each call, so a body that is disabled or inactive counts as none at once.
    Rigidbody* rb = gameObject().GetComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Box);
    s.size = size;
    return s;
}

std::unique_ptr<Behaviour> BoxCollider::Clone() const {
    return std::make_unique<BoxCollider>(*this);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Sphere);
    s.radius = radius;
    return s;
}

std::unique_ptr<Behaviour> SphereCollider::Clone() const {
    return std::make_unique<SphereCollider>(*this);
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape s = BaseShape(ColliderShape::Kind::Capsule);
    s.radius = radius;
    s.height = height;
    s.direction = static_cast<int>(direction);
    return s;
}

std::unique_ptr<Behaviour> CapsuleCollider::Clone() const {
    return std::make_unique<CapsuleCollider>(*this);
}

}  // namespace eng
