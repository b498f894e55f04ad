#pragma once
#include "game/core/GameManager.h"

// Arrangement mode: furnishing the rooms.
class ArrangementManager : public GameManager<ArrangementManager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // The arrangement mode is on.
    bool isActiveArrangment = false;
    // Turns the arrangement mode on or off.
    void ArrangementMode(bool on) { isActiveArrangment = on; }
};
