/*
 * Mirrors the scene's 2D bodies and colliders in a Box2D world. Each object has one Actor with at
 * most one Rigidbody2D and a Slot per collider; adding or removing a component marks the Actor
 * dirty, and Sync builds its body. Around a step the order is Sync with a positive dt, Step, then
 * WriteBack, which ends the kinematic travel that Sync began. ReportTouches passes the current
 * touches to the tracker. The synced and step fields of an Actor record the last known poses,
 * which is how moves made by code are told from moves made by physics.
 */
#include "engine/physics/World2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PoseMath.h"

namespace eng {
namespace {

using physics::TwistAngleZ;
using physics::WrapAngle;

// Box2D cannot build shapes smaller than its slop; tiny colliders are held at this size.
constexpr float kMinExtent = 0.005f;

glm::vec2 ToGlm(const b2Vec2& v) {
    return {v.x, v.y};
}
b2Vec2 ToB2(const glm::vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyType2D t) {
    switch (t) {
        case BodyType2D::Dynamic:
            return b2_dynamicBody;
        case BodyType2D::Kinematic:
            return b2_kinematicBody;
        case BodyType2D::Static:
            break;
    }
    return b2_staticBody;
}

// The sign is kept because a mirrored object must mirror its collider offsets; the sizes take the
// absolute value later.
glm::vec2 PlanarScale(const GameObject& o) {
    glm::vec3 s = o.transform.GetLossyScale();
    return {s.x, s.y};
}

// Finds the fixtures whose bounding boxes meet a box.
class Collect : public b2QueryCallback {
  public:
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
    std::vector<b2Fixture*> found;
};

}  // namespace

World2D::World2D(physics::ContactTracker& tracker)
    : tracker_(tracker), world_(b2Vec2(0.0f, -9.81f)) {}

World2D::~World2D() {
    UnlinkAll();
}

// The rigidbody pointer and the slots are dropped before TearDown, so it writes nothing to
// components. Clearing their links keeps components that outlive the world from calling into it.
void World2D::UnlinkAll() {
    for (auto& a : actors_) {
        if (a->rigidbody) a->rigidbody->world_.set(nullptr);
        for (auto& s : a->slots)
            s->collider->world_.set(nullptr);
        a->slots.clear();
        a->rigidbody = nullptr;
        TearDown(*a);
    }
    actors_.Clear();
}

World2D::Actor* World2D::Find(const GameObject& o) const {
    return actors_.Find(o);
}

World2D::Actor& World2D::ActorFor(GameObject& o) {
    return actors_.GetOrAdd(o);
}

// The reference may be dead after this call, so callers make it their last use of the actor.
void World2D::EraseIfEmpty(Actor& a) {
    if (a.rigidbody || !a.slots.empty()) return;
    TearDown(a);
    actors_.Erase(a);
}

void World2D::Add(Collider2D& c) {
    Actor& a = ActorFor(c.gameObject());
    auto slot = std::make_unique<Slot>();
    slot->collider = &c;
    slot->actor = &a;
    // Each registration gets a new serial, so a collider that is disabled and enabled again is a
    // new partner to the tracker.
    slot->serial = nextSerial_++;
    a.slots.push_back(std::move(slot));
    a.dirty = true;
}

void World2D::Remove(Collider2D& c) {
    Actor* a = Find(c.gameObject());
    if (!a) return;
    auto it = std::find_if(a->slots.begin(), a->slots.end(),
                           [&](const std::unique_ptr<Slot>& s) { return s->collider == &c; });
    if (it == a->slots.end()) return;
    tracker_.Forget((*it)->serial);
    // The fixtures point at their slots through user data, so the body has to go before the slot
    // is erased.
    TearDown(*a);
    a->slots.erase(it);
    a->dirty = true;
    EraseIfEmpty(*a);
}

bool World2D::Add(Rigidbody2D& rb) {
    Actor& a = ActorFor(rb.gameObject());
    if (a.rigidbody && a.rigidbody != &rb) {
        LogWarning("a second Rigidbody2D on '" + rb.gameObject().name + "' is ignored");
        return false;
    }
    // An object with colliders only has a static body. Dropping it now keeps BodyOf from handing
    // that body out as this component's before Sync builds the right kind.
    TearDown(a);
    a.rigidbody = &rb;
    a.dirty = true;
    return true;
}

void World2D::Remove(Rigidbody2D& rb) {
    Actor* a = Find(rb.gameObject());
    if (!a || a->rigidbody != &rb) return;
    // Runs while the rigidbody is still linked to the actor, so that its velocities are saved.
    // Remaining colliders are rebuilt on a static body.
    TearDown(*a);
    a->rigidbody = nullptr;
    a->dirty = true;
    EraseIfEmpty(*a);
}

b2Body* World2D::BodyOf(const Rigidbody2D& rb) const {
    Actor* a = Find(rb.gameObject());
    return a && a->rigidbody == &rb ? a->body : nullptr;
}

b2Fixture* World2D::FixtureOf(const Collider2D& c) const {
    Actor* a = Find(c.gameObject());
    if (!a) return nullptr;
    for (auto& s : a->slots)
        if (s->collider == &c) return s->fixture;
    return nullptr;
}

Collider2D* World2D::ColliderOf(b2Fixture* f) {
    auto* slot = reinterpret_cast<Slot*>(f->GetUserData().pointer);
    return slot ? slot->collider : nullptr;
}

bool World2D::Moves(const Actor& a) {
    // Goes by the settings the body was built with, not by the current fields, which may have
    // changed since.
    return a.rigidbody && a.applied.present && a.applied.type != BodyType2D::Static;
}

World2D::BodySettings World2D::SettingsOf(const Actor& a) const {
    BodySettings s;
    // Without a rigidbody the defaults are returned with present unset, so gaining or losing one
    // also shows up as a difference from applied.
    if (!a.rigidbody) return s;
    const Rigidbody2D& rb = *a.rigidbody;
    s.present = true;
    s.type = rb.bodyType;
    s.mass = rb.mass;
    s.gravityScale = rb.gravityScale;
    s.linearDrag = rb.linearDrag;
    s.angularDrag = rb.angularDrag;
    s.freezeRotation = rb.freezeRotation;
    return s;
}

bool World2D::ShapesChanged(const Actor& a) const {
    for (auto& s : a.slots)
        if (!(s->collider->Shape() == s->applied)) return true;
    return false;
}

// Expects no body to exist, so TearDown comes first. Fixtures, mass, velocities and sleep are set
// in that order, since each step depends on or would undo another.
void World2D::Build(Actor& a) {
    GameObject& o = *a.object;
    glm::vec3 pos = o.transform.GetPosition();
    float angle = TwistAngleZ(o.transform.GetRotation());
    BodySettings settings = SettingsOf(a);
    glm::vec2 scale = PlanarScale(o);

    b2BodyDef def;
    def.type = settings.present ? ToB2(settings.type) : b2_staticBody;
    def.position = b2Vec2(pos.x, pos.y);
    def.angle = angle;
    def.gravityScale = settings.gravityScale;
    def.linearDamping = std::max(0.0f, settings.linearDrag);
    def.angularDamping = std::max(0.0f, settings.angularDrag);
    def.fixedRotation = settings.freezeRotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&a);
    a.body = world_.CreateBody(&def);

