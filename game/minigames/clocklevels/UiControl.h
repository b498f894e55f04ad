#pragma once
// The clock game's screens: the level list, the play display (time and score), the game-over
// card, the win label and the end card after the last level, and every button that moves
// between them.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"

namespace eng {
class Animator;
class Image;
class ParticleEmitter;
class PictureRenderer;
class Text;
}  // namespace eng

namespace clocklevels {

class ClockControl;
class LevelControl;
class SoundManager1;
struct GameManagerData;

struct UiDataBase {
    eng::ObjectRef LevelMenu;       // the level list
    eng::ObjectRef Gameover;        // the game-over card
    eng::Text* TimeGame = nullptr;  // time left, or the best score in survival
    eng::Text* Score = nullptr;
    eng::ObjectRef imaRestart1;      // the retry button; its first image child is tinted
    eng::Text* ScoreOver = nullptr;  // on the game-over card
    eng::Text* BestOver = nullptr;
    // The display's other parts (scene values).
    eng::ObjectRef PlayScreen;      // holds the time and score of a game being played
    eng::ObjectRef SuvivalScreen;   // survival's caption
    eng::ObjectRef EndScreen;       // after the last level
    eng::ObjectRef LevelButtons;    // the game-over buttons of level play
    eng::ObjectRef SuvivalButtons;  // the game-over buttons of survival
    eng::ObjectRef ContinueButton;
    eng::Text* TimeCaption = nullptr;  // "time" or "best"
    eng::Text* StarsText = nullptr;    // the stars collected, on the list and the card
    eng::Text* RetryText = nullptr;    // the retry's price
    eng::Text* OverTitle = nullptr;
    eng::Text* MenuBest = nullptr;    // the best score, on the list
    eng::Text* LevelLabel = nullptr;  // "Level 3", or "Survival"
    eng::ObjectRef homeClock;         // the list's turning clock
};

class UiControl : public eng::Component<UiControl> {
  public:
    enum class ScreenState { LevelList, Playing, Won, GameOver, Suvival, End };

    eng::PictureRenderer* backGround = nullptr;  // its colour tints parts of the screens
    UiDataBase uiData;
    LevelControl* control = nullptr;
    GameManagerData* gameData = nullptr;
    eng::ParticleEmitter* particleWin = nullptr;
    SoundManager1* soungMana = nullptr;
    eng::Animator* addStar = nullptr;  // trigger "setstar"
    eng::Text* addStarText = nullptr;
    eng::Text* CoinsText = nullptr;     // the game-over card's coins
    eng::Text* CoinsCounter = nullptr;  // the display's coin counter

    // The coins of this visit: one an arrival, carried under "CircleCoins".
    static inline std::int32_t CoinsNumber = 0;
    static void AddCoin();

    UiControl();
    void Start() override;

    // Buttons.
    void ButtonLevel();  // play from level 1
    void PlayLevel(std::int32_t level);
    void ShowSuvival(bool on);
    void StartSuvival() { ShowSuvival(true); }
    void NextButton();
    void ResetButton();
    void ResetStarButton();
    void RestartSave();
    void LoaHome();
    void BacokToMeni();

    // Screens.
    void ShowGamePlay(bool on);
    void ShowGameOver(bool on);
    void WinGame();
    void ShowTime(float seconds);
    void ShowTime(const std::string& text);
    // Survival's new place for a clock: jitter, size, hand and its look.
    void RandomSuvival(ClockControl& clock);

    // The coin counters show CoinsNumber (after each arrival).
    void ShowCoins();
    ScreenState state() const { return state_; }
    // The level list's colour and the background follow the level.
    void TintScreens();

  private:
    eng::Sequence LoadNextAfterWin();
    void LoadGamePlay();
    void ShowEnd();
    void HideAll();
    ScreenState state_ = ScreenState::LevelList;
};

}  // namespace clocklevels
