#pragma once
// The Box2D side of Physics2D: one Box2D body per scene object that has 2D colliders or a
// Rigidbody2D, one fixture per collider. Internal to engine/physics.
#include <box2d/box2d.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/ActorIndex.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"

namespace eng {

class World2D {
  public:
    explicit World2D(physics::ContactTracker& tracker);
    ~World2D();
    World2D(const World2D&) = delete;
    World2D& operator=(const World2D&) = delete;

    // Registration by the components (OnEnable / OnDisable). Building waits for the next sync.
    void Add(Collider2D& c);
    void Remove(Collider2D& c);
    // False when the object already has a registered body.
    bool Add(Rigidbody2D& rb);
    void Remove(Rigidbody2D& rb);
    // Forgets every component (the service is going away).
    void UnlinkAll();

    // The built body of a registered Rigidbody2D, or null.
    b2Body* BodyOf(const Rigidbody2D& rb) const;
    b2Fixture* FixtureOf(const Collider2D& c) const;

    // dt > 0: before a step of dt (kinematic bodies travel to their transforms during it);
    // dt == 0: for a query (everything is put where its transform is).
    void Sync(double dt);
    void Step(double dt, int velocityIterations, int positionIterations);
    void WriteBack();
    void ReportTouches();

    // The nearest fixture met by a 3D ray, each fixture taken in its object's z plane; fills
    // the distance along the (normalised) ray and the point in that plane.
    b2Fixture* Pick(const glm::vec3& origin, const glm::vec3& unitDirection, float maxDistance,
                    float& distance, glm::vec2& point) const;

    b2World& world() { return world_; }
    const b2World& world() const { return world_; }
    static Collider2D* ColliderOf(b2Fixture* f);
    int bodyCount() const { return world_.GetBodyCount(); }

  private:
    struct Actor;
    struct Slot {
        Collider2D* collider = nullptr;
        Actor* actor = nullptr;
        std::uint64_t serial = 0;
        ColliderShape2D applied;
        b2Fixture* fixture = nullptr;
    };
    struct BodySettings {
        bool present = false;
        BodyType2D type = BodyType2D::Static;
        float mass = 0, gravityScale = 0, linearDrag = 0, angularDrag = 0;
        bool freezeRotation = false;
        bool operator==(const BodySettings&) const = default;
    };
    struct Actor {
        GameObject* object = nullptr;
        ObjectRef ref;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<std::unique_ptr<Slot>> slots;
        b2Body* body = nullptr;
        bool dirty = true;
        BodySettings applied;
        glm::vec2 scale{1.0f};
        // Transform side: at the last sync, and at the end of the last step.
        glm::vec3 syncedPos{0.0f};
        float syncedAngle = 0.0f;
        glm::vec3 stepSyncedPos{0.0f};
        float stepSyncedAngle = 0.0f;
        // Body side at the end of the last step.
        b2Vec2 stepPos{0.0f, 0.0f};
        float stepAngle = 0.0f;
        // A kinematic body travelling to its transform during this step.
        bool travelling = false;
        b2Vec2 travelTarget{0.0f, 0.0f};
        float travelAngle = 0.0f;
        b2Vec2 keptVelocity{0.0f, 0.0f};
        float keptAngular = 0.0f;
        glm::vec2 preVelocity{0.0f};
    };

    Actor& ActorFor(GameObject& o);
    Actor* Find(const GameObject& o) const;
    void EraseIfEmpty(Actor& a);
    BodySettings SettingsOf(const Actor& a) const;
    bool ShapesChanged(const Actor& a) const;
    void Build(Actor& a);
    void TearDown(Actor& a);
    void Follow(Actor& a, double dt);
    void ApplyHeldForces(Actor& a);
    void WakeAround(const Actor& a);
    static bool Moves(const Actor& a);

    physics::ContactTracker& tracker_;
    b2World world_;
    bool stepped_ = false;  // the world has been stepped once
    physics::ActorIndex<Actor> actors_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
