#pragma once
// The pet's dirt level, 100 when clean: it falls one point every DecSpeed seconds down to 0, also
// while the game is closed, and is held at 100 while the shower's water falls on the pet. Stored
// under "StrokaLevel1" every frame (the store flushes it with the rest of the game), with the
// moment it was last counted under "StrokaLevel1Time" when the game is left.
#include <cstdint>

#include "engine/core/Behaviour.h"

class Stroksi : public eng::Component<Stroksi> {
  public:
    // 864 s a point: a clean pet is dirty (below 40) in about fourteen hours and at 0 after a day.
    float DecSpeed = 864.0f;
    int level = 100;

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

  private:
    std::int64_t Now() const;
    // Takes the points of the time since the stamp that was stored when the game was left.
    void CountTimeAway();
    void StampLeaving();
    float sinceStep_ = 0.0f;
    bool left_ = false;  // a leave was stamped and its time away is not counted yet
};
