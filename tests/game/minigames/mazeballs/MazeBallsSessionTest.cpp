// Maze balls from home: the console's launcher opens it, the player survives a level in the ball
// mode, crashes, and leaves by the exit through the start scene; the home balance gains the
// visit's coins once, and the carry-over is cleared a second later.
#include <gtest/gtest.h>

#include "engine/host/ScriptedHost.h"
#include "game/economy/CoinManager.h"
#include "game/host/HostObjects.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "tests/game/minigames/mazeballs/MazeBallsFixture.h"

namespace mazeballs_test {
namespace {

class MazeBallsSession : public MazeFixture {
  protected:
    void GoToMazeBalls(int coins) {
        ASSERT_NO_FATAL_FAILURE(EnterFromHome(coins, "MazeLauncher", MiniGameScenes::MazeBalls));
    }
    // The start scene counts up and waits for the host's continue step, then goes home.
    void ThroughTheStartScene() {
        ASSERT_EQ(Scene(), 0);
        h.Frames(198);
        h.Seconds(0.12);
        host->Answer(HostObjects::Loading, "nastaviContinueIzAS");
        h.Seconds(0.3);
        ASSERT_EQ(Scene(), 1);
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(MazeBallsSession, ALevelSurvivedPaysTenCoinsAtHomeOnce) {
    GoToMazeBalls(43);
    Choose(1);
    MazeBallsPlayer player(h, *this);
    ASSERT_TRUE(player.PlayFor(11.0));
    EXPECT_EQ(GameController1::CoinsNumber, 10);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 10);
    // Then it rolls into a ball on purpose.
    GameController1::gameOver = true;
    h.Frames(2);
    h.Get<eng::Button>("ExitToMenuButton")->Click();
    h.Frames(1);
    ThroughTheStartScene();
    h.Frames(1);
    EXPECT_EQ(Balance(), 53);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    h.Seconds(1.1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(Balance(), 53);
    StartHome();
    EXPECT_EQ(Balance(), 53);
}

TEST_F(MazeBallsSession, CoinsOfAnEarlierVisitAreNotPaidAgainByAVisitThatEarnsNothing) {
    GoToMazeBalls(20);
    Choose(0);
    MazeBallsPlayer player(h, *this);
    ASSERT_TRUE(player.PlayFor(10.5));
    h.Get<eng::Button>("ExitButton")->Click();
    h.Frames(1);
    ThroughTheStartScene();
    h.Seconds(1.2);
    EXPECT_EQ(Balance(), 30);

    // Straight back in, and out again from the mode screen without playing.
    h.Get<eng::Button>("MazeLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::MazeBalls);
    h.Frames(2);
    EXPECT_EQ(GameController1::CoinsNumber, 0);
    EXPECT_EQ(Moneyyy::Money, 0);
    h.Get<eng::Button>("ModeExitButton")->Click();
    h.Frames(1);
    ThroughTheStartScene();
    h.Seconds(1.2);
    EXPECT_EQ(Balance(), 30);
}

}  // namespace
}  // namespace mazeballs_test
