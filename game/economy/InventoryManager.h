#pragma once
#include "game/core/GameManager.h"

// The food inventory and the fridge shelf.
class InventoryManager : public GameManager<InventoryManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // The kitchen rebuilds the fridge shelf with these three, in this order. The shelf itself is
    // not built yet, so for now there is nothing to hide, delete or show.
    void HideFoodContainers() { ++shelfRebuilds_; }
    void DeleteItems() {}
    void InstantiateItem() {}
    // How many times the shelf was asked to rebuild (read by tests of the kitchen).
    int shelfRebuilds() const { return shelfRebuilds_; }

  private:
    int shelfRebuilds_ = 0;
};
