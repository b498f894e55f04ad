#pragma once
// The Bullet side of Physics3D. Per scene object: one rigid body holding the object's solid
// colliders when it has a Rigidbody, otherwise one static collision object per solid collider;
// each trigger is a collision object of its own that follows the object. Internal to
// engine/physics.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/ActorIndex.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

class World3D {
  public:
    explicit World3D(physics::ContactTracker& tracker);
    ~World3D();
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    void Add(Collider& c);
    void Remove(Collider& c);
    // False when the object already has a registered body.
    bool Add(Rigidbody& rb);
    void Remove(Rigidbody& rb);
    void UnlinkAll();

    // The built body of a registered Rigidbody, or null.
    btRigidBody* BodyOf(const Rigidbody& rb) const;

    // dt > 0: before a step of dt; dt == 0: for a query.
    void Sync(double dt);
    void Step(double dt);
    void WriteBack();
    void ReportTouches();

    btDiscreteDynamicsWorld& world() { return world_; }
    const btDiscreteDynamicsWorld& world() const { return world_; }
    // The collider behind a collision object (part: the child index reported for compounds).
    static Collider* ColliderOf(const btCollisionObject* o, int part);
    static bool IsTrigger(const btCollisionObject* o);
    void WakeAround(const btCollisionObject& o);
    // Whether the world holds a body that moves by itself (neither static nor kinematic).
    bool HasMovingBodies() const;

  private:
    struct Actor;
    struct Entry {
        std::uint64_t serial = 0;
        Actor* actor = nullptr;
        bool trigger = false;
        std::vector<Collider*> parts;  // the colliders it is made of, in child order
        glm::vec3 offset{0.0f};        // a loose entry's place in its object (scaled centre)
        std::vector<std::unique_ptr<btCollisionShape>> shapes;
        std::unique_ptr<btCollisionObject> object;  // a btRigidBody for bodies
    };
    struct Slot {
        Collider* collider = nullptr;
        std::uint64_t serial = 0;
        ColliderShape applied;
        // The collider's own class when it is one of ours, so its fields can be compared with
        // `applied` without making its shape (Collider::Shape) every step.
        enum class Class { Unknown, Box, Sphere, Capsule } kind = Class::Unknown;
    };
    struct BodySettings {
        bool present = false;
        float mass = 0;
        bool useGravity = false;
        bool isKinematic = false;
        std::uint32_t constraints = 0;
        bool operator==(const BodySettings&) const = default;
    };
    struct Actor {
        GameObject* object = nullptr;
        ObjectRef ref;
        Rigidbody* rigidbody = nullptr;
        std::uint64_t bodySerial = 0;
        std::vector<std::unique_ptr<Slot>> slots;
        std::unique_ptr<Entry> body;
        std::vector<std::unique_ptr<Entry>> loose;
        bool built = false;
        bool dirty = true;
        BodySettings applied;
        glm::vec3 scale{1.0f};
        glm::vec3 syncedPos{0.0f};
        glm::quat syncedRot{1.0f, 0.0f, 0.0f, 0.0f};
        // The body's place when last written to (or taken from) the transform.
        glm::vec3 bodyPos{0.0f};
        glm::quat bodyRot{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 preVelocity{0.0f};
    };

    Actor& ActorFor(GameObject& o);
    Actor* Find(const GameObject& o) const;
    void EraseIfEmpty(Actor& a);
    BodySettings SettingsOf(const Actor& a) const;
    bool ShapesChanged(const Actor& a) const;
    bool SameShape(const Slot& s) const;
    void Build(Actor& a, const WorldPose& placed);
    void BuildBody(Actor& a, const btTransform& pose, const glm::vec3& scale,
                   const std::vector<Slot*>& solids);
    void TearDown(Actor& a);
    // A loose entry to fill: a spare one (its vectors and Bullet memory kept) or a new one.
    std::unique_ptr<Entry> TakeSpare();
    // A collision object as new, made in `spent`'s memory when there is one.
    static std::unique_ptr<btCollisionObject> FreshObject(std::unique_ptr<btCollisionObject> spent);
    static constexpr std::size_t kMaxSpareEntries = 8;
    void RemoveEntry(Entry& e);
    void Follow(Actor& a, const WorldPose& placed);
    // A body of one centred sphere whose object was only scaled: its sphere is resized in place
    // (a rebuild would drop and make again every pair and contact of it). False when it cannot be.
    bool Rescale(Actor& a, const glm::vec3& scale);
    void PlaceLoose(Actor& a, const btTransform& pose);
    void PrepareStep(Actor& a, double dt);
    btRigidBody* Rigid(const Actor& a) const;

    // Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, written
    // through when made (3.5 MB); a scene of the game touches a few dozen, and past the pools
    // Bullet allocates from the heap, so small pools only save the memory.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    physics::ContactTracker& tracker_;
    btDefaultCollisionConfiguration config_{SmallPools()};
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    physics::ActorIndex<Actor> actors_;
    std::uint64_t nextSerial_ = 1;
    // Loose entries taken out of the world, kept with their Bullet objects' memory for the next
    // ones built (a breathing collider is built again every step); their objects and shapes are
    // constructed anew in that memory, so Bullet sees fresh ones, as before.
    std::vector<std::unique_ptr<Entry>> spare_;
    std::vector<Slot*> solids_, triggers_;  // Build's lists, kept for their memory
};

}  // namespace eng
