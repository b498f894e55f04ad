/*
 * Keeps a 2D object's motion in the Box2D body while one exists and in held_ otherwise.
 * Registration only queues the object: the body appears at World2D's next Sync, which starts it
 * from held_, and tearing it down copies the velocities back. Setters therefore write both places
 * and getters ask the body first. Angular velocity is in degrees per second here and in held_, but
 * in radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/World2D.h"

namespace eng {
namespace {
// Null while unlinked, and also between registration and the next Sync, because World2D::Add only
// marks the object for building.
b2Body* BuiltBody(const RuntimeLink<Physics2D>& link, const Rigidbody2D& rb) {
    Physics2D* physics = link.get();
    return physics ? physics->world().BodyOf(rb) : nullptr;
}
}  // namespace

void Rigidbody2D::OnEnable() {
    Physics2D* physics = engine().GetSubsystem<Physics2D>();
    if (!physics) {
        LogWarning(DescribeForLog() + ": no Physics2D service; the body does nothing");
        return;
    }
    // World2D refuses a second Rigidbody2D on one object. That one stays unlinked, so it never
    // removes the first one's registration.
    if (physics->world().Add(*this)) world_.set(physics);
}

void Rigidbody2D::OnDisable() {
    // Remove saves a moving body's last velocities in held_, so a body enabled again goes on at
    // the speed it had.
    if (Physics2D* physics = world_.get()) physics->world().Remove(*this);
    world_.set(nullptr);
}

Rigidbody2D::~Rigidbody2D() {
    // The world clears this link when it is destroyed first, so a component that outlives it does
    // not call into it.
    if (Physics2D* physics = world_.get()) physics->world().Remove(*this);
}

glm::vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = BuiltBody(world_, *this))
        return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return held_.velocity;
}

void Rigidbody2D::SetVelocity(const glm::vec2& v) {
    // Box2D ignores a velocity set on a static body; the held value stays and is used if the
    // object is later rebuilt as a moving type.
    held_.velocity = v;
    if (b2Body* b = BuiltBody(world_, *this)) b->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = BuiltBody(world_, *this)) return glm::degrees(b->GetAngularVelocity());
    return held_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    held_.angularVelocity = degreesPerSecond;
    if (b2Body* b = BuiltBody(world_, *this)) b->SetAngularVelocity(glm::radians(degreesPerSecond));
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (bodyType != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        // Applied at the start of the next step, so a rebuilt body does not lose it.
        held_.force += force;
        return;
    }
    // The body divides the impulse by its own mass. Without one the same division is done here: an
    // impulse of 6 on mass 2 adds 3 to the held velocity. The floor on mass matches the one in
    // World2D::Build.
    if (b2Body* b = BuiltBody(world_, *this))
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        held_.velocity += force / std::max(mass, 1e-4f);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (bodyType != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        held_.torque += torque;
        return;
    }
    // Without a built body the inertia is not known yet: the impulse waits for it.
    if (b2Body* b = BuiltBody(world_, *this))
        b->ApplyAngularImpulse(torque, true);
    else
        held_.angularImpulse += torque;
}

void Rigidbody2D::Stop() {
    held_.velocity = glm::vec2(0.0f);
    held_.angularVelocity = 0.0f;
    held_.force = glm::vec2(0.0f);
    held_.torque = 0.0f;
    // A waiting impulse would otherwise spin the body up when it is built.
    held_.angularImpulse = 0.0f;
    if (b2Body* b = BuiltBody(world_, *this)) {
        b->SetLinearVelocity(b2Vec2(0.0f, 0.0f));
        b->SetAngularVelocity(0.0f);
    }
}

void Rigidbody2D::Sleep() {
    // Must precede the sleep request: held_ is then at zero too, and Build puts the new body to
    // sleep without leftover motion.
    Stop();
    if (b2Body* b = BuiltBody(world_, *this))
        b->SetAwake(false);
    else
        held_.sleepRequested = true;
}

void Rigidbody2D::WakeUp() {
    held_.sleepRequested = false;
    if (b2Body* b = BuiltBody(world_, *this)) b->SetAwake(true);
}

bool Rigidbody2D::IsSleeping() const {
    if (b2Body* b = BuiltBody(world_, *this)) return !b->IsAwake();
    return held_.sleepRequested;
}

glm::vec2 Rigidbody2D::position() const {
    if (b2Body* b = BuiltBody(world_, *this)) return {b->GetPosition().x, b->GetPosition().y};
    glm::vec3 p = transform().GetPosition();
    return {p.x, p.y};
}

}  // namespace eng
