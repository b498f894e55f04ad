// From home through the console's launcher into the car dodge and back: the coins picked up on
// the road reach the home balance exactly once, whichever way the player leaves.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/Preferences.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/cardodge/CarDodgePlayer.h"

namespace cardodge_test {
namespace {

using Phase = CarControl::Phase;

// Plays whole visits, from home through the launcher into the car dodge and back, and compares the
// home balance with the opening coins plus what was picked up. Each test copies
// CarControl::CoinBroji before it clicks its way out, then reads the balance again after more time
// has run, so that a second payment would show as a surplus.
class CarDodgeSession : public CarDodgeFixture {
  protected:
    void GoToCarDodge(int coins) { EnterFromHome(coins, "CarLauncher", MiniGameScenes::CarDodge); }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(CarDodgeSession, CoinsFromTheRoadArePaidOnceOnTheWayHome) {
    GoToCarDodge(40);
    CarPlayer player(*this);
    player.CollectCoins(3);
    ASSERT_EQ(game().phase(), Phase::Driving);
    const int earned = CarControl::CoinBroji;
    // CollectCoins also returns when its time runs out, so the count is checked before anything is
    // built on it.
    ASSERT_GE(earned, 3);
    h.Get<eng::Button>("CloseButton")->Click();
    h.Frames(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 40 + earned);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 40 + earned);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    h.Seconds(1.2);
    // The default of -1 tells a stored zero from a key that is not there.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(Balance(), 40 + earned);
    // Another start of home must find nothing left to pay.
    StartHome();
    EXPECT_EQ(Balance(), 40 + earned);
}

TEST_F(CarDodgeSession, AfterACrashTheHomeButtonPaysTheCoinsOfThatGame) {
    GoToCarDodge(10);
    CarPlayer player(*this);
    player.CollectCoins(2);
    const int earned = CarControl::CoinBroji;
    ASSERT_GE(earned, 2);
    // Into the next car on purpose.
    for (int frame = 0; frame < 60 * 30 && game().phase() == Phase::Driving; ++frame) {
        // The lane is written straight to the field each frame, so the car turns towards whichever
        // oncoming car is found. The loop gives up after 60 * 30 = 1800 frames.
        if (eng::GameObject* car = h.scene().FindWithTag("protivnik"))
            game().PozMain = CarPlayer::LaneOf(car->transform.GetPosition().x);
        h.Frames(1);
    }
    ASSERT_NE(game().phase(), Phase::Driving);
    h.Seconds(3.1);
    ASSERT_TRUE(Shown("GameOverPanel"));
    // Read again after the crash, since more coins may have been picked up on the way to it.
    const int paid = CarControl::CoinBroji;
    EXPECT_GE(paid, earned);
    h.Get<eng::Button>("ExitButton")->Click();
    h.Frames(2);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 10 + paid);
    h.Seconds(1.2);
    EXPECT_EQ(Balance(), 10 + paid);
}

}  // namespace
}  // namespace cardodge_test
