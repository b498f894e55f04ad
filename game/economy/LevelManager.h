#pragma once
#include "game/core/GameManager.h"

// Experience and levels.
class LevelManager : public GameManager<LevelManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }
};