    glm::vec2 absScale = glm::abs(scale);
    for (auto& slot : a.slots) {
        ColliderShape2D shape = slot->collider->Shape();
        b2PolygonShape box;
        b2CircleShape circle;
        // The signed scale is used here: an offset of 1 at scale -2 puts the centre at -2.
        b2Vec2 center = ToB2(shape.offset * scale);
        b2FixtureDef fd;
        if (shape.kind == ColliderShape2D::Kind::Box) {
            // A size of 1 at scale 0.004 would give a half extent of 0.002 and is held at 0.005.
            float hx = std::max(std::abs(shape.size.x) * absScale.x * 0.5f, kMinExtent);
            float hy = std::max(std::abs(shape.size.y) * absScale.y * 0.5f, kMinExtent);
            box.SetAsBox(hx, hy, center, 0.0f);
            fd.shape = &box;
        } else {
            circle.m_p = center;
            circle.m_radius =
                std::max(std::abs(shape.radius) * std::max(absScale.x, absScale.y), kMinExtent);
            fd.shape = &circle;
        }
        fd.isSensor = shape.isTrigger;
        // Equal density makes each solid collider count by its area until the total is corrected
        // below; a trigger adds no mass.
        fd.density = shape.isTrigger ? 0.0f : 1.0f;
        fd.friction = std::max(0.0f, shape.friction);
        fd.restitution = std::max(0.0f, shape.bounciness);
        // Triggers are found by our own overlap pass; Box2D need not pair them at all.
        if (shape.isTrigger) fd.filter.maskBits = 0;
        // Slots are held by unique_ptr, so this address stays valid when the slots vector grows.
        fd.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
        slot->fixture = a.body->CreateFixture(&fd);
        slot->applied = shape;
    }

