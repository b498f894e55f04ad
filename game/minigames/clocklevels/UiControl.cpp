/*
 * Switches between the clock game's screens and stores the unlocked level, best score and coins.
 * Start loads the saved values and opens the level list; PlayLevel and ShowSuvival lead from there
 * into a round by hiding the other screens, enabling the level control and letting it set up the
 * clocks. A win loads the next level after a pause, while a loss opens a panel whose buttons
 * retry, continue or begin again. LoaHome is the common way back and stops whatever is still
 * running.
 */
#include "game/minigames/clocklevels/UiControl.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/clocklevels/ClockControl.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelControl.h"
#include "game/minigames/clocklevels/LevelGenerator.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/LevelUi.h"
#include "game/minigames/clocklevels/Pont.h"
#include "game/minigames/clocklevels/SoundManager1.h"
#include "game/minigames/clocklevels/SpawmPoint.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace clocklevels {
namespace {

void Show(const eng::ObjectRef& o, bool on) {
    if (o) o->SetActive(on);
}

// The first image among the object's children (the tinted part of a button).
eng::Image* FirstChildImage(const eng::ObjectRef& o) {
    if (!o) return nullptr;
    for (eng::GameObject* child : o->children())
        if (auto* image = child->GetComponent<eng::Image>()) return image;
    return nullptr;
}

std::string Tenths(float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    return text;
}

}  // namespace

ENG_STATIC_RESET(ClockUiControl) {
    UiControl::CoinsNumber = 0;
}

void UiControl::AddCoin() {
    ++CoinsNumber;
    // Stored with every coin, so that Start finds the count again when the scene is restarted.
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
}

UiControl::UiControl() {
    Expose("ButtonLevel", &UiControl::ButtonLevel);
    Expose("StartSuvival", &UiControl::StartSuvival);
    Expose("NextButton", &UiControl::NextButton);
    Expose("ResetButton", &UiControl::ResetButton);
    Expose("ResetStarButton", &UiControl::ResetStarButton);
    Expose("RestartSave", &UiControl::RestartSave);
    Expose("LoaHome", &UiControl::LoaHome);
    Expose("BacokToMeni", &UiControl::BacokToMeni);
}

void UiControl::Start() {
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    if (!gameData) return;
    // The larger value wins, so an old save cannot take back levels the data already has open.
    gameData->levelUnlock = std::max(gameData->levelUnlock,
                                     Preferences::GetInt(kLevelUnlockKey, gameData->levelUnlock));
    // One more than the level count is allowed: 31 means that all 30 levels are won.
    gameData->levelUnlock = std::clamp(gameData->levelUnlock, 1, kLevelCount + 1);
    gameData->currenLevel = gameData->levelUnlock;
    if (Preferences::HasKey(PrefsKeys::HighScore))
        gameData->highScore = Preferences::GetInt(PrefsKeys::HighScore, 0);
    // The coins of this visit so far (a restart of the scene keeps them).
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, CoinsNumber);
    // Comes last because the list shows the values loaded above.
    LoaHome();
}

void UiControl::TintScreens() {
    if (!gameData) return;
    const eng::Color colour = gameData->LevelColour();
    // The level colour goes to the camera's background; this image turns white but keeps its own
    // alpha.
    if (backGround) backGround->color = eng::Color{1, 1, 1, backGround->color.a};
    if (eng::Camera* camera = eng::Camera::Main(scene())) camera->backgroundColor = colour;
    if (eng::Image* image = FirstChildImage(uiData.LevelMenu)) image->color = colour;
}

void UiControl::ShowCoins() {
    const std::string text = std::to_string(CoinsNumber);
    // The score rises with every arrival too (survival has no level start to show it at).
    if (uiData.Score && control) uiData.Score->text = std::to_string(control->score);
    if (CoinsCounter) CoinsCounter->text = text;
    if (CoinsText) CoinsText->text = text;
    if (uiData.StarsText && gameData) uiData.StarsText->text = std::to_string(gameData->star);
}

// Leaves the time and score labels and the level control as they are; ShowGamePlay switches those.
void UiControl::HideAll() {
    Show(uiData.LevelMenu, false);
    Show(uiData.Gameover, false);
    Show(uiData.PlayScreen, false);
    Show(uiData.SuvivalScreen, false);
    Show(uiData.EndScreen, false);
    Show(uiData.homeClock, false);
}

void UiControl::ShowTime(float seconds) {
    ShowTime(Tenths(seconds));
}

void UiControl::ShowTime(const std::string& text) {
    if (uiData.TimeGame) uiData.TimeGame->text = text;
}

void UiControl::ShowGamePlay(bool on) {
    Show(uiData.PlayScreen, on);
    if (uiData.TimeGame) uiData.TimeGame->gameObject().SetActive(on);
    if (uiData.Score) uiData.Score->gameObject().SetActive(on);
    if (control) control->SetEnabled(on);
    if (!on || !control) return;
    if (uiData.Score) uiData.Score->text = std::to_string(control->score);
    ShowCoins();
}

