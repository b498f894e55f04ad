/*
 * Keeps a 3D object's motion in two places: the Bullet body while one is built, and held_ while
 * there is none. OnEnable registers with the 3D world and sets world_ only on success, and each
 * lookup of the body goes through that link. Setters write held_ first and then a body that
 * physics moves; getters prefer the body and fall back on held_. Continuous forces only gather in
 * held_.force and never touch the body here.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/World3D.h"

namespace eng {
namespace {

using physics::ToBt;
using physics::ToGlm;

// Null while the component is unlinked, and also when BodyOf has nothing for it, so each caller
// needs an answer from held_ or the transform.
btRigidBody* BuiltBody(const RuntimeLink<Physics3D>& link, const Rigidbody& rb) {
    Physics3D* physics = link.get();
    return physics ? physics->world().BodyOf(rb) : nullptr;
}

// A body that physics moves (not kinematic), as built now.
btRigidBody* MovingBody(const RuntimeLink<Physics3D>& link, const Rigidbody& rb) {
    btRigidBody* b = BuiltBody(link, rb);
    return b && !b->isKinematicObject() ? b : nullptr;
}

}  // namespace

void Rigidbody::OnEnable() {
    Physics3D* physics = engine().GetSubsystem<Physics3D>();
    if (!physics) {
        LogWarning(DescribeForLog() + ": no Physics3D service; the body does nothing");
        return;
    }
    // A refused registration leaves world_ empty: the component then works on held_ alone, and
    // OnDisable and the destructor have nothing to remove.
    if (physics->world().Add(*this)) world_.set(physics);
}

void Rigidbody::OnDisable() {
    if (Physics3D* physics = world_.get()) physics->world().Remove(*this);
    world_.set(nullptr);
}

// Covers destruction while still enabled. After OnDisable the link is already null, so the body is
// not removed twice.
Rigidbody::~Rigidbody() {
    if (Physics3D* physics = world_.get()) physics->world().Remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
    if (btRigidBody* b = BuiltBody(world_, *this)) return ToGlm(b->getLinearVelocity());
    return held_.velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    held_.velocity = v;
    if (btRigidBody* b = MovingBody(world_, *this)) {
        // The linear factor scales each axis, so an axis with factor 0 gets no speed, while held_
        // keeps the vector as given.
        b->setLinearVelocity(ToBt(v) * b->getLinearFactor());
        // Setting zero must not wake a sleeping body, so only a real velocity activates it.
        if (v != glm::vec3(0.0f)) b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = BuiltBody(world_, *this)) return ToGlm(b->getAngularVelocity());
    return held_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    held_.angularVelocity = w;
    if (btRigidBody* b = MovingBody(world_, *this)) {
        b->setAngularVelocity(ToBt(w) * b->getAngularFactor());
        if (w != glm::vec3(0.0f)) b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    float m = std::max(mass, 1e-4f);
    switch (mode) {
        case ForceMode::Force:
            // Applied at the start of the next step, so a rebuilt body does not lose it.
            held_.force += force;
            return;
        case ForceMode::Acceleration:
            // Stored as a force to share one sum with ForceMode::Force: an acceleration of 3 on
            // mass 2 adds 6.
            held_.force += force * m;
            return;
        case ForceMode::Impulse:
        case ForceMode::VelocityChange:
            break;
    }
    glm::vec3 dv = mode == ForceMode::Impulse ? force / m : force;
    // The check at the top reads the isKinematic field, but MovingBody asks the body as built.
    // Right after the field is cleared the body may still be kinematic, and the change then goes
    // to held_.velocity. An impulse of 10 on mass 2 gives a change of 5.
    if (btRigidBody* b = MovingBody(world_, *this)) {
        b->setLinearVelocity(b->getLinearVelocity() + ToBt(dv) * b->getLinearFactor());
        b->activate(true);
    } else {
        held_.velocity += dv;
    }
}

void Rigidbody::Stop() {
    held_.velocity = glm::vec3(0.0f);
    held_.angularVelocity = glm::vec3(0.0f);
    held_.force = glm::vec3(0.0f);
    if (btRigidBody* b = MovingBody(world_, *this)) {
        b->setLinearVelocity(btVector3(0.0, 0.0, 0.0));
        b->setAngularVelocity(btVector3(0.0, 0.0, 0.0));
        b->clearForces();
    }
}

void Rigidbody::Sleep() {
    Stop();
    // Stop comes first so that no speed is left in the resting body. Without a moving body the
    // wish is only noted, and not at all for a kinematic component.
    if (btRigidBody* b = MovingBody(world_, *this))
        b->setActivationState(ISLAND_SLEEPING);
    else if (!isKinematic)
        held_.sleepRequested = true;
}

void Rigidbody::WakeUp() {
    held_.sleepRequested = false;
    if (btRigidBody* b = MovingBody(world_, *this)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    if (btRigidBody* b = MovingBody(world_, *this)) return !b->isActive();
    return held_.sleepRequested;
}

glm::vec3 Rigidbody::position() const {
    if (btRigidBody* b = BuiltBody(world_, *this)) return ToGlm(b->getWorldTransform().getOrigin());
    return transform().GetPosition();
}

}  // namespace eng
