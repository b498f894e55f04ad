#pragma once
#include "game/core/GameManager.h"

// The coin balance and its displays.
class CoinManager : public GameManager<CoinManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }
};
