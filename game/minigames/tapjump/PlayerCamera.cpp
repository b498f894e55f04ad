/*
 * Places the camera once per physics step from the ball's height, in a way chosen by the player
 * state shared by the whole game.
 */
#include "game/minigames/tapjump/PlayerCamera.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/minigames/tapjump/playerController.h"

namespace tapjump {

void PlayerCamera::Awake() {
    thisTrans = &transform();
    if (!playerTransform) playerTransform = scene().FindWithTag("Player");
}

void PlayerCamera::FixedUpdate() {
    if (!playerTransform) return;
    const float ball = playerTransform->transform.GetPosition().y;
    using State = playerController::playerStates;
    switch (playerController::currentState) {
        case State::alive:
            // Both values move together: from 0, a ball at 2.1 sets the aim to 2.1, and the next
            // change needs more than 4.1.
            if (ball - lastPlayerPosition > 2.0f) targetToReach = lastPlayerPosition = ball;
            // The glide below serves both states; idle skips just the raising of the aim.
            [[fallthrough]];
        case State::idle: {
            const float y = thisTrans->GetPosition().y;
            thisTrans->SetPosition({0.0f, y + (targetToReach - y) * lerpSpeed, -10.0f});
            break;
        }
        case State::dead:
            thisTrans->SetPosition({0.0f, std::max(ball, 1.0f), -10.0f});
            break;
    }
}

}  // namespace tapjump
