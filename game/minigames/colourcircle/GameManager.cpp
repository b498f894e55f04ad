/*
 * Keeps one game's state, count and clock, and stores the record when the game ends. Play starts
 * the clock, and GameOver or GameSuccess sets the final state, checks the record and then opens
 * the end panel. Other classes go through static accessors over the current instance, which fall
 * back to Menu and 0 when there is none.
 */
#include "game/minigames/colourcircle/GameManager.h"

#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/colourcircle/MainMenu.h"
#include "game/minigames/colourcircle/SoundManager.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace colourcircle {

ENG_STATIC_RESET(ColourCircleGameManager) {
    GameManager::instance = nullptr;
}

GameManager::GameManager() {
    Expose("Play", &GameManager::Play);
    Expose("CloseGame", &GameManager::CloseGame);
}

void GameManager::Awake() {
    instance = this;
    // Taken before any tap lowers the count, so the difference between the two is the score.
    countDownStart = countDownFrom;
}

void GameManager::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a newer manager that has already
    // registered itself stays in place.
    if (instance == this) instance = nullptr;
}

GameManager::GameState GameManager::CurrentState() {
    return instance ? instance->state : GameState::Menu;
}
void GameManager::SetCurrentState(GameState value) {
    if (instance) instance->state = value;
}
std::int32_t GameManager::CountDown() {
    return instance ? instance->countDownFrom : 0;
}
void GameManager::SetCountDown(std::int32_t value) {
    if (instance) instance->countDownFrom = value;
}
std::int32_t GameManager::Best() {
    return Preferences::GetInt(PrefsKeys::best, PrefsKeys::bestDefault);
}
void GameManager::SetBest(std::int32_t value) {
    Preferences::SetInt(PrefsKeys::best, value);
}
std::int32_t GameManager::TimeAtBest() {
    return Preferences::GetInt(PrefsKeys::time, 0);
}
void GameManager::SetTimeAtBest(std::int32_t value) {
    Preferences::SetInt(PrefsKeys::time, value);
}

void GameManager::Play() {
    state = GameState::Playing;
    timeStart = static_cast<float>(time().time);
}

void GameManager::GameOver() {
    state = GameState::Fail;
    // Comes before the panel is shown, as the panel's line prints the best count.
    CheckRecord();
    if (MainMenu::instance) MainMenu::instance->ShowGameOver();
}

void GameManager::GameSuccess() {
    state = GameState::Success;
    CheckRecord();
    if (MainMenu::instance) MainMenu::instance->ShowGameOver();
    SoundManager::PlaySfx(soundSuccess);
}

// A lower count is better and wins over time: with a best of 40, ending on 37 stores 37 and its
// time, however long it took. Time decides only a tie. HasKey is needed there because an unset
// time reads as 0, which no elapsed time could beat.
void GameManager::CheckRecord() {
    timeEnd = static_cast<float>(time().time);
    // Whole seconds, cut and not rounded: 12.3 to 75.9 is 63.6, stored as 63.
    const auto elapsed = static_cast<std::int32_t>(std::trunc(timeEnd - timeStart));
    if (countDownFrom < Best()) {
        SetBest(countDownFrom);
        SetTimeAtBest(elapsed);
    } else if (countDownFrom == Best() &&
               (!Preferences::HasKey(PrefsKeys::time) || elapsed < TimeAtBest())) {
        SetTimeAtBest(elapsed);
    }
}

void GameManager::CloseGame() {
    minigame::LoadStart(engine());
}

const char* ToString(GameManager::GameState state) {
    switch (state) {
        case GameManager::GameState::Menu:
            return "Menu";
        case GameManager::GameState::Playing:
            return "Playing";
        case GameManager::GameState::Success:
            return "Success";
        case GameManager::GameState::Fail:
            return "Fail";
    }
    return "Menu";
}

}  // namespace colourcircle
