#pragma once
// A maze piece or an enemy ball on its way: it comes towards the player at the game's
// `moveSpeed` until the game is over, fades in over its first moments (it appears far ahead)
// and is removed once it has passed behind the camera.
#include "engine/core/Behaviour.h"

namespace mazeballs {

class ObstacleMove : public eng::Component<ObstacleMove> {
  public:
    float fadeInSeconds = 0.25f;
    float removeBehindZ = -6.0f;  // world depth where it is gone from view

    void Start() override;
    void Update() override;

  private:
    void SetAlpha(float alpha);
    float age_ = 0.0f;
};

}  // namespace mazeballs
