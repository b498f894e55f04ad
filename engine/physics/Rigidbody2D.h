#pragma once
// A 2D physics body on a scene object. Its object's 2D colliders move with it; after each
// physics step the body's place is written to the transform (x, y and rotation about z; z is
// kept). Moving the transform in code moves the body: a dynamic body is put there (keeping its
// velocity), a kinematic body travels there during the next step and pushes what is in the way.
//
// Settings are plain fields, read at every physics step. Velocities and forces can be used at any
// time, also before the body has been built or while it is disabled.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/physics/RuntimeLink.h"

namespace eng {

class Physics2D;

enum class BodyType2D { Dynamic, Kinematic, Static };
// Force: applied over the next physics step. Impulse: changes the velocity at once (by / mass).
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D final : public Component<Rigidbody2D> {
  public:
    BodyType2D bodyType = BodyType2D::Dynamic;
    float mass = 1.0f;          // kg, spread over the colliders
    float gravityScale = 1.0f;  // times the world's gravity
    float linearDrag = 0.0f;    // velocity falls by 1 / (1 + drag * dt) per step
    float angularDrag = 0.05f;
    bool freezeRotation = false;

    bool isKinematic() const { return bodyType == BodyType2D::Kinematic; }
    void SetKinematic(bool value) {
        bodyType = value ? BodyType2D::Kinematic : BodyType2D::Dynamic;
    }

    glm::vec2 velocity() const;
    void SetVelocity(const glm::vec2& v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // Dynamic bodies only; kinematic and static bodies ignore forces.
    void AddForce(const glm::vec2& force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Zeroes both velocities and drops forces not yet applied.
    void Stop();
    // Stop(), and the body rests until something touches it or it is moved or pushed.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    // The body's place in the world (the transform's x, y before the first step).
    glm::vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Rigidbody2D() override;

  private:
    friend class Physics2D;
    friend class World2D;
    // Motion kept by the component: velocities while no physics body exists (not built yet,
    // disabled, no service) and forces until the next step. A copy starts at rest.
    struct Held {
        Held() = default;
        Held(const Held&) {}
        Held& operator=(const Held&) { return *this; }
        glm::vec2 velocity{0.0f};
        float angularVelocity = 0.0f;  // degrees per second
        glm::vec2 force{0.0f};
        float torque = 0.0f;
        float angularImpulse = 0.0f;
        bool sleepRequested = false;
    };
    RuntimeLink<Physics2D> world_;
    Held held_;
};

}  // namespace eng
