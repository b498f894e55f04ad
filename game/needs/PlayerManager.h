#pragma once
#include "game/core/GameManager.h"

// The player state: the meters, the awake flag and the time passed while the game was closed.
class PlayerManager : public GameManager<PlayerManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // The pet is awake. Starts false each time the home scene is entered.
    bool isAwake = false;
};