    if (def.type == b2_dynamicBody) {
        b2MassData md;
        a.body->GetMassData(&md);
        float mass = std::max(settings.mass, 1e-4f);
        // The inertia is scaled along with the mass so that the mass distribution stays the same:
        // colliders adding up to 2 with a wanted mass of 5 give a ratio of 2.5. With no mass from
        // the colliders the ratio stays 1, which avoids dividing by zero.
        float ratio = md.mass > 0.0f ? mass / md.mass : 1.0f;
        md.mass = mass;
        md.I *= ratio;
        a.body->SetMassData(&md);
    }
    if (settings.present && def.type != b2_staticBody) {
        Rigidbody2D::Held& held = a.rigidbody->held_;
        a.body->SetLinearVelocity(ToB2(held.velocity));
        a.body->SetAngularVelocity(glm::radians(held.angularVelocity));
        // Comes after the mass data, which decides how much spin the impulse gives, and after
        // SetAngularVelocity, which would overwrite it.
        if (held.angularImpulse != 0.0f && def.type == b2_dynamicBody)
            a.body->ApplyAngularImpulse(held.angularImpulse, true);
        held.angularImpulse = 0.0f;
        // Must be last: putting a body to sleep clears its velocities, and setting a velocity
        // afterwards would wake it.
        if (held.sleepRequested) a.body->SetAwake(false);
        held.sleepRequested = false;
    }

    a.applied = settings;
    a.scale = scale;
    a.dirty = false;
    // The synced values are the transform as last seen, the stepSynced values the transform at the
    // last step. They part when a query moves a kinematic body between steps.
    a.syncedPos = a.stepSyncedPos = pos;
    a.syncedAngle = a.stepSyncedAngle = angle;
    a.stepPos = a.body->GetPosition();
    a.stepAngle = a.body->GetAngle();
    a.travelling = false;
    // A new static body does not wake sleeping neighbours by itself.
    if (def.type == b2_staticBody) WakeAround(a);
}

void World2D::TearDown(Actor& a) {
    if (!a.body) return;
    if (a.rigidbody && a.body->GetType() != b2_staticBody) {
        Rigidbody2D::Held& held = a.rigidbody->held_;
        // A travelling body carries a velocity made up for the trip. Moving 1 unit in 0.02 s gives
        // it 50, while the velocity to keep may be 0.
        held.velocity = ToGlm(a.travelling ? a.keptVelocity : a.body->GetLinearVelocity());
        held.angularVelocity =
            glm::degrees(a.travelling ? a.keptAngular : a.body->GetAngularVelocity());
    }
    // Whatever rested on this body must notice that it is gone.
    WakeAround(a);
    world_.DestroyBody(a.body);
    a.body = nullptr;
    a.travelling = false;
    // The fixtures died with the body; the null lets FixtureOf and the trigger pass skip these
    // slots.
    for (auto& s : a.slots)
        s->fixture = nullptr;
}

