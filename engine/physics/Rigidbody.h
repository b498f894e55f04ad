#pragma once
// A 3D physics body on a scene object. Its object's colliders move with it (the object's origin is
// its centre of mass); after each physics step the body's place is written to the transform.
// Moving the transform in code moves the body: a dynamic body is put there (keeping its
// velocity); a kinematic body travels there during the next step and pushes what is in the way.
// A kinematic body moves only with its transform: forces and set velocities wait until it is
// dynamic again, and velocity() reads its last step's movement.
//
// Settings are plain fields, read at every physics step. Velocities and forces can be used at any
// time, also right after AddComponent (before the body is built) or while it is disabled.
#include <cstdint>
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/RuntimeLink.h"

namespace eng {

class Physics3D;

enum class ForceMode {
    Force,           // over the next physics step, scaled by 1 / mass
    Acceleration,    // over the next physics step, mass ignored
    Impulse,         // at once, scaled by 1 / mass
    VelocityChange,  // at once, mass ignored
};

// Motion a body may not have, per world axis; combine with |.
enum RigidbodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody final : public Component<Rigidbody> {
  public:
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    float drag = 0.0f;  // velocity falls by 1 / (1 + drag * dt) per step
    float angularDrag = 0.05f;
    std::uint32_t constraints = FreezeNone;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& radiansPerSecond);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Zeroes both velocities and drops forces not yet applied.
    void Stop();
    // Stop(), and the body rests until something touches it, it is moved or a force wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // The body's place in the world (the transform's before the first step).
    glm::vec3 position() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody() override;

  private:
    friend class World3D;
    // Motion kept by the component: velocities while no physics body exists and forces until the
    // next step. A copy starts at rest.
    struct Held {
        Held() = default;
        Held(const Held&) {}
        Held& operator=(const Held&) { return *this; }
        glm::vec3 velocity{0.0f};
        glm::vec3 angularVelocity{0.0f};
        glm::vec3 force{0.0f};  // includes accelerations times mass
        bool sleepRequested = false;
    };
    RuntimeLink<Physics3D> world_;
    Held held_;
};

}  // namespace eng
