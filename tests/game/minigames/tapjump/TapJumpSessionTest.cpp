// Sessions from home through the console into tap and jump and back: the coins of every game of
// the visit (restarts included) reach the home balance exactly once.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/PlayerManager.h"
#include "tests/game/minigames/tapjump/TapJumpPlayer.h"

namespace tapjump_test {
namespace {

using tapjump::UIController;

class TapJumpSession : public TapJumpFixture {
  protected:
    void GoToTapJump(int coins) {
        ASSERT_NO_FATAL_FAILURE(EnterFromHome(coins, "JumpLauncher", MiniGameScenes::TapAndJump));
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(TapJumpSession, TwoGamesOfAVisitPayTheirPointsOnceAtHome) {
    ASSERT_NO_FATAL_FAILURE(GoToTapJump(40));
    Click("PlayButton");
    JumpPlayer player(*this);
    ASSERT_TRUE(player.PlayTo(4));
    // Straight into the bars to end this game.
    while (state() != State::dead && h.engine().time().timeSinceLevelLoad() < 200)
        TapScreen();
    ASSERT_EQ(state(), State::dead);
    const int first = ui().inGameScore;
    Click("RestartButton");
    h.Frames(2);
    ASSERT_EQ(state(), State::alive);
    JumpPlayer again(*this);
    ASSERT_TRUE(again.PlayTo(2));
    const int visit = first + ui().inGameScore;
    EXPECT_EQ(UIController::CoinsNumber, visit);
    EXPECT_EQ(Moneyyy::Money, visit);

    // Back key, released: home.
    HoldBack(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 40 + visit);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(Balance(), 40 + visit);
    StartHome();
    EXPECT_EQ(Balance(), 40 + visit);

    // The next visit counts from nothing.
    h.Get<eng::Button>("JumpLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::TapAndJump);
    h.Frames(2);
    EXPECT_EQ(UIController::CoinsNumber, 0);
    Click("ExitButton");
    h.Frames(1);
    EXPECT_EQ(Balance(), 40 + visit);
}

TEST_F(TapJumpSession, AGameLaunchedWithinTheHomesFirstSecondStartsFromNothing) {
    ASSERT_NO_FATAL_FAILURE(GoToTapJump(10));
    Click("PlayButton");
    JumpPlayer player(*this);
    ASSERT_TRUE(player.PlayTo(3));
    HoldBack(1);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 13);
    // At once back into the game, before the home has cleared the carry-over.
    h.Get<eng::Button>("JumpLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::TapAndJump);
    h.Frames(2);
    EXPECT_EQ(UIController::CoinsNumber, 0);
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "0");
    Click("PlayButton");
    JumpPlayer again(*this);
    ASSERT_TRUE(again.PlayTo(2));
    Click("ExitButton");
    h.Frames(1);
    EXPECT_EQ(Balance(), 15);
}

}  // namespace
}  // namespace tapjump_test
