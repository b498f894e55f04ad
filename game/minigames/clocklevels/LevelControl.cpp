/*
 * Runs a round of the clock game. LoadScene or StartSuvival lays out the clock children and Reset
 * picks the current one; InputControl then launches the point, and Arrive makes the clock it
 * reached the current one, until one clock is left or the time runs out. Clock children are reused
 * between levels and switched on or off, so their order among the children ties them to level
 * entries and grid points. The point being switched off is the sign that a launch is allowed, and
 * currenClock is mirrored in the point.
 */
#include "game/minigames/clocklevels/LevelControl.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/store/DataDirectory.h"
#include "game/minigames/clocklevels/ClockControl.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelFile.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/Pont.h"
#include "game/minigames/clocklevels/SoundManager1.h"
#include "game/minigames/clocklevels/SpawmPoint.h"
#include "game/minigames/clocklevels/UiControl.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace clocklevels {

// Puts back the number Awake counts up from, so that the components made afterwards draw the same
// run of seeds again.
ENG_STATIC_RESET(ClockLevelControl) {
    LevelControl::seed = 17;
}

LevelControl::LevelControl() {
    Expose("InputControl", &LevelControl::InputControl);
    Expose("CreatData", &LevelControl::WriteLevelHere);
}

void LevelControl::Awake() {
    // Each component takes the next seed: the first gets 17, the second 18, so their random draws
    // differ but can be repeated.
    random_.Seed(seed++);
}

void LevelControl::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (input && input->GetKeyDown(eng::KeyCode::Space)) InputControl();
}

// The timer sequence ends here, so LoadScene, RestartLevel and Continue enable the component first
// and call StartTimer after it.
void LevelControl::OnDisable() {
    StopAllSequences();
}

// Switched-off children are included, since callers use the index in this list to match clocks
// with level data.
std::vector<ClockControl*> LevelControl::Clocks() const {
    std::vector<ClockControl*> out;
    for (eng::GameObject* child : gameObject().children())
        if (auto* c = child->GetComponent<ClockControl>()) out.push_back(c);
    return out;
}

std::vector<ClockControl*> LevelControl::ActiveClocks() const {
    std::vector<ClockControl*> out;
    for (ClockControl* c : Clocks())
        if (c->gameObject().activeSelf()) out.push_back(c);
    return out;
}

// Adds clocks but never removes one; callers switch off the surplus. With no builder set it adds
// nothing, so fewer than `count` may exist afterwards.
void LevelControl::EnsureClocks(int count) {
    int have = static_cast<int>(Clocks().size());
    while (have < count && clock) {
        eng::GameObject& made = clock(scene(), &gameObject());
        made.transform.localPosition = {0.0f, 0.0f, 0.0f};
        ++have;
    }
}

float LevelControl::TimeLimitOf(int level) const {
    // Levels count from 1 and the list from 0. Without data or an entry the limit is 0.
    if (!gameData || level < 1 || level > static_cast<int>(gameData->timeLevel.size())) return 0;
    return static_cast<float>(gameData->timeLevel[static_cast<std::size_t>(level - 1)]);
}

bool LevelControl::LoadScene() {
    if (!gameData) return false;
    const std::vector<DataObject>* clocks = LevelLibrary::Get().Level(gameData->currenLevel);
    if (!clocks) return false;
    suvival = false;
    Level = gameData->currenLevel;
    // Must be set before Reset, which picks among the first CountClock children.
    CountClock = CountClockConst = static_cast<std::int32_t>(clocks->size());
    EnsureClocks(CountClock);
    const std::vector<ClockControl*> all = Clocks();
    for (std::size_t i = 0; i < all.size(); ++i) {
        ClockControl& c = *all[i];
        if (i >= clocks->size()) {
            // Children left over from a level with more clocks are kept for later use.
            c.gameObject().SetActive(false);
            continue;
        }
        c.gameObject().SetActive(true);
        c.transform().localPosition = (*clocks)[i].position;
        c.transform().localScale = (*clocks)[i].scale;
        c.Restart(random_);
    }
    Reset();
    timeGame = TimeLimitOf(Level);
    SetEnabled(true);
    StartTimer();
    return true;
}

