// Sessions of the clock levels: a player wins the first three levels from their files, a game
// lost on purpose, survival's best kept across a restart, broken level files, the landscape
// turn and back, and the visit from home through the launcher that pays the coins once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/clocklevels/LevelGenerator.h"
#include "game/minigames/clocklevels/LevelUi.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/clocklevels/ClockFixture.h"

namespace clock_test {
namespace {

namespace fs = std::filesystem;
using State = clocklevels::UiControl::ScreenState;

class ClockSession : public ClockFixture {};

TEST_F(ClockSession, APlayerWinsTheFirstThreeLevelsFromTheirFiles) {
    StartClocks();
    EXPECT_TRUE(eng::Screen::IsLandscape());
    EXPECT_GT(eng::Screen::width(), eng::Screen::height());
    h.Get<eng::Button>("PlayButton")->Click();
    ClockPlayer player(h, *this);
    int arrivals = 0;
    for (int level = 1; level <= 3; ++level) {
        ASSERT_EQ(state(), State::Playing) << "level " << level;
        ASSERT_EQ(control().Level, level);
        const int clocks = control().CountClockConst;
        EXPECT_EQ(clocks, clocklevels::ClockCountOf(level));
        ASSERT_TRUE(player.PlayLevel()) << "level " << level;
        arrivals += clocks - 1;
        EXPECT_EQ(control().score, arrivals);
        EXPECT_GE(control().star, 1);
        h.Seconds(1.05);
    }
    EXPECT_EQ(data().levelUnlock, 4);
    EXPECT_EQ(control().Level, 4);
    EXPECT_EQ(clocklevels::UiControl::CoinsNumber, arrivals);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), arrivals);
    // The score shown is the score so far.
    EXPECT_EQ(h.Get<eng::Text>("Score")->text, std::to_string(arrivals));
}

TEST_F(ClockSession, ALaunchStraightOffTheScreenLosesAndTheBestIsKept) {
    StartClocks();
    h.Get<eng::Button>("PlayButton")->Click();
    ClockPlayer player(h, *this);
    ASSERT_TRUE(player.FlyToNext());
    // Aim away from every clock: wait for a hand pointing at no clock, then tap.
    clocklevels::ClockControl& from = *control().currenClock;
    from._speed = 0.0f;
    const glm::vec3 p = from.transform().GetPosition();
    from.SetHandAngle(p.x < 0 ? 90.0f : -90.0f);  // towards the nearer side
    bool blocked = false;
    for (auto* c : control().ActiveClocks())
        if (c != &from && std::abs(c->transform().GetPosition().y - p.y) < 1.0f) blocked = true;
    if (blocked) from.SetHandAngle(p.y < 0 ? 180.0f : 0.0f);
    TapKey();
    h.Seconds(4.0);
    ASSERT_EQ(state(), State::GameOver);
    EXPECT_EQ(h.Get<eng::Text>("ScoreOver")->text, "1");
    EXPECT_EQ(h.Get<eng::Text>("BestOver")->text, "BEST SCORE:1");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::HighScore, 0), 1);
    // The level list shows the best, and the coin of the arrival stays.
    h.Get<eng::Button>("OverLevelsButton")->Click();
    EXPECT_EQ(state(), State::LevelList);
    EXPECT_EQ(h.Get<eng::Text>("MenuBest")->text, "Best: 1");
    EXPECT_EQ(clocklevels::UiControl::CoinsNumber, 1);
}

TEST_F(ClockSession, SurvivalsBestScoreSurvivesARestart) {
    StartClocks();
    ui().ShowSuvival(true);
    for (int arrival = 0; arrival < 3; ++arrival) {
        clocklevels::ClockControl* next = nullptr;
        for (auto* c : control().ActiveClocks())
            if (c != control().currenClock) next = c;
        control().InputControl();
        control().Arrive(*next);
    }
    control().LoadGameOver();
    EXPECT_EQ(data().highScore, 3);
    EXPECT_EQ(h.Get<eng::Text>("BestOver")->text, "BEST SCORE:3");
    EXPECT_TRUE(h.Find("SuvivalButtons")->activeSelf());
    EXPECT_FALSE(h.Find("LevelButtons")->activeSelf());
    // The app ends; a new run starts survival again.
    Preferences::Save();
    eng::StaticReset::ResetAll();
    clocklevels::LevelLibrary::folderOverride = PET_SOURCE_DIR "/data/clocklevels";
    StartClocks();
    EXPECT_EQ(data().highScore, 3);
    h.Get<eng::Button>("SuvivalButton")->Click();
    EXPECT_EQ(h.Get<eng::Text>("TimeGame")->text, "3");
    // A lower score leaves the best alone.
    control().LoadGameOver();
    EXPECT_EQ(h.store().GetInt(PrefsKeys::HighScore, 0), 3);
}

