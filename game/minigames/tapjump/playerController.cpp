/*
 * Turns taps into upward pushes and contacts into game events. Update reads the input and pushes
 * the body while the static currentState is neither idle nor dead; the physics callbacks raise
 * PlayerDead or IncreaseScore for whoever listens. A tap does not leave idle by itself, so the
 * state has to change before the ball responds.
 */
#include "game/minigames/tapjump/playerController.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/minigames/tapjump/SoundController.h"

namespace tapjump {

// The state and the listeners are static and outlive any one ball, so both are cleared here.
ENG_STATIC_RESET(TapJumpPlayer) {
    playerController::currentState = playerController::playerStates::idle;
    playerController::IncreaseScore.Clear();
    playerController::PlayerDead.Clear();
}

void playerController::Awake() {
    thisTrans = &transform();
    body_ = gameObject().GetComponent<eng::Rigidbody2D>();
}

void playerController::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    const bool tapped = input && input->GetMouseButtonDown(0) && !MiniGamePause::IsPaused();
    if (tapped && currentState != playerStates::idle && currentState != playerStates::dead) {
        // With the default force of 3 this is 300 straight up.
        if (body_) body_->AddForce({0.0f, playerUpwardsForce * 100.0f});
        if (auto* tweens = engine().GetSubsystem<eng::Tweens>(); tweens && look)
            tweens->PunchScale(*look, {0.06f, 0.06f, 0.0f}, 1.7).SetEase(eng::Ease::Linear);
        currentState = playerStates::alive;
        ++pushes;
        if (SoundController::Static) SoundController::Static->PlayBallUp();
    }
    // Physics may push the body sideways; x and z go back to 0 while y stays as the simulation
    // left it.
    const glm::vec3 at = thisTrans->GetPosition();
    if (at.x != 0.0f || at.z != 0.0f) thisTrans->SetPosition({0.0f, at.y, 0.0f});
}

void playerController::OnCollisionEnter2D(const eng::Collision& collision) {
    if (!collision.other || !collision.other->CompareTag("Enemy")) return;
    // Touching a second bar after the first must not raise PlayerDead again.
    if (currentState == playerStates::dead) return;
    // Set before the event, so a listener that reads currentState already finds dead.
    currentState = playerStates::dead;
    if (auto* tweens = engine().GetSubsystem<eng::Tweens>(); tweens && look)
        tweens->PunchPosition(*look, {0.4f, 0.0f, 0.0f}, 0.6).SetEase(eng::Ease::InOutBounce);
    PlayerDead.Raise();
    if (SoundController::Static) SoundController::Static->PlayGameOver();
}

void playerController::OnTriggerEnter2D(const eng::Collision& collision) {
    eng::GameObject* other = collision.other;
    // Any name containing "Score" counts, at any position; "USED" does not contain it.
    if (!other || other->name.find("Score") == std::string::npos) return;
    // Renamed so that the same trigger never scores again.
    other->name = "USED";
    IncreaseScore.Raise();
}

const char* ToString(playerController::playerStates state) {
    switch (state) {
        case playerController::playerStates::idle:
            return "idle";
        case playerController::playerStates::alive:
            return "alive";
        case playerController::playerStates::dead:
            return "dead";
    }
    return "idle";
}

}  // namespace tapjump
