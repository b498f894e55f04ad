// Sessions from home through the console into the snake and back: the foods eaten reach the
// home balance as coins exactly once, over a restart of the game too, and a later visit counts
// from nothing.
#include <gtest/gtest.h>

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "game/core/Preferences.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/snake/GameManagers.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/PlaytimeFixture.h"
#include "tests/game/minigames/SnakePlayer.h"

namespace playtime_test {
namespace {

class SnakeSession : public PlaytimeFixture {
  protected:
    // From a home with `coins` saved, through the console's panel into the snake.
    void GoToSnake(int coins) {
        SetLaterRun(0);
        h.store().SetInt(PrefsKeys::coins, coins);
        StartHome();
        Managers::Player()->sleep->value = 60;
        h.Get<ConsoleTap>("ConsoleTv")->OnPointerDown();
        ASSERT_TRUE(Shown("MiniGamePanel"));
        LaunchSnake();
    }
    void LaunchSnake() {
        ASSERT_TRUE(h.Get<eng::Button>("SnakeLauncher")->interactable());
        h.Get<eng::Button>("SnakeLauncher")->Click();
        h.Seconds(0.5);
        ASSERT_EQ(Scene(), MiniGameScenes::Snake);
        h.Frames(2);
    }
    void Eat(int n) {
        SnakePlayer player(h);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(player.EatOne()) << "food " << i + 1;
    }
    void LoseOnPurpose() {
        SnakePlayer player(h);
        h.scene().Find("FoodPrefab")->transform.localPosition = {1.0f, -0.6f, 0.2f};
        player.Press(3);
        for (int i = 0; i < 20 && player.alive(); ++i)
            player.WaitForMove();
        ASSERT_FALSE(player.alive());
    }
    // The process ends without going home: what was flushed stays, memory is gone; the next
    // process starts focused.
    void CloseTheGame() {
        h.engine().SetFocus(false);
        Preferences::Save();
        eng::StaticReset::ResetAll();
        h.engine().time().timeScale = 1.0;
        h.engine().SetFocus(true);
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(SnakeSession, FoodsEatenOverARestartArePaidOnceAtHome) {
    GoToSnake(40);
    Eat(2);
    LoseOnPurpose();
    h.Get<eng::Button>("RestartButton")->Click();
    h.Frames(3);
    ASSERT_EQ(Scene(), MiniGameScenes::Snake);
    Eat(3);
    EXPECT_EQ(snake::GameManagers::CoinsNumber, 5);
    h.Get<eng::Button>("ExitButton")->Click();
    h.Frames(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 45);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 45);
    EXPECT_TRUE(Shown("MiniGamePanel"));

    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(Balance(), 45);
    // Home again with no game between: nothing more.
    StartHome();
    EXPECT_EQ(Balance(), 45);
    // The best score stays; the next visit counts its coins from nothing.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::SnakeBest), 3);
    LaunchSnake();
    EXPECT_EQ(snake::GameManagers::CoinsNumber, 0);
    Eat(1);
    h.Get<eng::Button>("ExitButton")->Click();
    h.Frames(2);
    EXPECT_EQ(Balance(), 46);
}

TEST_F(SnakeSession, BackIntoTheSnakeWithinTheHomesFirstSecondStartsFromNothing) {
    GoToSnake(10);
    Eat(2);
    HoldBack(1);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 12);
    LaunchSnake();
    EXPECT_EQ(snake::GameManagers::CoinsNumber, 0);
    Eat(1);
    HoldBack(1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 13);
}

TEST_F(SnakeSession, ASnakeClosedDuringPlayAndOpenedAgainPaysTheWholeVisitOnce) {
    GoToSnake(30);
    Eat(2);
    CloseTheGame();
    // The next run opens the snake directly: the visit's coins carry on from the saved count.
    h.engine().LoadSceneNow(MiniGameScenes::Snake);
    h.Frames(2);
    EXPECT_EQ(snake::GameManagers::CoinsNumber, 2);
    Eat(1);
    CloseTheGame();
    StartHome();
    EXPECT_EQ(Balance(), 33);
    h.Seconds(1.2);
    CloseTheGame();
    StartHome();
    EXPECT_EQ(Balance(), 33);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
}

}  // namespace
}  // namespace playtime_test