void World2D::WakeAround(const Actor& a) {
    if (!a.body) return;
    b2AABB box;
    bool any = false;
    for (b2Fixture* f = a.body->GetFixtureList(); f; f = f->GetNext()) {
        const b2AABB& fb = f->GetAABB(0);
        // A b2AABB starts with no usable values, so the first fixture's box is copied rather than
        // combined.
        if (!any)
            box = fb;
        else
            box.Combine(fb);
        any = true;
    }
    if (!any) return;
    // Widened because resting bodies may be separated by a small gap and would be missed by the
    // exact box.
    box.lowerBound -= b2Vec2(b2_linearSlop, b2_linearSlop);
    box.upperBound += b2Vec2(b2_linearSlop, b2_linearSlop);
    Collect hits;
    world_.QueryAABB(&hits, box);
    for (b2Fixture* f : hits.found) {
        b2Body* other = f->GetBody();
        if (other != a.body && other->GetType() == b2_dynamicBody) other->SetAwake(true);
    }
}

void World2D::Sync(double dt) {
    for (std::size_t i = 0; i < actors_.size(); ++i) {
        Actor& a = *actors_[i];
        GameObject* o = a.ref.get();
        if (!o || o->IsDestroyed()) {
            // On its way out at the end of the frame: already gone from the world.
            TearDown(a);
            a.dirty = true;
            continue;
        }
        // A change to a setting, the scale or a shape rebuilds the whole body. Velocities cross
        // over through held_, and slots keep their serials, so the tracker still recognises pairs
        // that were touching.
        if (a.dirty || !a.body || !(SettingsOf(a) == a.applied) || PlanarScale(*o) != a.scale ||
            ShapesChanged(a)) {
            TearDown(a);
            Build(a);
        } else {
            Follow(a, dt);
        }
        // A dt of zero only updates poses, so it must not use up forces meant for the next step.
        if (dt > 0.0) {
            ApplyHeldForces(a);
            // Read after Follow, so a kinematic body's travel speed counts in the relative
            // velocity that ReportTouches works out.
            a.preVelocity = ToGlm(a.body->GetLinearVelocity());
        }
    }
}

void World2D::Follow(Actor& a, double dt) {
    const Transform& t = a.object->transform;
    glm::vec3 pos = t.GetPosition();
    float angle = TwistAngleZ(t.GetRotation());
    b2Body* body = a.body;
    b2Vec2 target(pos.x, pos.y);
    if (body->GetType() == b2_kinematicBody && dt > 0.0) {
        a.syncedPos = pos;
        a.syncedAngle = angle;
        if (pos == a.stepSyncedPos && angle == a.stepSyncedAngle) {
            // Not moved by code since the last step (a query may still have put it forward).
            if (body->GetPosition() != a.stepPos || body->GetAngle() != a.stepAngle)
                body->SetTransform(a.stepPos, a.stepAngle);
            return;
        }
        // Moved by code: travel there during the step, pushing what is in the way.
        float turn = WrapAngle(angle - a.stepSyncedAngle);
        // The trip starts from the pose after the last step. If a query has already put the body
        // at its target, starting there would leave no distance to push through.
        body->SetTransform(a.stepPos, a.stepAngle);
        // Saved for WriteBack, because the travel velocity replaces it for this one step.
        a.keptVelocity = body->GetLinearVelocity();
        a.keptAngular = body->GetAngularVelocity();
        a.travelling = true;
        a.travelTarget = target;
        // Built from the short turn, so the angle runs on past the half circle: from 170 to -170
        // degrees the turn is 20 and the target 190, not a spin of 340 the other way.
        a.travelAngle = a.stepAngle + turn;
        float inv = static_cast<float>(1.0 / dt);
        // A target 0.5 units away with dt 0.02 needs a speed of 25 to arrive within the step.
        body->SetLinearVelocity(inv * (target - a.stepPos));
        body->SetAngularVelocity(turn * inv);
        return;
    }
    if (pos == a.syncedPos && angle == a.syncedAngle) return;
    a.syncedPos = pos;
    a.syncedAngle = angle;
    // A kinematic body gets here only with a dt of zero. It is placed at once for the query, but
    // its step values stay, so the next step still travels from the old pose.
    body->SetTransform(target, angle);
    if (body->GetType() == b2_dynamicBody) {
        body->SetAwake(true);
        // For a dynamic body the move is a jump, not motion. Without a new starting pose,
        // WriteBack would take it for a turn made by the step and apply it to the transform again.
        a.stepPos = body->GetPosition();
        a.stepAngle = body->GetAngle();
        a.stepSyncedPos = pos;
        a.stepSyncedAngle = angle;
    } else if (body->GetType() == b2_staticBody) {
        WakeAround(a);
    }
}

