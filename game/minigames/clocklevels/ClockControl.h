#pragma once
// One clock of the clock game: its hand turns steadily at its own rate and direction, and its
// look (ColorClockData) is idle, or active while it is the clock the player stands on.
#include <array>
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/VectorPicture.h"

namespace eng {
class Animator;
class AnimatorController;
class PictureRenderer;
class SeededRandom;
}  // namespace eng

namespace clocklevels {

struct GameManagerData;

// The clock's look: face, hand, inner mark (only on the current clock) and centre cap.
class ColorClockData : public eng::Component<ColorClockData> {
  public:
    GameManagerData* colorData = nullptr;
    eng::PictureRenderer* clock = nullptr;     // the face
    eng::PictureRenderer* kim = nullptr;       // the hand
    eng::PictureRenderer* intClock = nullptr;  // the inner mark
    eng::PictureRenderer* center = nullptr;
    std::array<eng::PicturePtr, 2> spriteTarget;  // the idle hand, the current clock's hand

    // Idle: face in Clock; hand, mark and centre in the level's colour; mark hidden.
    void SetIdle();
    // Current: the arrow hand, mark shown, face in ActiveClock; hand, mark and centre in Clock.
    void SetActive();
    // Survival's idle look: hand, mark and centre in `colour` (the background's).
    void TintDetails(eng::Color colour);
    bool active() const { return active_; }

  private:
    bool active_ = false;
};

class ClockControl : public eng::Component<ClockControl> {
  public:
    float speed = 4.0f;
    ColorClockData* clockData = nullptr;
    glm::vec2 randomSpeed{30.0f, 45.0f};  // low and high factor of `speed`
    glm::vec2 randomScale{0.85f, 1.15f};  // low and high factor of `scaleBegin` (survival)
    glm::vec3 scaleBegin{1.0f, 1.0f, 2.0f};
    float _speed = 0.0f;              // degrees per second, signed (+ anticlockwise)
    eng::Animator* anima = nullptr;   // trigger "start"
    eng::GameObject* hand = nullptr;  // the object that turns (scene value)

    // Random hand (a whole angle 0..359), random rate and direction, idle look.
    void Restart(eng::SeededRandom& random);
    // Becomes the current clock: trigger "start" and the active look.
    void StartClock();

    void Update() override;

    // The hand's angle about z (degrees, anticlockwise from straight up) and its up direction.
    float HandAngle() const { return angle_; }
    void SetHandAngle(float degrees);
    glm::vec2 HandUp() const;
    // The radius of the clock's round trigger, from its scale.
    float TriggerRadius() const;

  private:
    float angle_ = 0.0f;
};

// The animator controller of a clock: "Idle", and a short "start" pop entered by "start".
std::shared_ptr<const eng::AnimatorController> ClockAnimatorController();

// Draws the "start" pop on the object's scale.
class ClockPop : public eng::Component<ClockPop> {
  public:
    eng::Animator* anima = nullptr;
    void LateUpdate() override;
};

}  // namespace clocklevels
