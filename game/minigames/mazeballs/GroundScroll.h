#pragma once
// The floor under the lane: rows of strips that roll towards the player at the game's
// `moveSpeed` while a game runs, each row going round to the far end when it passes out of view,
// so the floor shows the speed.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace mazeballs {

class GroundScroll : public eng::Component<GroundScroll> {
  public:
    eng::ObjectRef game;    // the object of the GameController1
    float nearZ = -7.0f;    // a row below this goes round
    float rowDepth = 0.5f;  // of one row
    int rowCount = 40;      // rows from nearZ on

    void Update() override;
};

}  // namespace mazeballs