void LevelControl::Reset() {
    const std::vector<ClockControl*> all = Clocks();
    const int count = std::min(CountClock, static_cast<std::int32_t>(all.size()));
    if (count <= 0) return;
    // Next01 of 0.7 with 4 clocks gives 2.8, so index 2. The cap at count - 1 keeps the index in
    // range should the product round up to `count`.
    const int pick =
        std::min(static_cast<int>(random_.Next01() * static_cast<float>(count)), count - 1);
    currenClock = all[static_cast<std::size_t>(pick)];
    if (point) point->currenClock = currenClock;
    currenClock->StartClock();
    // InputControl refuses a tap while the point is active, so this is what makes the first launch
    // possible.
    if (point) point->gameObject().SetActive(false);
}

void LevelControl::InputControl() {
    // An active point is still in flight, so a second tap does nothing until Arrive or a restart
    // switches it off.
    if (!point || point->gameObject().activeSelf() || !isActiveAndEnabled() || !currenClock) return;
    if (MiniGamePause::IsPaused()) return;
    point->gameObject().SetActive(true);
    const glm::vec3 from = currenClock->transform().GetPosition();
    // The point keeps its own z, so its depth does not follow the clock's.
    point->transform().localPosition = {from.x, from.y, point->transform().localPosition.z};
    // The hand's direction and the position are read before the survival branch below, which gives
    // the same clock a new place and hand.
    const glm::vec2 up = currenClock->HandUp();
    point->_axis = {up.x, up.y, 0.0f};
    point->beforClock = from;
    currenClock->gameObject().SetActive(false);
    if (suvival && spawmPoint) {
        // The clock left comes back at once, on a free cell, with a new size and hand.
        const std::vector<ClockControl*> all = Clocks();
        const auto at = std::find(all.begin(), all.end(), currenClock);
        // The clock's place among the children is what GetRandomPoint is told, as StartSuvival
        // puts child i on grid point i.
        const int i = static_cast<int>(at - all.begin());
        currenClock->gameObject().SetActive(true);
        currenClock->transform().localPosition = spawmPoint->GetRandomPoint(i);
        if (uiControl) uiControl->RandomSuvival(*currenClock);
    }
}

void LevelControl::Arrive(ClockControl& reached) {
    if (uiControl && uiControl->soungMana && gameData)
        uiControl->soungMana->PlayAudio(gameData->clockClip);
    if (point) point->currenClock = &reached;
    currenClock = &reached;
    reached.StartClock();
    ++score;
    // One coin an arrival, kept under "CircleCoins" for the rest of this visit.
    UiControl::AddCoin();
    if (uiControl) uiControl->ShowCoins();
    // In survival the clock left comes back, so the count of clocks stays: survival goes on
    // until the point leaves the screen.
    if (!suvival) --CountClock;
    if (point) point->gameObject().SetActive(false);
    // The count includes the current clock, so 1 means no other is left. A level of 3 clocks goes
    // from 3 to 2 to 1 and is won on the second arrival.
    if (CountClock < 2) LoadWinGame();
}

// 5 s left gives 2.5, cut to 2 stars; 1.5 s gives 0, raised to 1; 9 s gives 4, lowered to 3.
std::int32_t LevelControl::StarsFor(float secondsLeft) {
    return std::clamp(static_cast<std::int32_t>(std::trunc(secondsLeft * 0.5f)), 1, 3);
}

float LevelControl::NextTick(float seconds) {
    // On whole tenths: the small error of a float's tenth must not take a second tenth away.
    return (std::trunc(seconds * 10.0f + 1e-3f) - 1.0f) / 10.0f;
}

void LevelControl::StartTimer() {
    // Stopping first keeps a restart from leaving two timers running, which would take time away
    // twice as fast.
    StopSequence("Timer");
    if (!suvival) StartSequence("Timer", Timer());
}

void LevelControl::StopTimer() {
    StopSequence("Timer");
}

// The wait comes before the tick, so a level shows its full limit for a tenth of a second.
eng::Sequence LevelControl::Timer() {
    while (true) {
        co_await eng::WaitSeconds(0.1);
        TickTimer();
        if (timeGame <= 0.0f) co_return;
    }
}

