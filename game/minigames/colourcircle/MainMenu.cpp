/*
 * Passes button presses on to the game or the scene loader and shows the game's progress and
 * result. It keeps no count of its own: texts are rebuilt from GameManager and Picker at each
 * call, so those have to be up to date first.
 */
#include "game/minigames/colourcircle/MainMenu.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Text.h"
#include "game/minigames/colourcircle/GameManager.h"
#include "game/minigames/colourcircle/Picker.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace colourcircle {

ENG_STATIC_RESET(ColourCircleMainMenu) {
    MainMenu::instance = nullptr;
}

MainMenu::MainMenu() {
    Expose("Play", &MainMenu::Play);
    Expose("Restart", &MainMenu::Restart);
    Expose("CloseGame", &MainMenu::CloseGame);
}

void MainMenu::Awake() {
    instance = this;
    if (countDownTxt) countDownAnim = countDownTxt->gameObject().GetComponent<eng::Animator>();
    if (UI) UI->SetActive(true);
    // The end panel stays hidden until ShowGameOver.
    if (GameOver) GameOver->SetActive(false);
}

void MainMenu::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MainMenu::Play() {
    if (GameManager::instance) GameManager::instance->Play();
    if (UI) UI->SetActive(false);
}

void MainMenu::Restart() {
    minigame::Restart(engine());
}

void MainMenu::CloseGame() {
    minigame::LoadHome(engine());
}

// Called after the count has changed, since it prints the current value. The colour is the one to
// tap next, or the last one tapped when the count reaches 0.
void MainMenu::CorrectPick(eng::Color color) {
    if (countDownTxt) {
        countDownTxt->text = std::to_string(GameManager::CountDown());
        countDownTxt->color = color;
    }
    if (countDownAnim) countDownAnim->SetTrigger("Correct");
}

// Serves wins and losses alike. The state tells them apart, so it has to be set before this call.
// A loss might read "12 left   best 9   coins 40".
void MainMenu::ShowGameOver() {
    if (GameOver) GameOver->SetActive(true);
    const bool won = GameManager::CurrentState() == GameManager::GameState::Success;
    if (resultTitle) resultTitle->text = won ? "You did it!" : "Game over";
    if (resultLine)
        resultLine->text = std::to_string(GameManager::CountDown()) + " left   best " +
                           std::to_string(GameManager::Best()) + "   coins " +
                           std::to_string(Picker::CoinsNumber);
}

}  // namespace colourcircle
