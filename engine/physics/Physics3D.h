#pragma once
// The 3D physics service (Bullet underneath). Add it to the engine before building scenes:
//     engine.AddSubsystem<eng::Physics3D>();
// Each fixed step (0.02 s of scaled time) it
//   1. brings the world up to date with the scene: new or changed bodies and colliders are
//      built, objects moved by code are followed (see Rigidbody.h and Collider.h);
//   2. steps the world with the fixed step;
//   3. writes dynamic bodies back to their transforms;
//   4. delivers OnCollisionEnter/Exit and OnTriggerEnter/Exit to every enabled component of both
//      objects, on the main thread, each hook behind the exception boundary.
//
// Which pairs report:
//   - collisions: a body touching another body or a static collider (two kinematic bodies, or a
//     kinematic body and a static collider, pass through each other silently); one pair per two
//     objects' solid colliders;
//   - triggers: a trigger overlapping any collider (solid or trigger), as long as one of the two
//     objects has a Rigidbody (dynamic or kinematic). Two colliders without bodies never report,
//     so touch areas that overlap each other stay quiet.
//   - an enter is reported once per pair, an exit when they part, when either collider is
//     disabled or its object deactivated (only the side that stays hears it). An object that is
//     destroyed hears nothing more and is never named as `other` again, so a destroyed
//     collider's partners get no exit.
//   - the Collision passed to a hook: `other` is the other object; `contacts` (collisions only,
//     at the enter) hold world points with normals pointing from the other collider toward the
//     receiver; `relativeVelocity` is the other's velocity minus the receiver's just before the
//     step (zero for exits).
// Destroying objects or switching them off inside a hook is safe.
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/physics/ContactTracker.h"

namespace eng {

class Collider;
class GameObject;
class World3D;

struct RaycastHit {
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // the surface normal at the point
    float distance = 0.0f;   // from the origin along the ray
};

class Physics3D final : public Subsystem {
  public:
    static constexpr float kUnlimited = 1.0e5f;

    Physics3D();
    ~Physics3D() override;
    Physics3D(const Physics3D&) = delete;
    Physics3D& operator=(const Physics3D&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);  // default (0, -9.81, 0)

    // The nearest collider the ray meets within maxDistance (a ray starting inside a collider
    // does not see that one).
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = kUnlimited, bool includeTriggers = true);
    // Every collider the ray meets, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = kUnlimited, bool includeTriggers = true);

    // Brings the world up to date with the scene now (each step and query does this).
    void SyncTransforms();
    // Collision objects in the world (a body with its solid colliders counts once, each static
    // collider and each trigger once).
    int objectCount() const;

    void FixedStep(Engine& engine, double dt) override;
    void Shutdown(Engine& engine) override;

    // --- physics side ---
    World3D& world() { return *world_; }

  private:
    std::unique_ptr<physics::ContactTracker> tracker_;
    std::unique_ptr<World3D> world_;
};

}  // namespace eng
