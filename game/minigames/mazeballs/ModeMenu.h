#pragma once
// The screens around a game of maze balls: the mode screen, where the player picks the maze
// ("GameMode" 0) or the enemy balls (1) and the game starts; and the buttons of the game-over
// panel: the same mode again, or back to the mode screen. Both reload the scene, so each game
// starts clean; the coins of the visit carry over through "CircleCoins".
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace mazeballs {

class ModeMenu : public eng::Component<ModeMenu> {
  public:
    eng::ObjectRef menuPanel;  // the mode screen
    eng::ObjectRef game;       // the object of the GameController1 (disabled until chosen)
    eng::ObjectRef hud;        // what shows only while playing (level, coins)
    eng::ClipPtr startSfx;

    // The next build of the scene goes straight into play, in the stored mode.
    static inline bool playAtOnce = false;

    ModeMenu();

    void ChooseMaze() { Choose(0); }
    void ChooseBalls() { Choose(1); }
    void Choose(std::int32_t mode);
    // Game-over panel: the same mode at once / the mode screen.
    void Again();
    void Modes();

    // Shows the mode screen, or starts a game at once (the builder's choice).
    void ShowModes();
    void StartGame();
    bool choosing() const { return menuPanel && menuPanel->activeSelf(); }
};

}  // namespace mazeballs
