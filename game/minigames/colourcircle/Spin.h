#pragma once
// The colour circle's wheel: turns about the screen's normal while a game is being played.
#include "engine/core/Behaviour.h"

namespace colourcircle {

class Spin : public eng::Component<Spin> {
  public:
    float speed = 251.0f;    // degrees per second
    float direction = 1.0f;  // +1 anticlockwise, -1 clockwise

    void FixedUpdate() override;
    void ChangeDirection() { direction = -direction; }
    // The wheel's turn in degrees, 0..360 (anticlockwise, as the world's z rotation).
    float Angle() const { return angle_; }
    // Turns the wheel to an angle (the scene's start and tests).
    void SetAngle(float degrees);

  private:
    float angle_ = 0.0f;
};

// A sector of the wheel: its number, 0 to 3.
class PickerID : public eng::Component<PickerID> {
  public:
    int ID = 1;
};

}  // namespace colourcircle