void UiControl::ShowGameOver(bool on) {
    Show(uiData.Gameover, on);
    if (!on || !control || !gameData) return;
    state_ = ScreenState::GameOver;
    // Only a strictly higher score is stored. On an equal or lower one the restart button's image
    // takes the level colour instead.
    if (control->score > gameData->highScore) {
        gameData->highScore = control->score;
        Preferences::SetInt(PrefsKeys::HighScore, gameData->highScore);
        Preferences::Save();
    } else if (eng::Image* image = FirstChildImage(uiData.imaRestart1)) {
        image->color = gameData->LevelColour();
    }
    if (uiData.ScoreOver) uiData.ScoreOver->text = std::to_string(control->score);
    if (uiData.BestOver)
        uiData.BestOver->text = "BEST SCORE:" + std::to_string(gameData->highScore);
    // Survival says "Game over" whatever timeGame holds, since its rounds are not lost to the
    // clock.
    if (uiData.OverTitle)
        uiData.OverTitle->text =
            control->timeGame <= 0.0f && !control->suvival ? "Time is up!" : "Game over";
    // Level play offers the retries; survival offers another round.
    Show(uiData.LevelButtons, !control->suvival);
    Show(uiData.SuvivalButtons, control->suvival);
    if (uiData.RetryText)
        uiData.RetryText->text = "Retry: " + std::to_string(control->restartStar) + " stars";
    // "Continue" needs time left on the clock.
    Show(uiData.ContinueButton, control->timeGame > 0.0f);
    ShowCoins();
    if (soungMana) soungMana->PlayAudio(gameData->gameoverClup);
}

void UiControl::WinGame() {
    if (!control || !gameData) return;
    // The control is switched off before anything else, so the round does not run on during the
    // pause before the next level.
    control->SetEnabled(false);
    state_ = ScreenState::Won;
    if (addStarText) addStarText->text = "+" + std::to_string(control->star);
    if (addStar) addStar->SetTrigger("setstar");
    if (soungMana) soungMana->PlayAudio(gameData->winClip);
    if (particleWin) {
        if (control->currenClock)
            particleWin->transform().localPosition =
                control->currenClock->transform().GetPosition();
        // Particles left over from an earlier win would otherwise mix with the new burst.
        particleWin->Clear();
        particleWin->Play();
    }
    // Winning the highest unlocked level unlocks the next one, for good.
    if (!control->suvival && control->Level == gameData->levelUnlock &&
        gameData->levelUnlock <= kLevelCount) {
        // With levelUnlock at 5, winning level 5 stores 6, while winning level 3 again changes
        // nothing. Winning level 30 stores 31, and the limit in the condition stops it there.
        ++gameData->levelUnlock;
        Preferences::SetInt(kLevelUnlockKey, gameData->levelUnlock);
        Preferences::Save();
    }
    // Moves on after replays too: winning level 3 again leads to level 4. After level 30 it
    // becomes 31, which LoadNextAfterWin takes as the sign for the end screen.
    ++gameData->currenLevel;
    ShowCoins();
    StartSequence("LoadNextAfterWin", LoadNextAfterWin());
}

eng::Sequence UiControl::LoadNextAfterWin() {
    // Leaves time for the star label and the particles. Going home during this second cancels the
    // load through StopAllSequences.
    co_await eng::WaitSeconds(1.0);
    if (gameData && gameData->currenLevel > kLevelCount)
        ShowEnd();
    else
        LoadGamePlay();
}

void UiControl::LoadGamePlay() {
    if (!control) return;
    HideAll();
    // The control is enabled before LoadScene is tried; if that fails, LoaHome switches it off
    // again and replaces the play screen with the list.
    ShowGamePlay(true);
    if (uiData.TimeCaption) uiData.TimeCaption->text = "time";
    if (!control->LoadScene()) {
        // That level's file is missing or broken (logged when it was read): back to the list.
        LoaHome();
        return;
    }
    state_ = ScreenState::Playing;
    ShowTime(control->timeGame);
    if (uiData.LevelLabel) uiData.LevelLabel->text = "Level " + std::to_string(control->Level);
    TintScreens();
}

void UiControl::ShowEnd() {
    HideAll();
    if (control) {
        // HideAll only covers the screens, so the control and the clocks on the field have to be
        // switched off separately.
        control->SetEnabled(false);
        for (ClockControl* c : control->Clocks())
            c->gameObject().SetActive(false);
    }
    if (particleWin) particleWin->Stop(true);
    Show(uiData.EndScreen, true);
    state_ = ScreenState::End;
    ShowCoins();
}

void UiControl::ButtonLevel() {
    PlayLevel(1);
}

void UiControl::PlayLevel(std::int32_t level) {
    // Tested before anything is hidden, so a refused level leaves the list on show. Only the file
    // and the time limit are looked at here; the order of unlocking is kept by the disabled
    // buttons of LevelUi.
    if (!gameData || !LevelLibrary::Get().Playable(level)) return;
    HideAll();
    gameData->currenLevel = level;
    LoadGamePlay();
}

void UiControl::NextButton() {
    // Hidden only for the moment: LoadGamePlay shows the time again through ShowGamePlay.
    if (uiData.TimeGame) uiData.TimeGame->gameObject().SetActive(false);
    if (particleWin) particleWin->Stop(true);
    LoadGamePlay();
}

