/*
 * Keeps a Bullet world in step with scene objects that have colliders or a Rigidbody, and turns
 * Bullet's contacts into touch reports. Registering a component only records it and marks its
 * actor dirty; Sync later builds, resizes or moves the Bullet objects to match the transforms.
 * With a Rigidbody, an actor's solid colliders share one body; triggers, and solids without a
 * Rigidbody, become separate loose objects. A step runs Sync with a positive dt, Step, WriteBack
 * and then ReportTouches, because Sync records the velocities the reports use and WriteBack moves
 * the triggers they test. Each Bullet object's user pointer leads to its Entry, which names the
 * serial, actor and colliders behind it.
 */
#include "engine/physics/World3D.h"

#include <algorithm>
#include <map>
#include <new>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Shapes3D.h"

namespace eng {
namespace {

using physics::ToBt;
using physics::ToGlm;

constexpr int kTriggerGroup = btBroadphaseProxy::SensorTrigger;
// Shapes this close count as touching (Bullet keeps resting shapes a hair apart).
constexpr btScalar kEnterDistance = 0.002;
// Speeds, linear and angular, below which Bullet may let a body fall asleep.
constexpr btScalar kSleepLinear = 0.1;
constexpr btScalar kSleepAngular = 0.1;

// Bullet multiplies motion on an axis by its factor, so 0 freezes the axis and 1 leaves it free.
btScalar Free(std::uint32_t constraints, std::uint32_t axis) {
    return (constraints & axis) ? btScalar(0) : btScalar(1);
}
btVector3 LinearFactor(std::uint32_t c) {
    return {Free(c, FreezePositionX), Free(c, FreezePositionY), Free(c, FreezePositionZ)};
}
btVector3 AngularFactor(std::uint32_t c) {
    return {Free(c, FreezeRotationX), Free(c, FreezeRotationY), Free(c, FreezeRotationZ)};
}

// The forced activate skips Bullet's own static and kinematic check, hence the test here.
// Returning true keeps the query going to the next proxy.
struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!o->isStaticOrKinematicObject()) o->activate(true);
        return true;
    }
};

}  // namespace

World3D::World3D(physics::ContactTracker& tracker) : tracker_(tracker) {
    world_.setGravity(btVector3(0.0, -9.81, 0.0));
}

// Runs while world_ still exists, so objects can be taken out of it and components lose their
// pointer to it.
World3D::~World3D() {
    UnlinkAll();
}

void World3D::UnlinkAll() {
    for (auto& a : actors_) {
        if (a->rigidbody) a->rigidbody->world_.set(nullptr);
        for (auto& s : a->slots)
            s->collider->world_.set(nullptr);
        // With no rigidbody set, TearDown skips saving velocities into the component's held state.
        a->rigidbody = nullptr;
        TearDown(*a);
        a->slots.clear();
    }
    actors_.Clear();
}

World3D::Actor* World3D::Find(const GameObject& o) const {
    return actors_.Find(o);
}

World3D::Actor& World3D::ActorFor(GameObject& o) {
    return actors_.GetOrAdd(o);
}

// Callers must not use the actor after this, since it is erased once its Rigidbody and last slot
// are gone.
void World3D::EraseIfEmpty(Actor& a) {
    if (a.rigidbody || !a.slots.empty()) return;
    TearDown(a);
    actors_.Erase(a);
}

// The serial identifies this registration to the tracker; a collider that is removed and added
// again gets a new one.
void World3D::Add(Collider& c) {
    Actor& a = ActorFor(c.gameObject());
    auto slot = std::make_unique<Slot>();
    slot->collider = &c;
    slot->serial = nextSerial_++;
    // The exact class is looked up once here so that SameShape can use static_cast on every sync.
    // A class derived from BoxCollider does not match typeid and becomes Unknown, which is
    // compared through Shape() instead.
    const std::type_info& kind = typeid(c);
    slot->kind = kind == typeid(BoxCollider)       ? Slot::Class::Box
                 : kind == typeid(SphereCollider)  ? Slot::Class::Sphere
                 : kind == typeid(CapsuleCollider) ? Slot::Class::Capsule
                                                   : Slot::Class::Unknown;
    a.slots.push_back(std::move(slot));
    a.dirty = true;
}

