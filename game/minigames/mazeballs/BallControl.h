#pragma once
// The player's ball: rolled left and right across the lane by dragging anywhere on the screen
// (the ball follows the finger's sideways movement, at most `dragSpeed`) or with the arrow keys
// (and A / D) at `keySpeed`. Touching an obstacle ends the game. It moves only while the game
// runs, and leans a little into its turns.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace mazeballs {

class BallControl : public eng::Component<BallControl> {
  public:
    float laneHalfWidth = 3.2f;  // the centre stays within +-this
    float keySpeed = 7.0f;       // world units per second
    float dragSpeed = 14.0f;
    eng::ObjectRef look;  // the drawn ball (leans; tinted at the crash)
    eng::ObjectRef game;  // the object of the GameController1

    void Update() override;
    void OnTriggerEnter(const eng::Collision& other) override;

    // Where the ball is heading while dragged.
    float dragTarget() const { return dragTarget_; }
    bool dragging() const { return dragging_; }

  private:
    bool Playing() const;
    // The world x under a screen point, at the ball's depth from the camera.
    bool PointerX(glm::vec2 screen, float* x) const;
    void Lean(float velocityX);

    bool dragging_ = false;
    float pressPointerX_ = 0.0f;
    float pressBallX_ = 0.0f;
    float dragTarget_ = 0.0f;
    float lean_ = 0.0f;
};

}  // namespace mazeballs
