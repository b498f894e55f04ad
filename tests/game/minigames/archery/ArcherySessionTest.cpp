// From home through the console's archery launcher, a few arrows in the target, and back: the
// coins of the visit reach the home balance exactly once and the window turns back upright.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/CoinManager.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/needs/SleepManager.h"
#include "tests/game/minigames/archery/ArcheryFixture.h"

namespace archery_test {
namespace {

class ArcherySession : public ArcheryFixture {
  protected:
    void GoToArchery(int coins) {
        EnterFromHome(coins, "ArcheryLauncher", MiniGameScenes::Archery);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(eng::Screen::IsLandscape());
        Play();
    }
    // Shoots until `hits` arrows are in the target.
    void Hit(int hits) {
        Archer archer(*this);
        int got = 0;
        for (int shot = 0; got < hits && shot < 12; ++shot) {
            const int points = archer.Shoot();
            ASSERT_GE(points, 0);
            if (h.scene().FindComponents<rotateArrow>().empty()) break;
            got = rotateArrow::CoinsNumber;
        }
        ASSERT_EQ(rotateArrow::CoinsNumber, hits);
    }
    int Balance() { return Managers::Coin()->value; }
};

TEST_F(ArcherySession, ThreeHitsThenHomeThroughTheMenuPayThreeCoinsOnce) {
    GoToArchery(43);
    Hit(3);
    EXPECT_EQ(Moneyyy::Money, 3);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 3);
    HoldBack(1);  // play -> menu
    ASSERT_EQ(Scene(), MiniGameScenes::Archery);
    HoldBack(1);  // menu -> home
    ASSERT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_FALSE(eng::Screen::IsLandscape());
    EXPECT_EQ(Balance(), 46);
    EXPECT_TRUE(Shown("MiniGamePanel"));
    h.Seconds(1.0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(Balance(), 46);
    StartHome();
    EXPECT_EQ(Balance(), 46);

    // A second visit counts from nothing.
    h.Get<eng::Button>("ArcheryLauncher")->Click();
    h.Seconds(0.5);
    ASSERT_EQ(Scene(), MiniGameScenes::Archery);
    h.Frames(2);
    EXPECT_EQ(rotateArrow::CoinsNumber, 0);
    Play();
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "0");
    HoldBack(1);
    h.Get<eng::Button>("HomeButton")->Click();
    h.Frames(2);
    EXPECT_EQ(Balance(), 46);
}

}  // namespace
}  // namespace archery_test
