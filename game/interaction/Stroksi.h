#pragma once
// The pet's dirt level, 100 when clean: it falls one point every DecSpeed seconds down to 0, and
// is held at 100 while the shower's water falls on the pet. Stored under "StrokaLevel1" every
// frame (the store flushes it with the rest of the game).
#include "engine/core/Behaviour.h"

class Stroksi : public eng::Component<Stroksi> {
  public:
    // 864 s a point: a clean pet is dirty (below 40) in about fourteen hours of play and at 0
    // after a day.
    float DecSpeed = 864.0f;
    int level = 100;

    void Awake() override;
    void Update() override;

  private:
    float sinceStep_ = 0.0f;
};
