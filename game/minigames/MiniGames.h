#pragma once
// The mini-game console "Konzola2d" of the home scene: a tap on it (or the side icon's button
// sequence) opens the panel of launchers when the pet may play; the panel's state is saved
// under "OpenMini", so that it is shown again when the player comes back from a mini-game.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class AudioSource;
}

class MiniGames : public eng::Component<MiniGames> {
  public:
    // 1 while the panel is open, 0 when closed (saved under "OpenMini").
    static inline std::int32_t OpenMini = 0;
    // The panel is open (not saved): the pet's voice is silent and the back key closes it.
    static inline bool OpenMiniPanel = false;

    // Scene values.
    eng::ObjectRef MiniGamesPanel;      // the panel with the launchers
    eng::ObjectRef HudCanvas;           // shown again when the panel closes
    eng::AudioSource* Macka = nullptr;  // silenced while the panel is restored at start
    eng::ObjectRef SleepPotion;         // the sleepy hint

    MiniGames();

    void Awake() override;
    // The console itself: a tap opens the panel at once when the guard holds.
    void OnPointerDown() override;

    // The side icon's button: starts WaithMini(0.5).
    void OpenMiniButton();
    // Closes the panel (its close button and the home back key).
    void Close();
    // The button sequence: hint at once when too sleepy, wait, test again and open.
    eng::Sequence WaithMini(float Time);
    // Shows the sleepy hint for `Time` seconds.
    eng::Sequence DestroySleep(float Time);

    // Arrangement and wardrobe closed, no guitar show, the pet awake, no pause, sleep above 10.
    static bool GuardHolds();
    // The pet's sleep meter (100 when there is no home scene).
    static float SleepValue();

  private:
    void OpenPanel(bool hideBanner);
    void MovePet(bool toPause);
};