// The whole actor is torn down, not just this collider's part, because entries hold raw collider
// pointers and a body may combine several. The remaining slots are rebuilt at the next sync.
void World3D::Remove(Collider& c) {
    Actor* a = Find(c.gameObject());
    if (!a) return;
    auto it = std::find_if(a->slots.begin(), a->slots.end(),
                           [&](const std::unique_ptr<Slot>& s) { return s->collider == &c; });
    if (it == a->slots.end()) return;
    tracker_.Forget((*it)->serial);
    TearDown(*a);
    a->slots.erase(it);
    a->dirty = true;
    // The body's pairs go on if other colliders keep touching; otherwise they end next step.
    EraseIfEmpty(*a);
}

bool World3D::Add(Rigidbody& rb) {
    Actor& a = ActorFor(rb.gameObject());
    if (a.rigidbody && a.rigidbody != &rb) {
        LogWarning("a second Rigidbody on '" + rb.gameObject().name + "' is ignored");
        return false;
    }
    // Solids built as loose static objects must go, because the next sync makes them parts of this
    // body.
    TearDown(a);
    a.rigidbody = &rb;
    a.bodySerial = nextSerial_++;
    a.dirty = true;
    return true;
}

// A second Rigidbody that Add refused is not the actor's own, so removing it changes nothing.
// TearDown runs before the pointer is cleared so that the velocities reach held_, where BuildBody
// finds them if the component is added again.
void World3D::Remove(Rigidbody& rb) {
    Actor* a = Find(rb.gameObject());
    if (!a || a->rigidbody != &rb) return;
    tracker_.Forget(a->bodySerial);
    TearDown(*a);
    a->rigidbody = nullptr;
    a->dirty = true;
    EraseIfEmpty(*a);
}

btRigidBody* World3D::Rigid(const Actor& a) const {
    return a.body ? btRigidBody::upcast(a.body->object.get()) : nullptr;
}

// Null until a sync has built the body, and for a Rigidbody that was refused as the second on its
// object.
btRigidBody* World3D::BodyOf(const Rigidbody& rb) const {
    Actor* a = Find(rb.gameObject());
    return a && a->rigidbody == &rb ? Rigid(*a) : nullptr;
}

// The parts follow the order of the compound's children, so a child index picks its collider. With
// a single part the index is ignored, since a plain shape has no children to number. With three
// parts, index 2 gives the last collider, while 3 or -1 gives null.
Collider* World3D::ColliderOf(const btCollisionObject* o, int part) {
    auto* e = static_cast<const Entry*>(o->getUserPointer());
    if (!e || e->parts.empty()) return nullptr;
    if (e->parts.size() == 1) return e->parts.front();
    return part >= 0 && part < static_cast<int>(e->parts.size()) ? e->parts[part] : nullptr;
}

bool World3D::IsTrigger(const btCollisionObject* o) {
    auto* e = static_cast<const Entry*>(o->getUserPointer());
    return e && e->trigger;
}

// Holds just the values whose change forces a rebuild. Drag and angular drag are left out because
// PrepareStep reads them afresh each step.
World3D::BodySettings World3D::SettingsOf(const Actor& a) const {
    BodySettings s;
    if (!a.rigidbody) return s;
    s.present = true;
    s.mass = a.rigidbody->mass;
    s.useGravity = a.rigidbody->useGravity;
    s.isKinematic = a.rigidbody->isKinematic;
    s.constraints = a.rigidbody->constraints;
    return s;
}

bool World3D::SameShape(const Slot& s) const {
    const Collider& c = *s.collider;
    const ColliderShape& was = s.applied;
    // The same comparisons as ColliderShape's ==, field by field (a shape's other fields are the
    // defaults on both sides).
    if (s.kind == Slot::Class::Unknown) return c.Shape() == was;
    if (!(c.isTrigger == was.isTrigger && c.center == was.center && c.friction == was.friction &&
          c.bounciness == was.bounciness))
        return false;
    // The casts hold because kind was set from the collider's exact type when it was added.
    switch (s.kind) {
        case Slot::Class::Box:
            return static_cast<const BoxCollider&>(c).size == was.size;
        case Slot::Class::Sphere:
            return static_cast<const SphereCollider&>(c).radius == was.radius;
        case Slot::Class::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            return capsule.radius == was.radius && capsule.height == was.height &&
                   static_cast<int>(capsule.direction) == was.direction;
        }
        case Slot::Class::Unknown:
            break;
    }
    return false;
}

bool World3D::ShapesChanged(const Actor& a) const {
    for (auto& s : a.slots)
        if (!SameShape(*s)) return true;
    return false;
}