TEST_F(ClockSession, ABrokenOrMissingLevelFileIsLoggedOnceAndItsButtonStaysLocked) {
    const fs::path folder = fs::temp_directory_path() / "clocklevels-session";
    fs::remove_all(folder);
    ASSERT_EQ(clocklevels::WriteLevels(clocklevels::GenerateLevels(5), folder.string()), "");
    std::ofstream(folder / "2.json") << "[{\"p\": [1, 0, 1, 0], \"s\": [1, 0]}]";
    fs::remove(folder / "4.json");
    clocklevels::LevelLibrary::folderOverride = folder.string();
    h.store().SetInt(clocklevels::kLevelUnlockKey, 5);
    StartClocks();
    auto lines = [&](const std::string& part) { return h.log().Count(part); };
    EXPECT_EQ(
        lines((folder / "2.json").string() +
              ": clock 1: \"p\" and \"s\" must be arrays of 4 integers; level 2 stays locked"),
        1);
    EXPECT_EQ(lines((folder / "4.json").string() + ": not found; level 4 stays locked"), 1);
    // Levels 6 and on have neither a file nor a time limit.
    EXPECT_EQ(lines("/6.json: not found"), 1);
    auto button = [&](int n) { return h.Get<eng::Button>("Level" + std::to_string(n)); };
    EXPECT_TRUE(button(1)->interactable());
    EXPECT_FALSE(button(2)->interactable());
    EXPECT_TRUE(button(3)->interactable());
    EXPECT_FALSE(button(4)->interactable());
    EXPECT_TRUE(button(5)->interactable());
    button(2)->Click();
    EXPECT_EQ(state(), State::LevelList);
    // Winning level 1 leads to the broken level 2: back to the list, no crash.
    button(1)->Click();
    ASSERT_EQ(state(), State::Playing);
    control().LoadWinGame();
    h.Seconds(1.1);
    EXPECT_EQ(state(), State::LevelList);
    // Read once a run: a second visit logs nothing more.
    StartClocks();
    EXPECT_EQ(lines("/4.json: not found"), 1);
    fs::remove_all(folder);
}

TEST_F(ClockSession, FromHomeThroughTheLauncherAndBackPaysTheCoinsOnce) {
    SetLaterRun(0);
    h.store().SetInt(PrefsKeys::coins, 43);
    StartHome();
    ASSERT_FALSE(eng::Screen::IsLandscape());
    Managers::Player()->sleep->value = 60;
    h.Get<ConsoleTap>("ConsoleTv")->OnPointerDown();
    ASSERT_TRUE(Shown("MiniGamePanel"));
    ASSERT_TRUE(h.Get<eng::Button>("ClockLauncher")->interactable());
    h.Get<eng::Button>("ClockLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::ClockLevels);
    h.Frames(2);
    EXPECT_TRUE(eng::Screen::IsLandscape());
    h.Get<eng::Button>("PlayButton")->Click();
    ClockPlayer player(h, *this);
    ASSERT_TRUE(player.PlayLevel());  // level 1: two arrivals, two coins
    h.Seconds(1.05);
    ASSERT_TRUE(player.FlyToNext());  // one more on level 2
    EXPECT_EQ(clocklevels::UiControl::CoinsNumber, 3);
    // The back key goes home, which turns the window upright again.
    input->InjectKey(eng::kBackKey, true);
    h.Frames(1);
    input->InjectKey(eng::kBackKey, false);
    h.Frames(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_FALSE(eng::Screen::IsLandscape());
    EXPECT_LT(eng::Screen::width(), eng::Screen::height());
    EXPECT_EQ(Managers::Coin()->value, 46);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(Managers::Coin()->value, 46);
    StartHome();
    EXPECT_EQ(Managers::Coin()->value, 46);
    // The next visit counts from nothing again.
    h.engine().LoadSceneNow(MiniGameScenes::ClockLevels);
    h.Frames(2);
    EXPECT_EQ(clocklevels::UiControl::CoinsNumber, 0);
}

TEST_F(ClockSession, TheHomeButtonOfTheListGoesHome) {
    StartClocks();
    h.Get<eng::Button>("HomeButton")->Click();
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
}

}  // namespace
}  // namespace clock_test
