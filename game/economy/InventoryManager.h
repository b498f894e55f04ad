#pragma once
#include "game/core/GameManager.h"

// The food inventory and the fridge shelf.
class InventoryManager : public GameManager<InventoryManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }
};
