#pragma once
#include "game/core/GameManager.h"

// The supermarket shelves.
class FoodShelfManager : public GameManager<FoodShelfManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }
};