// The actor must be torn down first: loose entries are appended here and a body would be
// overwritten.
void World3D::Build(Actor& a, const WorldPose& placed) {
    const glm::vec3 pos = placed.position;
    const glm::quat rot = placed.rotation;
    const glm::vec3 scale = placed.lossyScale;
    btTransform pose = ToBt(pos, rot);

    // Member vectors used as scratch space, so rebuilding does not allocate each time; their
    // contents matter only during this call.
    std::vector<Slot*>& solids = solids_;
    std::vector<Slot*>& triggers = triggers_;
    solids.clear();
    triggers.clear();
    for (auto& s : a.slots) {
        // This snapshot is what ShapesChanged compares with at later syncs.
        s->applied = s->collider->Shape();
        (s->applied.isTrigger ? triggers : solids).push_back(s.get());
    }
    if (a.rigidbody) BuildBody(a, pose, scale, solids);

    auto addLoose = [&](Slot* s) {
        std::unique_ptr<Entry> e = TakeSpare();
        e->serial = s->serial;
        e->actor = &a;
        e->trigger = s->applied.isTrigger;
        e->parts.assign(1, s->collider);
        e->offset = physics::ScaledCenter(s->applied, scale);
        // A spare entry still carries its old shape and object. The shape is handed to MakeShape
        // and the object to FreshObject, so nothing of the previous use remains in the entry.
        std::unique_ptr<btCollisionShape> spentShape;
        if (!e->shapes.empty()) spentShape = std::move(e->shapes.back());
        e->shapes.clear();
        e->shapes.push_back(physics::MakeShape(s->applied, scale, std::move(spentShape)));
        std::unique_ptr<btCollisionObject> obj = FreshObject(std::move(e->object));
        obj->setCollisionShape(e->shapes.back().get());
        // The offset is already scaled, so only the object's rotation and position apply. With the
        // object at (5, 0, 0) turned 90 degrees about Y, an offset of (0, 0, 2) lands at (7, 0,
        // 0).
        obj->setWorldTransform(pose * btTransform(btQuaternion::getIdentity(), ToBt(e->offset)));
        obj->setFriction(s->applied.friction);
        obj->setRestitution(s->applied.bounciness);
        obj->setUserPointer(e.get());
        if (e->trigger) {
            obj->setCollisionFlags(obj->getCollisionFlags() |
                                   btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                   btCollisionObject::CF_STATIC_OBJECT);
            // Never paired by the broadphase: overlaps are tested after each step.
            world_.addCollisionObject(obj.get(), kTriggerGroup, 0);
        } else {
            obj->setCollisionFlags(obj->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
            // Static objects have no need to meet each other, so their own group is cleared from
            // the mask.
            world_.addCollisionObject(
                obj.get(), btBroadphaseProxy::StaticFilter,
                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            WakeAround(*obj);
        }
        e->object = std::move(obj);
        a.loose.push_back(std::move(e));
    };
    // Without a Rigidbody each solid touches under its own serial; with one, all solids share the
    // body's serial.
    if (!a.rigidbody)
        for (Slot* s : solids)
            addLoose(s);
    for (Slot* s : triggers)
        addLoose(s);

    a.applied = SettingsOf(a);
    a.scale = scale;
    // Both pairs start equal, so Follow sees no move by the scene and WriteBack none by the
    // simulation until one happens.
    a.syncedPos = a.bodyPos = pos;
    a.syncedRot = a.bodyRot = rot;
    a.dirty = false;
    a.built = true;
}

void World3D::BuildBody(Actor& a, const btTransform& pose, const glm::vec3& scale,
                        const std::vector<Slot*>& solids) {
    Rigidbody& rb = *a.rigidbody;
    auto e = std::make_unique<Entry>();
    e->serial = a.bodySerial;
    e->actor = &a;
    btCollisionShape* shape = nullptr;
    // A lone centred solid can be the body's shape directly. Otherwise a compound carries the
    // offsets, and an empty one serves a body without solids, since Bullet needs some shape.
    if (solids.size() == 1 && solids[0]->applied.center == glm::vec3(0.0f)) {
        e->shapes.push_back(physics::MakeShape(solids[0]->applied, scale));
        e->parts.push_back(solids[0]->collider);
        shape = e->shapes.back().get();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (Slot* s : solids) {
            e->shapes.push_back(physics::MakeShape(s->applied, scale));
            glm::vec3 at = physics::ScaledCenter(s->applied, scale);
            compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(at)),
                                    e->shapes.back().get());
            e->parts.push_back(s->collider);
        }
        shape = compound.get();
        // The compound refers to its children by raw pointer, so the Entry owns them as well as
        // the compound.
        e->shapes.push_back(std::move(compound));
    }

    bool kinematic = rb.isKinematic;
    // Bullet treats mass 0 as immovable. That suits a kinematic body, while the floor keeps a
    // dynamic one with mass 0 movable, at 0.0001.
    btScalar mass = kinematic ? 0.0f : std::max(rb.mass, 1e-4f);
    btVector3 inertia(0.0, 0.0, 0.0);
    if (!kinematic) {
        // An empty shape has no size to derive inertia from, so a tenth of the mass is used on
        // each axis: mass 2 gives 0.2.
        if (solids.empty())
            inertia = btVector3(1.0, 1.0, 1.0) * (0.1 * mass);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    // A Bullet body has one friction and one restitution, so the first solid's values stand for
    // all its colliders.
    if (!solids.empty()) {
        info.m_friction = solids[0]->applied.friction;
        info.m_restitution = solids[0]->applied.bounciness;
    }
    info.m_linearSleepingThreshold = kSleepLinear;
    info.m_angularSleepingThreshold = kSleepAngular;
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(e.get());

    int group = btBroadphaseProxy::DefaultFilter;
    int mask = btBroadphaseProxy::AllFilter;
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // A kinematic body must stay awake, as it is moved from outside and not by the solver.
        body->setActivationState(DISABLE_DEACTIVATION);
        group = btBroadphaseProxy::StaticFilter;
        mask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    } else {
        body->setLinearFactor(LinearFactor(rb.constraints));
        body->setAngularFactor(AngularFactor(rb.constraints));
        // The flag must be set before addRigidBody, which otherwise gives the body the world's
        // gravity.
        if (!rb.useGravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        if (!solids.empty()) {
            // Fast bodies (an arrow) are swept so they do not pass through thin targets.
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            btVector3 extent = hi - lo;
            // Half the thinnest side: extents of 1, 0.1 and 0.1 give 0.05. Bullet then sweeps the
            // body when a step moves it farther than that, using a sphere of radius 0.04, which
            // stays inside the shape.
            btScalar r = 0.5 * std::min({extent.x(), extent.y(), extent.z()});
            body->setCcdMotionThreshold(r);
            body->setCcdSweptSphereRadius(r * 0.8);
        }
    }
    // Without solids the body still moves, but an empty mask keeps it from colliding.
    if (solids.empty()) mask = 0;
    world_.addRigidBody(body.get(), group, mask);
    if (!kinematic) {
        if (!rb.useGravity) body->setGravity(btVector3(0.0, 0.0, 0.0));
        Rigidbody::Held& held = rb.held_;
        // Restores the velocity that TearDown saved, so a rebuild does not stop a moving body. The
        // factors zero the frozen axes.
        body->setLinearVelocity(ToBt(held.velocity) * body->getLinearFactor());
        body->setAngularVelocity(ToBt(held.angularVelocity) * body->getAngularFactor());
        if (held.sleepRequested) body->setActivationState(ISLAND_SLEEPING);
        held.sleepRequested = false;
    }
    e->object = std::move(body);
    // Moving the unique_ptr leaves the Entry at the same address, so the body's user pointer stays
    // valid.
    a.body = std::move(e);
}

void World3D::RemoveEntry(Entry& e) {
    if (!e.object) return;
    // Sleeping bodies that rest on this object must wake to fall. This comes before the removal,
    // while the object's shape and pose are still at hand.
    if (!e.trigger) WakeAround(*e.object);
    if (btRigidBody* b = btRigidBody::upcast(e.object.get()))
        world_.removeRigidBody(b);
    else
        world_.removeCollisionObject(e.object.get());
}

// Calling this on an actor with nothing built is harmless. The velocities are read before the body
// is destroyed; a kinematic body saves none.
void World3D::TearDown(Actor& a) {
    if (btRigidBody* b = Rigid(a); b && a.rigidbody && !b->isKinematicObject()) {
        a.rigidbody->held_.velocity = ToGlm(b->getLinearVelocity());
        a.rigidbody->held_.angularVelocity = ToGlm(b->getAngularVelocity());
    }
    if (a.body) RemoveEntry(*a.body);
    a.body.reset();
    for (auto& e : a.loose) {
        RemoveEntry(*e);
        // A loose entry's object is a plain collision object with one shape: kept for reuse.
        if (spare_.size() < kMaxSpareEntries && e->shapes.size() == 1 && e->object &&
            typeid(*e->object) == typeid(btCollisionObject))
            spare_.push_back(std::move(e));
    }
    a.loose.clear();
    a.built = false;
}

std::unique_ptr<World3D::Entry> World3D::TakeSpare() {
    if (spare_.empty()) return std::make_unique<Entry>();
    std::unique_ptr<Entry> e = std::move(spare_.back());
    spare_.pop_back();
    return e;
}

// Destroying and constructing in the same memory resets flags, user pointer and broadphase handle
// without a new allocation. The object must be exactly a btCollisionObject, already out of the
// world; TearDown ensures both before it keeps a spare.
std::unique_ptr<btCollisionObject> World3D::FreshObject(std::unique_ptr<btCollisionObject> spent) {
    if (!spent) return std::make_unique<btCollisionObject>();
    btCollisionObject* at = spent.release();
    at->~btCollisionObject();
    return std::unique_ptr<btCollisionObject>(new (at) btCollisionObject());
}

bool World3D::HasMovingBodies() const {
    const btAlignedObjectArray<btRigidBody*>& bodies = world_.getNonStaticRigidBodies();
    for (int i = 0; i < bodies.size(); ++i)
        if (!bodies[i]->isStaticOrKinematicObject()) return true;
    return false;
}

void World3D::WakeAround(const btCollisionObject& o) {
    // Only moving bodies are woken; the broadphase query itself changes nothing.
    if (!HasMovingBodies()) return;
    btVector3 lo, hi;
    o.getCollisionShape()->getAabb(o.getWorldTransform(), lo, hi);
    // The margin reaches bodies resting slightly apart: with a top face at 1.0, a body starting at
    // 1.002 is still found.
    btVector3 pad(0.05, 0.05, 0.05);
    WakeCallback wake;
    broadphase_.aabbTest(lo - pad, hi + pad, wake);
}

void World3D::Sync(double dt) {
    for (std::size_t i = 0; i < actors_.size(); ++i) {
        Actor& a = *actors_[i];
        GameObject* o = a.ref.get();
        if (!o || o->IsDestroyed()) {
            // On its way out at the end of the frame: already gone from the world.
            TearDown(a);
            a.dirty = true;
            continue;
        }
        const WorldPose placed = o->transform.GetWorldPose();
        const glm::vec3& scale = placed.lossyScale;
        // Cheapest tests first. A dirty or unbuilt actor skips the comparisons, and Rescale is
        // tried only when scale is the sole difference.
        const bool same = !a.dirty && a.built && SettingsOf(a) == a.applied && !ShapesChanged(a);
        if (same && (scale == a.scale || Rescale(a, scale))) {
            // Also needed after a successful Rescale, since the object may have moved as well.
            Follow(a, placed);
        } else {
            TearDown(a);
            Build(a, placed);
        }
        // With dt 0 this is skipped, so a query does not use up forces held for the next step.
        if (dt > 0.0) PrepareStep(a, dt);
    }
}

// Resizes the body in place and so keeps its velocity and its place in the world. It handles just
// one centred solid: an off-centre one has two shapes, child and compound, and is refused. False
// sends Sync to a full rebuild.
bool World3D::Rescale(Actor& a, const glm::vec3& scale) {
    btRigidBody* b = Rigid(a);
    if (b == nullptr || !a.loose.empty() || a.slots.size() != 1 || a.body->shapes.size() != 1)
        return false;
    const ColliderShape& shape = a.slots[0]->applied;
    btCollisionShape& made = *a.body->shapes[0];
    // ResizeShape comes last because it alters the shape, so the other conditions must already
    // hold.
    if (shape.center != glm::vec3(0.0f) || !physics::ResizeShape(made, shape, scale)) return false;
    if (!b->isKinematicObject()) {
        const btScalar mass = std::max(a.rigidbody->mass, 1e-4f);
        btVector3 inertia(0.0, 0.0, 0.0);
        made.calculateLocalInertia(mass, inertia);
        b->setMassProps(mass, inertia);
        // setMassProps changes the inertia in the body's own axes; this refreshes the world-space
        // tensor the solver uses.
        b->updateInertiaTensor();
        // Swept as when it was built, for its new size.
        btVector3 lo, hi;
        made.getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 extent = hi - lo;
        const btScalar r = 0.5 * std::min({extent.x(), extent.y(), extent.z()});
        b->setCcdMotionThreshold(r);
        b->setCcdSweptSphereRadius(r * 0.8);
    }
    b->activate(true);
    world_.updateSingleAabb(b);
    a.scale = scale;
    return true;
}

void World3D::Follow(Actor& a, const WorldPose& placed) {
    const glm::vec3 pos = placed.position;
    const glm::quat rot = placed.rotation;
    // An exact match means the scene has not moved the object since the last sync or write-back,
    // so the simulated body is left alone and may sleep.
    if (pos == a.syncedPos && rot == a.syncedRot) return;
    a.syncedPos = pos;
    a.syncedRot = rot;
    btTransform pose = ToBt(pos, rot);
    if (btRigidBody* b = Rigid(a)) {
        b->setWorldTransform(pose);
        // A kinematic body keeps its last step's place as the start of this step's travel.
        if (!b->isKinematicObject()) {
            // A dynamic body is teleported: both transforms jump together, and recording the pose
            // keeps WriteBack from taking it for simulated motion.
            b->setInterpolationWorldTransform(pose);
            a.bodyPos = pos;
            a.bodyRot = rot;
        }
        b->activate(true);
        world_.updateSingleAabb(b);
        // Sleeping bodies at the new place must notice that a kinematic one has arrived.
        if (b->isKinematicObject()) WakeAround(*b);
    }
    PlaceLoose(a, pose);
}

// Also carries the triggers of an actor with a body, both when the scene moves it and after a
// step.
void World3D::PlaceLoose(Actor& a, const btTransform& pose) {
    for (auto& e : a.loose) {
        e->object->setWorldTransform(pose *
                                     btTransform(btQuaternion::getIdentity(), ToBt(e->offset)));
        world_.updateSingleAabb(e->object.get());
        if (!e->trigger) WakeAround(*e->object);
    }
}

// Needs dt above zero. preVelocity is recorded before the step because the solver changes
// velocities on impact, while touches should report the speed of approach.
void World3D::PrepareStep(Actor& a, double dt) {
    btRigidBody* b = Rigid(a);
    if (!b) {
        a.preVelocity = glm::vec3(0.0f);
        return;
    }
    Rigidbody::Held& held = a.rigidbody->held_;
    if (b->isKinematicObject()) {
        // The distance from the last step's place to the new one, over dt: 0.1 units in 0.02 s
        // gives 5 units per second. Forces do not act on a kinematic body, so any held force is
        // dropped.
        btVector3 moved =
            b->getWorldTransform().getOrigin() - b->getInterpolationWorldTransform().getOrigin();
        a.preVelocity = ToGlm(moved / dt);
        held.force = glm::vec3(0.0f);
        return;
    }
    const Rigidbody& rb = *a.rigidbody;
    // Dividing slows the body without ever reversing it, however large the drag: drag 2 over 0.02
    // s turns 10 into 10 / 1.04, about 9.6.
    if (rb.drag > 0.0f) b->setLinearVelocity(b->getLinearVelocity() / (1.0 + rb.drag * dt));
    if (rb.angularDrag > 0.0f)
        b->setAngularVelocity(b->getAngularVelocity() / (1.0 + rb.angularDrag * dt));
    if (held.force != glm::vec3(0.0f)) {
        b->activate(true);
        b->applyCentralForce(ToBt(held.force));
        // The force acts for one step and must be given again for the next.
        held.force = glm::vec3(0.0f);
    }
    a.preVelocity = ToGlm(b->getLinearVelocity());
}

void World3D::Step(double dt) {
    // With 0 substeps Bullet advances by exactly dt in one step, without keeping leftover time or
    // interpolating.
    world_.stepSimulation(dt, 0);
}

void World3D::WriteBack() {
    for (auto& up : actors_) {
        Actor& a = *up;
        btRigidBody* b = Rigid(a);
        if (!b || b->isKinematicObject()) continue;
        const btTransform& t = b->getWorldTransform();
        glm::vec3 pos = ToGlm(t.getOrigin());
        glm::quat rot = glm::normalize(ToGlm(t.getRotation()));
        // Bodies that did not move leave their transforms untouched.
        if (pos == a.bodyPos && rot == a.bodyRot) continue;
        a.bodyPos = pos;
        a.bodyRot = rot;
        Transform& tr = a.object->transform;
        tr.SetPosition(pos);
        tr.SetRotation(rot);
        // Read back instead of copied, because the transform may return slightly rounded values.
        // Follow compares exactly and would otherwise take the difference for a move by the scene
        // and teleport the body.
        a.syncedPos = tr.GetPosition();
        a.syncedRot = tr.GetRotation();
        PlaceLoose(a, t);
    }
    // Rays and trigger tests after the step see the new places. Only bodies that move by
    // themselves can have moved since the step's own pass over every box: static and kinematic
    // ones are placed before the step (Follow). Setting an unchanged box again would only put it
    // back in the broadphase's list of recent updates, which the next step's pass rebuilds in
    // the world's order before anything reads it.
    const btCollisionObjectArray& objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        if (!objects[i]->isStaticOrKinematicObject()) world_.updateSingleAabb(objects[i]);
}

void World3D::ReportTouches() {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        auto* e0 = static_cast<Entry*>(o0->getUserPointer());
        auto* e1 = static_cast<Entry*>(o1->getUserPointer());
        // Triggers are handled further down, and parts of one object do not touch each other.
        if (!e0 || !e1 || e0->trigger || e1->trigger || e0->actor == e1->actor) continue;
        int n = m->getNumContacts();
        if (n == 0) continue;
        // A pair starts touching when the solver pushed them apart (Bullet's contacts act a
        // little before the shapes meet) or when they are in contact.
        bool live = tracker_.IsTouching(e0->serial, e1->serial, physics::ContactKind::Collision);
        bool pushed = false;
        for (int k = 0; k < n && !pushed; ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            pushed = p.getAppliedImpulse() > 0 || p.getDistance() <= kEnterDistance;
        }
        // A pair already touching continues with any contact point, which prevents flicker. A gap
        // of 0.01 without an impulse keeps a touch going but does not start one.
        if (!live && !pushed) continue;
        physics::Touch t;
        t.a = e0->serial;
        t.b = e1->serial;
        t.kind = physics::ContactKind::Collision;
        t.objectA = e0->actor->ref;
        t.objectB = e1->actor->ref;
        // Contact points are gathered just for a new touch; a continuing one is reported with an
        // empty list.
        if (!live) {
            for (int k = 0; k < n; ++k) {
                const btManifoldPoint& p = m->getContactPoint(k);
                // Bullet's normal lies on B and points toward A, as ours do.
                t.contacts.push_back(
                    {ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5),
                     ToGlm(p.m_normalWorldOnB)});
            }
        }
        t.velocityOfBRelativeToA = e1->actor->preVelocity - e0->actor->preVelocity;
        tracker_.Report(std::move(t));
    }

    // Triggers: each tests its own overlaps, so sleeping and kinematic bodies report too.
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        const Actor* self = nullptr;
        std::map<std::uint64_t, Entry*> found;
        bool selfMoves = false;
        // This override replaces the group and mask test, so triggers added with mask 0 still find
        // overlaps. At least one side must have a Rigidbody, so two static objects do not report
        // each other.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            auto* e = static_cast<Entry*>(o->getUserPointer());
            if (!e || e->actor == self) return false;
            return selfMoves || e->actor->rigidbody != nullptr;
        }
        btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper* other, int, int) override {
            auto* e = static_cast<Entry*>(other->getCollisionObject()->getUserPointer());
            // Several contact points with the same object count once. The map also orders the
            // reports by serial.
            if (e) found.emplace(e->serial, e);
            return 0;
        }
    };
    for (auto& up : actors_) {
        Actor& a = *up;
        for (auto& e : a.loose) {
            if (!e->trigger) continue;
            Overlaps overlaps;
            overlaps.self = &a;
            overlaps.selfMoves = a.rigidbody != nullptr && a.body != nullptr;
            world_.contactTest(e->object.get(), overlaps);
            for (auto& [serial, other] : overlaps.found) {
                physics::Touch t;
                t.a = e->serial;
                t.b = serial;
                t.kind = physics::ContactKind::Trigger;
                t.objectA = a.ref;
                t.objectB = other->actor->ref;
                t.velocityOfBRelativeToA = other->actor->preVelocity - a.preVelocity;
                tracker_.Report(std::move(t));
            }
        }
    }
}

}  // namespace eng
