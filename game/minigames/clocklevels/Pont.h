#pragma once
// The point the player launches: it flies straight from the current clock along that clock's
// hand; the first clock it touches becomes the current one, and leaving the screen ends the game.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"

namespace clocklevels {

class ClockControl;
class LevelControl;
class SoundManager1;

class Pont : public eng::Component<Pont> {
  public:
    float speed = 5.0f;  // units per second
    ClockControl* currenClock = nullptr;
    LevelControl* control = nullptr;
    SoundManager1* soungMana = nullptr;
    glm::vec3 _axis{0.0f, 1.0f, 0.0f};  // flight direction
    glm::vec3 beforClock{0.0f};         // where it was launched

    void OnEnable() override;
    void Update() override;

    // The touch test of a clock's round trigger (also used by the scene's checks).
    bool Touches(const ClockControl& clock) const;
};

}  // namespace clocklevels
