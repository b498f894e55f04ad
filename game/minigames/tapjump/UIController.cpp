/*
 * Turns button clicks and player events into what the screen shows and into the shared player
 * state. Enabling the controller chooses between the main menu and an immediate run, using a
 * static flag that outlives the scene's reload. During a run, each score event updates the
 * counters and the stored coins; the death event swaps the score for the board and settles the
 * record.
 */
#include "game/minigames/tapjump/UIController.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/tapjump/SoundController.h"
#include "game/minigames/tapjump/playerController.h"

namespace tapjump {

ENG_STATIC_RESET(TapJumpUI) {
    UIController::isRestartPressed = false;
    UIController::CoinsNumber = 0;
}

namespace {
// References that are not set are skipped, so a display with fewer parts still works.
void Show(const eng::ObjectRef& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

UIController::UIController() {
    Expose("OnButtonClicks", &UIController::OnButtonClicks);
}

void UIController::OnEnable() {
    // The count in memory is the fallback, so a missing stored value does not wipe the coins
    // already counted.
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, CoinsNumber);
    scoreToken_ = playerController::IncreaseScore.Subscribe([this] { OnScoreIncrease(); });
    deadToken_ = playerController::PlayerDead.Subscribe([this] { OnPlayerDead(); });
    Show(MainMenuContainer, true);
    Show(ScoreBoard, false);
    Show(hudmenu, false);
    if (isRestartPressed) {
        Show(MainMenuContainer, false);
        // Cleared as soon as it is used, so one press of "Restart" skips the menu for one load.
        isRestartPressed = false;
        readyToPlay = true;
        Show(hudmenu, true);
        playerController::currentState = playerController::playerStates::alive;
    } else {
        playerController::currentState = playerController::playerStates::idle;
    }
    if (scoreTextMesh) scoreTextMesh->text = "0";
    ShowCoins();
}

void UIController::OnDisable() {
    // The events are static and outlive this object, and the handlers capture it; leaving them
    // subscribed would call into a destroyed controller.
    playerController::IncreaseScore.Unsubscribe(scoreToken_);
    playerController::PlayerDead.Unsubscribe(deadToken_);
}

void UIController::OnButtonClicks(const std::string& incomingName) {
    if (SoundController::Static) SoundController::Static->PlayClickSound();
    if (incomingName == "Play") {
        Show(MainMenuContainer, false);
        Show(Tutorial, true);
        readyToPlay = true;
        playerController::currentState = playerController::playerStates::alive;
        Show(hudmenu, true);
        StartSequence("HideTutorial", HideTutorial());
    } else if (incomingName == "Home") {
        minigame::Restart(engine());
    } else if (incomingName == "Restart") {
        // Set before the reload, because OnEnable of the next instance reads it.
        isRestartPressed = true;
        Show(hudmenu, true);
        minigame::Restart(engine());
    } else if (incomingName == "Quit") {
        engine().RequestQuit();
    }
}

eng::Sequence UIController::HideTutorial() {
    co_await eng::WaitSeconds(tutorialSeconds);
    Show(Tutorial, false);
}

void UIController::OnScoreIncrease() {
    ++inGameScore;
    ++CoinsNumber;
    // Stored at each point, so that the next OnEnable reads the full count back.
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
    ShowCoins();
    if (scoreTextMesh) scoreTextMesh->text = std::to_string(inGameScore);
    if (SoundController::Static) SoundController::Static->PlayScoreIncrease();
}

void UIController::OnPlayerDead() {
    ShowCoins();
    Show(hudmenu, false);
    Show(ScoreBoard, true);
    if (finalScoreTextMesh) finalScoreTextMesh->text = "Score : " + std::to_string(inGameScore);
    // An equal score writes nothing: with a record of 7, a 7 leaves it and a 9 replaces it.
    if (Best() < inGameScore) {
        Preferences::SetInt(PrefsKeys::BestScore, inGameScore);
        // Kept at once: a record survives the game being closed on the score board.
        Preferences::Save();
    }
    // Read after the store, so a new record already appears on the board.
    if (BestScoreTextMesh) BestScoreTextMesh->text = "Best : " + std::to_string(Best());
}

std::int32_t UIController::Best() {
    return Preferences::GetInt(PrefsKeys::BestScore, 0);
}

void UIController::ShowCoins() {
    if (CoinsMenu) CoinsMenu->text = std::to_string(CoinsNumber);
}

}  // namespace tapjump