void LevelControl::TickTimer() {
    timeGame = NextTick(timeGame);
    if (timeGame <= 0.0f) {
        // NextTick can go below 0: a time of 0 becomes -0.1. The clamp keeps the stored time from
        // being negative.
        timeGame = 0.0f;
        if (point) point->gameObject().SetActive(false);
        if (uiControl) uiControl->ShowTime("0");
        StopAllSequences();
        LoadGameOver();
        return;
    }
    if (uiControl) uiControl->ShowTime(timeGame);
}

void LevelControl::LoadWinGame() {
    // Set before WinGame runs, so the UI can read this win's stars; the total in gameData does not
    // hold them yet at that point.
    star = StarsFor(timeGame);
    if (uiControl) uiControl->WinGame();
    if (gameData) gameData->star += star;
}

void LevelControl::LoadGameOver() {
    if (uiControl) {
        uiControl->ShowGamePlay(false);
        uiControl->ShowGameOver(true);
    }
    if (suvival && gameData) gameData->highScore = std::max(gameData->highScore, score);
    // A disabled component also makes InputControl ignore taps.
    SetEnabled(false);
}

void LevelControl::StartSuvival() {
    if (!spawmPoint) return;
    // The grid is built once and then reused. It must hold at least `active` points, as each
    // active clock takes the one at its own index.
    if (spawmPoint->Points.empty()) spawmPoint->SetPoint();
    const int active = spawmPoint->active;
    EnsureClocks(active);
    const std::vector<ClockControl*> all = Clocks();
    for (std::size_t i = 0; i < all.size(); ++i) {
        ClockControl& c = *all[i];
        if (static_cast<int>(i) >= active) {
            c.gameObject().SetActive(false);
            continue;
        }
        c.gameObject().SetActive(true);
        c.transform().localPosition = spawmPoint->Points[i];
        if (uiControl) uiControl->RandomSuvival(c);
    }
    // Arrive leaves CountClock alone in survival, so it stays at this value and the win test is
    // not met while it is 2 or more.
    CountClock = CountClockConst = active;
    suvival = true;
    Reset();
    score = 0;
    // A timed level's timer may still be running when survival starts.
    StopTimer();
    SetEnabled(true);
}

void LevelControl::RestartLevel() {
    const std::vector<ClockControl*> all = Clocks();
    // CountClock has fallen with each arrival, so the level's full count is used. Positions and
    // scales are still those LoadScene set.
    for (int i = 0; i < CountClockConst && i < static_cast<int>(all.size()); ++i) {
        all[static_cast<std::size_t>(i)]->gameObject().SetActive(true);
        all[static_cast<std::size_t>(i)]->Restart(random_);
    }
    CountClock = CountClockConst;
    Reset();
    timeGame = TimeLimitOf(Level);
    SetEnabled(true);
    StartTimer();
}

// Neither the time nor the clock count is changed here, so any extra time has to be in timeGame
// before the first tick. The point's current clock is the one it was launched from, which the
// launch switched off.
void LevelControl::Continue() {
    SetEnabled(true);
    if (point && point->currenClock) point->currenClock->gameObject().SetActive(true);
    if (point) point->gameObject().SetActive(false);
    StartTimer();
}

void LevelControl::WriteLevelHere() {
    CreatData();
}

std::string LevelControl::CreatData() {
    const eng::DataDirectory dir = eng::ChooseDataDirectory(std::nullopt);
    if (!dir.ok) {
        eng::LogError("clock levels: no data folder to write level " + std::to_string(Level) +
                      " into: " + dir.error);
        return {};
    }
    return CreatDataIn((dir.path / "Resources").string());
}

std::string LevelControl::CreatDataIn(const std::string& folder) {
    std::vector<LevelData> clocks;
    // Taking active clocks alone keeps the switched-off spares out of the file.
    for (ClockControl* c : ActiveClocks())
        clocks.push_back(LevelData::From(c->transform().localPosition, c->transform().localScale));
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path path = fs::path(folder) / LevelFileName(Level);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << WriteLevelFile(clocks);
    // A folder that could not be made and a file that could not be opened or written end in the
    // same error.
    if (ec || !out) {
        eng::LogError("clock levels: cannot write " + path.string());
        return {};
    }
    return path.string();
}

}  // namespace clocklevels
