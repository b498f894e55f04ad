/*
 * Advances the wheel's angle by speed times direction on each fixed step while the game state is
 * Playing, and writes it to the object's local z rotation.
 */
#include "game/minigames/colourcircle/Spin.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/minigames/colourcircle/GameManager.h"

namespace colourcircle {

void Spin::FixedUpdate() {
    if (GameManager::CurrentState() != GameManager::GameState::Playing) return;
    const float degrees = speed * direction * static_cast<float>(time().fixedDeltaTime());
    SetAngle(angle_ + degrees);
}

void Spin::SetAngle(float degrees) {
    // fmod keeps the sign, hence the added turn: -10 becomes 350, and 370 becomes 10.
    angle_ = std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
    transform().SetLocalEulerAngles({0.0f, 0.0f, angle_});
}

}  // namespace colourcircle
