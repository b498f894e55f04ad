#pragma once
// The 2D physics service (Box2D underneath). Add it to the engine before building scenes:
//     engine.AddSubsystem<eng::Physics2D>();
// Each fixed step (0.02 s of scaled time) it
//   1. brings the world up to date with the scene: new or changed bodies and colliders are
//      built, objects moved by code are followed (see Rigidbody2D.h and Collider2D.h);
//   2. steps the world with the fixed step;
//   3. writes dynamic and kinematic bodies back to their transforms;
//   4. delivers OnCollisionEnter2D/Exit2D and OnTriggerEnter2D/Exit2D to every enabled component
//      of both objects, on the main thread, each hook behind the exception boundary.
//
// Which pairs report:
//   - collisions: two solid colliders touching, at least one on a dynamic body;
//   - triggers: a trigger overlapping any collider (solid or trigger), as long as one of the two
//     objects has a dynamic or kinematic Rigidbody2D. Two colliders without bodies never report,
//     so touch areas that overlap each other stay quiet.
//   - an enter is reported once per pair of colliders, an exit when they part, when either
//     collider is disabled or its object deactivated (only the side that stays hears it). An
//     object that is destroyed hears nothing more and is never named as `other` again, so a
//     destroyed collider's partners get no exit.
//   - the Collision passed to a hook: `other` is the other object; `contacts` (collisions only,
//     at the enter) hold world points (z = 0) with normals pointing from the other collider
//     toward the receiver; `relativeVelocity` is the other's velocity minus the receiver's just
//     before the step (zero for exits).
// Destroying objects or switching them off inside a hook is safe.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/physics/ContactTracker.h"

namespace eng {

class Collider2D;
class GameObject;
class Rigidbody2D;
class World2D;

struct RaycastHit2D {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    glm::vec2 point{0.0f};
    glm::vec2 normal{0.0f};  // the surface normal at the point
    float distance = 0.0f;   // from the origin along the ray
};

class Physics2D final : public Subsystem {
  public:
    static constexpr float kUnlimited = 1.0e5f;

    Physics2D();
    ~Physics2D() override;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    glm::vec2 gravity() const;
    void SetGravity(const glm::vec2& g);  // default (0, -9.81)
    int velocityIterations = 8;
    int positionIterations = 3;

    // The nearest collider along the ray. A ray that starts inside a collider hits it at
    // distance 0 with the normal facing back along the ray.
    std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                        float distance = kUnlimited, bool includeTriggers = true);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                         float distance = kUnlimited, bool includeTriggers = true);
    // The collider under a point (triggers included): of several, the one whose object has the
    // smallest z (nearest to a camera looking along +z). Null when none.
    Collider2D* OverlapPointCollider(const glm::vec2& point);
    GameObject* OverlapPoint(const glm::vec2& point);
    // Every collider under the point, smallest z first.
    std::vector<Collider2D*> OverlapPointAll(const glm::vec2& point);
    // Pointer picking with a 3D ray (from a camera): each 2D collider is met where the ray
    // crosses the plane z = its object's z; the nearest such hit along the ray (triggers
    // included). `distance` is along the ray, in the units of `direction` normalised.
    std::optional<RaycastHit2D> Pick(const glm::vec3& origin, const glm::vec3& direction,
                                     float maxDistance = kUnlimited);

    // Brings the world up to date with the scene now (each step and query does this).
    void SyncTransforms();
    // Bodies built in the world (an object with colliders or a body counts once).
    int bodyCount() const;

    void FixedStep(Engine& engine, double dt) override;
    void Shutdown(Engine& engine) override;

    // --- physics side ---
    World2D& world() { return *world_; }

  private:
    std::unique_ptr<physics::ContactTracker> tracker_;
    std::unique_ptr<World2D> world_;
};

}  // namespace eng