// Begins again at level 1 with no score and the retry price back at 5. The unlocked level and the
// best score are left alone.
void UiControl::ResetButton() {
    if (!control || !gameData) return;
    control->score = 0;
    control->Level = 1;
    gameData->currenLevel = 1;
    control->restartStar = 5;
    Show(uiData.Gameover, false);
    if (particleWin) particleWin->Stop(true);
    LoadGamePlay();
}

void UiControl::ResetStarButton() {
    if (!control || !gameData) return;
    gameData->star -= control->restartStar;
    // The price doubles with each retry: after 5 come 10 and 20. The old price has to be taken off
    // before this line.
    control->restartStar *= 2;
    Show(uiData.Gameover, false);
    ShowGamePlay(true);
    if (particleWin) particleWin->Stop(true);
    control->RestartLevel();
    state_ = ScreenState::Playing;
    // Read after RestartLevel, so the label shows the time the restarted level begins with.
    ShowTime(control->timeGame);
    ShowCoins();
}

// Goes on with the same round instead of loading it anew, so both kinds of play pass through here
// and the state must follow suvival.
void UiControl::RestartSave() {
    if (!control) return;
    Show(uiData.Gameover, false);
    ShowGamePlay(true);
    control->Continue();
    state_ = control->suvival ? ScreenState::Suvival : ScreenState::Playing;
    // In survival this label holds the best score, which the time must not overwrite.
    if (!control->suvival) ShowTime(control->timeGame);
}

void UiControl::LoaHome() {
    if (control) {
        control->SetEnabled(false);
        control->StopTimer();
        if (control->point) control->point->gameObject().SetActive(false);
        for (ClockControl* c : control->Clocks())
            c->gameObject().SetActive(false);
    }
    // A win may still have LoadNextAfterWin waiting; left running, it would open a level on top of
    // the list.
    StopAllSequences();
    if (particleWin) particleWin->Stop(true);
    HideAll();
    Show(uiData.LevelMenu, true);
    Show(uiData.homeClock, true);
    if (uiData.MenuBest && gameData)
        uiData.MenuBest->text = "Best: " + std::to_string(gameData->highScore);
    state_ = ScreenState::LevelList;
    TintScreens();
    // The buttons refresh themselves only when enabled, which may have been before Start loaded
    // levelUnlock or before a win raised it, so they are refreshed by hand. The same holds for the
    // chapter locks below.
    for (LevelUi* button : scene().FindComponents<LevelUi>(true))
        button->Refresh();
    for (ChapterControl* chapter : scene().FindComponents<ChapterControl>(true))
        chapter->Refresh();
    if (auto* scroll = scene().FindComponent<ScrollViewControl>(true)) scroll->OpenAtLevel();
    ShowCoins();
}

void UiControl::BacokToMeni() {
    minigame::LoadHome(engine());
}

void UiControl::ShowSuvival(bool on) {
    // Switching off is not handled here: a call with false does nothing, and LoaHome closes the
    // survival screen.
    if (!on || !control || !gameData) return;
    HideAll();
    ShowGamePlay(true);
    Show(uiData.SuvivalScreen, true);
    if (particleWin) particleWin->Stop(true);
    control->StartSuvival();
    state_ = ScreenState::Suvival;
    if (uiData.TimeCaption) uiData.TimeCaption->text = "best";
    // Survival has no time limit to show, so the time label carries the best score under the
    // caption "best".
    ShowTime(std::to_string(gameData->highScore));
    // ShowGamePlay filled this label before StartSuvival ran, so it could still show the last
    // round's score.
    if (uiData.Score) uiData.Score->text = "0";
    if (uiData.LevelLabel) uiData.LevelLabel->text = "Survival";
}

void UiControl::RandomSuvival(ClockControl& clock) {
    if (!control || !control->spawmPoint) return;
    eng::SeededRandom& random = control->random();
    const float d = control->spawmPoint->deltaCenter;
    const float r = random.Range(-d, d);
    // One draw serves both axes, so the clock shifts along the diagonal: with deltaCenter 0.1, by
    // at most 0.1 each way. The shift is added to the present position, so the clock must be put
    // on its cell first or the shifts add up.
    clock.transform().localPosition += glm::vec3(r, r, 0.0f);
    const float q = random.Range(clock.randomScale.x, clock.randomScale.y);
    // Scaled from scaleBegin and not from the present size, so repeated calls do not shrink or
    // grow the clock step by step.
    clock.transform().localScale = {q * clock.scaleBegin.x, q * clock.scaleBegin.y,
                                    clock.scaleBegin.z};
    clock.Restart(random);
    if (clock.clockData && gameData) {
        clock.clockData->SetIdle();
        if (clock.clockData->clock) clock.clockData->clock->color = gameData->Clock;
        const eng::Camera* camera = eng::Camera::Main(scene());
        // The details take the background's colour, which TintScreens may have set, so they match
        // what is behind the clock.
        clock.clockData->TintDetails(camera ? camera->backgroundColor : gameData->LevelColour());
    }
}

}  // namespace clocklevels