void World2D::ApplyHeldForces(Actor& a) {
    if (!a.rigidbody) return;
    Rigidbody2D::Held& held = a.rigidbody->held_;
    if (a.body->GetType() == b2_dynamicBody) {
        // The zero test matters because applying a force wakes the body, even if the force is
        // zero.
        if (held.force != glm::vec2(0.0f)) a.body->ApplyForceToCenter(ToB2(held.force), true);
        if (held.torque != 0.0f) a.body->ApplyTorque(held.torque, true);
    }
    // Also cleared for bodies that are not dynamic, so old forces do not act when the type changes
    // later.
    held.force = glm::vec2(0.0f);
    held.torque = 0.0f;
}

void World2D::Step(double dt, int velocityIterations, int positionIterations) {
    // A world without bodies has nothing to move, touch or solve. Its first step still runs: it
    // sets the step ratio that the first bodies added later are solved with.
    if (world_.GetBodyCount() == 0 && stepped_) return;
    world_.Step(static_cast<float>(dt), velocityIterations, positionIterations);
    stepped_ = true;
}

void World2D::WriteBack() {
    for (auto& up : actors_) {
        Actor& a = *up;
        if (!a.body || a.body->GetType() == b2_staticBody) continue;
        Transform& t = a.object->transform;
        if (a.travelling) {
            // Exactly where the code put it, with its own velocity back.
            a.body->SetTransform(a.travelTarget, a.travelAngle);
            a.body->SetLinearVelocity(a.keptVelocity);
            a.body->SetAngularVelocity(a.keptAngular);
            a.travelling = false;
        } else if (a.body->IsAwake() || a.body->GetPosition() != a.stepPos ||
                   a.body->GetAngle() != a.stepAngle) {
            // (A body that fell asleep in this step still moved in it.)
            b2Vec2 p = a.body->GetPosition();
            glm::vec3 pos = t.GetPosition();
            // z comes from the transform, and an unchanged position is not written.
            if (p.x != pos.x || p.y != pos.y) t.SetPosition(glm::vec3(p.x, p.y, pos.z));
            // Only the difference is applied, so a flip or tilt in the transform survives: a body
            // going from 0.1 to 0.3 turns it by 0.2.
            float turn = a.body->GetAngle() - a.stepAngle;
            if (turn != 0.0f) t.SetRotation(physics::TurnAboutZ(t.GetRotation(), turn));
        } else {
            // Asleep and unmoved: the transform stays untouched and the recorded poses still hold.
            continue;
        }
        // Read back from the transform instead of copied from the body, since rounding on the way
        // would make the next Follow see a move by code.
        a.syncedPos = a.stepSyncedPos = t.GetPosition();
        a.syncedAngle = a.stepSyncedAngle = TwistAngleZ(t.GetRotation());
        a.stepPos = a.body->GetPosition();
        a.stepAngle = a.body->GetAngle();
    }
}

