/*
 * Switches between the mode screen and play by showing one panel, hiding the other and enabling or
 * disabling the controller. A choice is stored and starts play in the loaded scene, while the
 * game-over buttons set a static flag and restart.
 */
#include "game/minigames/mazeballs/ModeMenu.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/minigames/mazeballs/GameController1.h"

namespace mazeballs {

ENG_STATIC_RESET(MazeBallsModeMenu) {
    ModeMenu::playAtOnce = false;
}

ModeMenu::ModeMenu() {
    Expose("ChooseMaze", &ModeMenu::ChooseMaze);
    Expose("ChooseBalls", &ModeMenu::ChooseBalls);
    Expose("Again", &ModeMenu::Again);
    Expose("Modes", &ModeMenu::Modes);
}

void ModeMenu::Choose(std::int32_t mode) {
    // StartGame hides the mode panel, so a second press finds `choosing()` false and cannot start
    // the game twice.
    if (MiniGamePause::IsPaused() || !choosing()) return;
    // Stored so that "Again", which sets no mode itself, finds the same one after the reload.
    Preferences::SetInt(PrefsKeys::GameMode, mode);
    StartGame();
}

void ModeMenu::ShowModes() {
    if (menuPanel) menuPanel->SetActive(true);
    if (hud) hud->SetActive(false);
    if (game)
        if (auto* controller = game->GetComponent<GameController1>()) controller->SetEnabled(false);
}

void ModeMenu::StartGame() {
    if (menuPanel) menuPanel->SetActive(false);
    if (hud) hud->SetActive(true);
    if (game)
        if (auto* controller = game->GetComponent<GameController1>()) controller->SetEnabled(true);
    if (scene().building()) return;  // straight into play: no fanfare while the scene loads
    if (auto* audio = gameObject().GetComponent<eng::AudioSource>(); audio && startSfx)
        audio->PlayOneShot(startSfx);
}

void ModeMenu::Again() {
    if (MiniGamePause::IsPaused()) return;
    // Set before the restart, because the builder reads it.
    playAtOnce = true;
    minigame::Restart(engine());
}

void ModeMenu::Modes() {
    if (MiniGamePause::IsPaused()) return;
    playAtOnce = false;
    minigame::Restart(engine());
}

}  // namespace mazeballs
