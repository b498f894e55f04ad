#pragma once
#include "engine/core/Behaviour.h"

// The mini-game console panel of the home scene.
class MiniGames : public eng::Component<MiniGames> {
  public:
    // The mini-game panel is open.
    static inline bool OpenMiniPanel = false;

    MiniGames() { Expose("Close", &MiniGames::Close); }
    // Closes the mini-game panel.
    void Close() { OpenMiniPanel = false; }
};