b2Fixture* World2D::Pick(const glm::vec3& origin, const glm::vec3& dir, float maxDistance,
                         float& distance, glm::vec2& point) const {
    // A ray parallel to the objects' planes meets none of them at a single point, and the division
    // below would blow up.
    if (std::abs(dir.z) < 1e-6f) return nullptr;
    b2Fixture* best = nullptr;
    for (const auto& up : actors_) {
        const Actor& a = *up;
        if (!a.body) continue;
        // Each object is a flat plane at its own z: from z -10 with dir.z 1, an object at z 0 is
        // met at t 10. t counts lengths of dir, so it equals a distance only if dir has length 1.
        float t = (a.object->transform.GetPosition().z - origin.z) / dir.z;
        if (t < 0.0f || t > maxDistance || (best && t >= distance)) continue;
        glm::vec3 p = origin + dir * t;
        for (b2Fixture* f = a.body->GetFixtureList(); f; f = f->GetNext()) {
            if (!f->TestPoint(b2Vec2(p.x, p.y))) continue;
            best = f;
            distance = t;
            point = glm::vec2(p);
            // The actor's fixtures lie in the same plane, so another one could not be nearer.
            break;
        }
    }
    return best;
}

void World2D::ReportTouches() {
    auto slotOf = [](b2Fixture* f) { return reinterpret_cast<Slot*>(f->GetUserData().pointer); };
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as two bounding boxes overlap, so the shapes themselves
        // may still be apart.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Slot* sa = slotOf(fa);
        Slot* sb = slotOf(fb);
        physics::Touch t;
        t.a = sa->serial;
        t.b = sb->serial;
        t.kind = physics::ContactKind::Collision;
        t.objectA = sa->actor->ref;
        t.objectB = sb->actor->ref;
        // Points are gathered only for a pair the tracker does not yet hold, since they are needed
        // only at the enter.
        if (!tracker_.IsTouching(t.a, t.b, t.kind)) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            int n = c->GetManifold()->pointCount;
            // Box2D's normal points from A to B; ours point toward the receiver A.
            for (int i = 0; i < n; ++i)
                t.contacts.push_back({glm::vec3(wm.points[i].x, wm.points[i].y, 0.0f),
                                      glm::vec3(-wm.normal.x, -wm.normal.y, 0.0f)});
        }
        // The velocities are those before the step, because the solver has already changed the
        // current ones. With A moving at 3 toward a resting B, the result is -3 along that axis.
        glm::vec2 rel = sb->actor->preVelocity - sa->actor->preVelocity;
        t.velocityOfBRelativeToA = glm::vec3(rel, 0.0f);
        tracker_.Report(std::move(t));
    }

    // Triggers: overlap tests of our own, so kinematic and sleeping bodies report too.
    for (auto& up : actors_) {
        Actor& a = *up;
        if (!a.body) continue;
        for (auto& slot : a.slots) {
            if (!slot->fixture || !slot->applied.isTrigger) continue;
            Collect near;
            // The query ignores filter bits, so other triggers are found even though Build masks
            // them from contacts.
            world_.QueryAABB(&near, slot->fixture->GetAABB(0));
            for (b2Fixture* f : near.found) {
                Slot* other = slotOf(f);
                if (!other || other->actor == &a) continue;
                // One moving side is enough; two colliders on static bodies stay silent.
                if (!Moves(a) && !Moves(*other->actor)) continue;
                // The query compares only bounding boxes, so a circle near a box's corner can pass
                // it without overlapping. Boxes and circles have a single child, hence index 0.
                if (!b2TestOverlap(slot->fixture->GetShape(), 0, f->GetShape(), 0,
                                   a.body->GetTransform(), f->GetBody()->GetTransform()))
                    continue;
                physics::Touch t;
                t.a = slot->serial;
                // Two overlapping triggers find each other in turn, so that pair reaches the
                // tracker twice, with a and b swapped.
                t.b = other->serial;
                t.kind = physics::ContactKind::Trigger;
                t.objectA = a.ref;
                t.objectB = other->actor->ref;
                glm::vec2 rel = other->actor->preVelocity - a.preVelocity;
                t.velocityOfBRelativeToA = glm::vec3(rel, 0.0f);
                tracker_.Report(std::move(t));
            }
        }
    }
}

}  // namespace eng
