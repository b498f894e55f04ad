/*
 * Turns the hand clockwise by speed times the frame's time; fmod keeps the angle between -360 and
 * 0.
 */
#include "game/minigames/clocklevels/ClockHome.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace clocklevels {

void ClockHome::Update() {
    angle_ = std::fmod(angle_ - speed * static_cast<float>(time().deltaTime()), 360.0f);
    transform().SetLocalEulerAngles({0.0f, 0.0f, angle_});
}

}  // namespace clocklevels
