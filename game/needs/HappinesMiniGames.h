#pragma once
#include "engine/core/Behaviour.h"

// The happiness bonus of a mini-game scene: a quarter point per second of play (counted from the
// start of the application), added to the saved happiness when the scene ends.
class HappinesMiniGames : public eng::Component<HappinesMiniGames> {
  public:
    // The bonus before rounding (its scene value is the base).
    float value = 0.0f;
    // The saved happiness read at start.
    float ValueGlobal = 0.0f;
    // The rounded bonus, shared by every instance.
    static inline float ValueAdd = 0.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;
};
