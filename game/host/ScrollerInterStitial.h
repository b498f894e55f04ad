#pragma once
// A four-faced promotion cube: a swipe to the left turns it a quarter forward, any swipe to the
// right a quarter back; the target turns smoothly to its angle and one toggle per face shows
// which face is in front.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Toggle;
}

class ScrollerInterStitial : public eng::Component<ScrollerInterStitial> {
  public:
    // The quickest turn, degrees per second.
    static constexpr float kTurnSpeed = 150.0f;

    float Screen = 0.0f;  // target angle, degrees
    eng::ObjectRef Target;
    int ScreenpOZ = 0;  // the face in front, 0 to 3
    glm::vec2 firstPressPos{0.0f};
    glm::vec2 secondPressPos{0.0f};
    glm::vec2 currentSwipe{0.0f};
    eng::Toggle* Object1 = nullptr;
    eng::Toggle* Object2 = nullptr;
    eng::Toggle* Object3 = nullptr;
    eng::Toggle* Object4 = nullptr;

    ScrollerInterStitial();
    void Update() override;
    // The same as a swipe to the left and to the right.
    void NextScreen();
    void PreviousScreen();
    // A finished swipe from the press to the release position (screen pixels).
    void Swipe(glm::vec2 from, glm::vec2 to);

  private:
    void TurnTarget();
    void SetToggles();
    float angle_ = 0.0f;

  public:
    // The target's turn now, degrees.
    float angle() const { return angle_; }
};
