#pragma once
// The camera of tap and jump: while the ball climbs it aims at the ball's height in steps (each
// time the ball is 2 units above the last aim) and glides there; it never goes down while the
// game is on. After a fall it shows the ball at once, never below height 1.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Transform;
}

namespace tapjump {

class PlayerCamera : public eng::Component<PlayerCamera> {
  public:
    eng::ObjectRef playerTransform;  // the object tagged "Player"
    eng::Transform* thisTrans = nullptr;
    float targetToReach = 0.0f;
    float lerpSpeed = 0.06f;  // the share of the way covered each physics step
    float lastPlayerPosition = 0.0f;

    void Awake() override;
    void FixedUpdate() override;
};

}  // namespace tapjump
