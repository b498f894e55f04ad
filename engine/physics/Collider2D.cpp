/*
 * Does for 2D colliders what describing and registering need: it fills a comparable shape value
 * from the plain fields and keeps the collider in the 2D world between enable and disable. The
 * link set on enable is the one route to that world, for removal as well as for the point test,
 * and it stays null when no service exists.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/World2D.h"

namespace eng {

ColliderShape2D Collider2D::BaseShape(ColliderShape2D::Kind kind) const {
    ColliderShape2D s;
    s.kind = kind;
    s.offset = offset;
    s.isTrigger = isTrigger;
    s.friction = friction;
    s.bounciness = bounciness;
    return s;
}

void Collider2D::OnEnable() {
    Physics2D* physics = engine().GetSubsystem<Physics2D>();
    if (!physics) {
        LogWarning(DescribeForLog() + ": no Physics2D service; the collider does nothing");
        return;
    }
    world_.set(physics);
    physics->world().Add(*this);
}

void Collider2D::OnDisable() {
    if (Physics2D* physics = world_.get()) physics->world().Remove(*this);
    world_.set(nullptr);
}

Collider2D::~Collider2D() {
    // Does nothing after OnDisable, which has already removed the collider and cleared the link.
    if (Physics2D* physics = world_.get()) physics->world().Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    Rigidbody2D* rb = gameObject().GetComponent<Rigidbody2D>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    Physics2D* physics = world_.get();
    if (!physics) return false;
    // Syncing first lets the test see fields and transforms changed since the last step. The
    // fixture must be fetched after it, as a sync may rebuild fixtures.
    physics->SyncTransforms();
    b2Fixture* f = physics->world().FixtureOf(*this);
    return f && f->TestPoint(b2Vec2(point.x, point.y));
}

ColliderShape2D BoxCollider2D::Shape() const {
    ColliderShape2D s = BaseShape(ColliderShape2D::Kind::Box);
    s.size = size;
    return s;
}

std::unique_ptr<Behaviour> BoxCollider2D::Clone() const {
    return std::make_unique<BoxCollider2D>(*this);
}

ColliderShape2D CircleCollider2D::Shape() const {
    ColliderShape2D s = BaseShape(ColliderShape2D::Kind::Circle);
    s.radius = radius;
    return s;
}

std::unique_ptr<Behaviour> CircleCollider2D::Clone() const {
    return std::make_unique<CircleCollider2D>(*this);
}

}  // namespace eng
