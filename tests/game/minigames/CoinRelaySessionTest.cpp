// Sessions from home through the console to the colour circle and back: the coins earned reach
// the home balance exactly once, also when the game is closed during the visit and started
// again (once more within the home scene's first second).
#include <gtest/gtest.h>

#include "engine/core/StaticReset.h"
#include "engine/ui/Button.h"
#include "game/core/Preferences.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace playtime_test {
namespace {

class CoinRelaySession : public PlaytimeFixture {
  protected:
    // From a home with `coins` saved, through the console's panel into the colour circle.
    void GoToCircle(int coins) {
        SetLaterRun(0);
        h.store().SetInt(PrefsKeys::coins, coins);
        StartHome();
        Managers::Player()->sleep->value = 60;
        h.Get<ConsoleTap>("ConsoleTv")->OnPointerDown();
        ASSERT_TRUE(Shown("MiniGamePanel"));
        h.Get<eng::Button>("CircleLauncher")->Click();
        h.Seconds(0.5);
        ASSERT_EQ(Scene(), MiniGameScenes::ColourCircle);
        h.Frames(2);
        h.Get<eng::Button>("PlayButton")->Click();
        h.Frames(1);
    }
    void EarnCoins(int n) {
        CirclePlayer player(h, *this);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(player.TapRight()) << "tap " << i + 1;
    }
    // The process ends without going home: what was flushed stays, memory is gone.
    void CloseTheGame() {
        h.engine().SetFocus(false);
        Preferences::Save();
        eng::StaticReset::ResetAll();
        // The next process starts focused, its time running.
        h.engine().time().timeScale = 1.0;
        h.engine().SetFocus(true);
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(CoinRelaySession, FiveRightTapsThenBackHomePayFiveCoinsOnce) {
    GoToCircle(43);
    EarnCoins(5);
    HoldBack(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 48);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 48);
    // The panel is open again, as the player left it.
    EXPECT_TRUE(Shown("MiniGamePanel"));
    EXPECT_TRUE(MiniGames::OpenMiniPanel);
    EXPECT_EQ(petPosition(), room().PausePosition);

    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(Balance(), 48);

    // Home again, with no game in between: nothing more.
    StartHome();
    EXPECT_EQ(Balance(), 48);
}

TEST_F(CoinRelaySession, EnteringHomeTwiceWithinItsFirstSecondPaysOnce) {
    GoToCircle(10);
    EarnCoins(3);
    h.Get<eng::Button>("CloseButton")->Click();
    h.Frames(1);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 13);
    h.Seconds(0.3);
    StartHome();
    EXPECT_EQ(Balance(), 13);
}

TEST_F(CoinRelaySession, AGameLaunchedWithinTheHomesFirstSecondStartsFromNothing) {
    GoToCircle(10);
    EarnCoins(3);
    HoldBack(1);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 13);
    // At once back into the circle, before the home has cleared the carry-over.
    h.Get<eng::Button>("CircleLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::ColourCircle);
    h.Frames(2);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 0);
    h.Get<eng::Button>("PlayButton")->Click();
    h.Frames(1);
    EarnCoins(2);
    HoldBack(1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 15);
}

TEST_F(CoinRelaySession, CoinsOfAGameClosedDuringPlayArePaidOnceOnTheNextStart) {
    GoToCircle(20);
    EarnCoins(4);
    CloseTheGame();

    // The next start pays the visit's coins.
    StartHome();
    EXPECT_EQ(Balance(), 24);
    // Closed again within the home scene's first second, before the carry-over is cleared.
    h.Seconds(0.3);
    CloseTheGame();
    StartHome();
    EXPECT_EQ(Balance(), 24);
    h.Seconds(1.2);
    EXPECT_EQ(Balance(), 24);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);

    // And once more, cleanly: still nothing paid twice.
    CloseTheGame();
    StartHome();
    EXPECT_EQ(Balance(), 24);
}

}  // namespace
}  // namespace playtime_test
