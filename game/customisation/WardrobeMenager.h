#pragma once
#include "game/core/GameManager.h"

// Wardrobe mode: dressing the pet.
class WardrobeMenager : public GameManager<WardrobeMenager> {
  public:
    void Startup() override { setStatus(ManagerStatus::Started); }

    // The wardrobe mode is on.
    bool isActiveWarderobe = false;
    // Turns the wardrobe mode on or off.
    void WardrobeMode(bool on) { isActiveWarderobe = on; }
};
