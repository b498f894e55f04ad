// Sessions from home through the console's launcher into the circle shooter and back: the
// relay pays the score of the last game played before leaving, once; a restart zeroes it.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/Preferences.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/circleshooter/ShooterPlayer.h"

namespace shooter_test {
namespace {

using circleshooter::RotateCircle;
using Landing = ShooterPlayer::Landing;

// Each test reaches the shooter through the launcher with a known balance, so a payout shows as
// the difference between the coins given to GoToShooter and Balance() once home is on screen
// again.
class CircleShooterSession : public ShooterFixture {
  protected:
    void GoToShooter(int coins) {
        EnterFromHome(coins, "ShooterLauncher", MiniGameScenes::CircleShooter);
    }
    // Every ball has to raise Score by exactly one. The assertion returns from this helper alone,
    // not from the calling test, so the first miss ends the scoring.
    void Points(int n) {
        ShooterPlayer player(*this);
        for (int i = 0; i < n; ++i)
            ASSERT_TRUE(player.Score()) << "point " << i + 1;
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(CircleShooterSession, ARestartZeroesTheRelayAndOnlyTheLastGameIsPaid) {
    GoToShooter(43);
    Points(4);
    ASSERT_TRUE(ShooterPlayer(*this).Shoot(Landing::Burr));
    ASSERT_TRUE(Over());
    // The lost game's four points are held both in memory and in the store as unpaid, which is why
    // the restart below has to clear both.
    EXPECT_EQ(Moneyyy::Money, 4);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 4);

    TapOn("AgainButton");
    h.Frames(2);
    ASSERT_EQ(Scene(), MiniGameScenes::CircleShooter);
    EXPECT_EQ(RotateCircle::Score, 0);
    EXPECT_EQ(Moneyyy::Money, 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle), 0);

    // The second game is left through the pause panel without being lost, and its points still
    // count: 43 + 3 = 46. A total of 50 would mean the four points of the first game had been paid
    // too.
    Points(3);
    PressBack();
    TapOn("PausaHomeButton");
    h.Frames(1);
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_EQ(Balance(), 46);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 46);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    // A second more at home gives a repeated payment time to show. The default of -1 below makes a
    // missing key fail, so the zeros must really have been written.
    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(Balance(), 46);
    // Home again with no game between: nothing more.
    StartHome();
    EXPECT_EQ(Balance(), 46);
}

TEST_F(CircleShooterSession, HomeFromTheRestartPanelPaysTheLostGamesScore) {
    GoToShooter(10);
    Points(2);
    ASSERT_TRUE(ShooterPlayer(*this).Shoot(Landing::Core));
    ASSERT_TRUE(Over());
    TapOn("HomeButton");
    h.Frames(2);
    ASSERT_EQ(Scene(), 1);
    // The 2 points join the 10 coins once, and the later check must still find 12.
    EXPECT_EQ(Balance(), 12);
    h.Seconds(1.2);
    EXPECT_EQ(Balance(), 12);
}

TEST_F(CircleShooterSession, AVisitWithoutAPointPaysNothing) {
    GoToShooter(25);
    ASSERT_TRUE(ShooterPlayer(*this).Shoot(Landing::Burr));
    TapOn("HomeButton");
    h.Frames(2);
    ASSERT_EQ(Scene(), 1);
    EXPECT_EQ(Balance(), 25);
}

}  // namespace
}  // namespace shooter_test
