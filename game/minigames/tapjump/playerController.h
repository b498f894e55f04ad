#pragma once
// The ball of tap and jump: each tap pushes it upward against gravity while the game is on; it
// stays on the vertical line x = 0; a bar (tagged "Enemy") ends the game and a score trigger
// scores once.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/minigames/tapjump/GameEvent.h"

namespace eng {
class Rigidbody2D;
class Transform;
}  // namespace eng

namespace tapjump {

class playerController : public eng::Component<playerController> {
  public:
    enum class playerStates : std::int32_t { idle = 0, alive = 1, dead = 2 };

    eng::Transform* thisTrans = nullptr;
    float playerUpwardsForce = 3.0f;  // times 100, as a force over one physics step
    // The ball's picture (a child): the punches shake the look, never the body and its collider.
    eng::ObjectRef look;

    static inline playerStates currentState = playerStates::idle;
    static inline GameEvent IncreaseScore;
    static inline GameEvent PlayerDead;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const eng::Collision& collision) override;
    void OnTriggerEnter2D(const eng::Collision& collision) override;

    // The number of taps that pushed the ball (for the dump).
    std::int32_t pushes = 0;

  private:
    eng::Rigidbody2D* body_ = nullptr;
};

const char* ToString(playerController::playerStates state);

}  // namespace tapjump
