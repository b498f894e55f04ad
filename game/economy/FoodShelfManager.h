#pragma once
#include "game/core/GameManager.h"

// The supermarket shelves.
class FoodShelfManager : public GameManager<FoodShelfManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // Empties the supermarket cart (asked by the kitchen when the supermarket is left). The cart
    // is not built yet; the request is counted.
    void DestroyFoodFromCart() { ++cartsEmptied_; }
    int cartsEmptied() const { return cartsEmptied_; }

  private:
    int cartsEmptied_ = 0;
};
