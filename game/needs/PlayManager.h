#pragma once
#include "game/needs/NeedMeter.h"

// The happiness meter. Petting and the gym raise it; every step of it is flushed to disk.
class PlayManager : public eng::ComponentOf<PlayManager, NeedMeter> {
  public:
    // The bonus of the last mini-game scene, read at start and then cleared.
    float addHapienesGame = 0.0f;

    void IncPlayValue();
    void DecPlayValue();

    void Start() override;
    // Tells the pet whether it is bored (parameter "Play").
    void Update() override;

  protected:
    void AfterRiseStep() override;
    void AfterFallStep() override;

  private:
    // Clears the mini-game bonus at once, then lingers half a second.
    eng::Sequence ClearGameBonus();
};
