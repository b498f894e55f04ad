// The coin balance: the first start's 50 coins, the coins relayed from a mini-game, the displays
// and the stored "coins" following every change, and spending that refuses when short.
#include <gtest/gtest.h>

#include <cstdint>

#include "CoinLevelScene.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/colourcircle/Picker.h"

namespace {

using economy_test::EconomyScene;

using CoinManagerTest = EconomyScene;

// Starts the cut-down economy home and follows the balance through three places: the value field,
// the two displays and the coins key in the preference store. StartHome returns before a frame has
// run, so the displays are already right while the store still holds the old state; the first
// frame saves it. AddCoins and RemoveCoins update all three at once, whereas a direct write to
// value waits for the next frame. Moneyyy::Money is static and survives a scene load, which is how
// mini-game coins reach the home. TryRemoveCoins leaves a short balance unchanged and signals the
// refusal.
TEST_F(CoinManagerTest, FirstStartHasFiftyCoinsOnBothDisplaysAndSavesThemOnTheFirstFrame) {
    StartHome();
    EXPECT_EQ(coins().status(), ManagerStatus::Started);
    EXPECT_EQ(coins().value, 50);
    EXPECT_EQ(Shown("CoinText"), "50");
    EXPECT_EQ(Shown("MarketCoinText"), "50");
    EXPECT_FALSE(h.store().HasKey(PrefsKeys::coins));

    h.Frames(1);
    // The -1 default would show up here if the key were still missing.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins, -1), 50);
}

TEST_F(CoinManagerTest, CoinsOfTheMiniGameJustLeftAreShownAtOnceAndSavedOnTheFirstFrame) {
    h.store().SetInt(PrefsKeys::coins, 100);
    // Set before the start, because the manager adds the carried coins while starting: 100 + 12 =
    // 112.
    Moneyyy::Money = 12;
    StartHome();
    EXPECT_EQ(Shown("CoinText"), "112");
    EXPECT_EQ(Shown("MarketCoinText"), "112");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 100);

    h.Frames(1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 112);
}

TEST_F(CoinManagerTest, CarryOverIsClearedOneSecondAfterStartAndPaidOnlyOnce) {
    // All four carry-over places hold the same 7, yet it is paid once: 43 + 7 = 50, where counting
    // it twice would give 57.
    h.store().SetInt(PrefsKeys::coins, 43);
    h.store().SetInt(PrefsKeys::CircleCoins, 7);
    h.store().SetInt(PrefsKeys::MoneyCircle, 7);
    Moneyyy::Money = 7;
    colourcircle::Picker::CoinsNumber = 7;
    StartHome();
    EXPECT_EQ(coins().value, 50);

    // Just short of one second the carried values must still be there; the remaining tenth brings
    // the clearing.
    h.Seconds(0.9);
    EXPECT_EQ(Moneyyy::Money, 7);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 7);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 7);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle), 7);

    h.Seconds(0.1);
    EXPECT_EQ(Moneyyy::Money, 0);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 0);
    // Reading 0 and not the -1 default shows that the key is set to zero, not deleted.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, -1), 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle, -1), 0);
    EXPECT_EQ(coins().value, 50);

    // Entering the home again (no mini-game in between) pays nothing more.
    StartHome();
    // The store holds 50 and the carried amount is now 0, so the second start gives 50 + 0.
    EXPECT_EQ(coins().value, 50);
    EXPECT_EQ(Shown("CoinText"), "50");
}

// amount is positive in both directions; add chooses the call, and after is the balance counted
// from the first start's 50.
struct Change {
    const char* name;
    bool add;
    std::int32_t amount;
    std::int32_t after;
};

class CoinChanges : public EconomyScene, public ::testing::WithParamInterface<Change> {};

TEST_P(CoinChanges, AreSavedAndShownAtOnce) {
    const Change& c = GetParam();
    StartHome();
    // Lets the start's own save happen first, so that what the store holds later is due to the
    // change.
    h.Frames(1);
    if (c.add)
        coins().AddCoins(c.amount);
    else
        coins().RemoveCoins(c.amount);
    EXPECT_EQ(coins().value, c.after);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), c.after);
    EXPECT_EQ(Shown("CoinText"), std::to_string(c.after));
    EXPECT_EQ(Shown("MarketCoinText"), std::to_string(c.after));

    h.Frames(3);  // the frame refresh leaves the balance as it is
    EXPECT_EQ(coins().value, c.after);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), c.after);
}

// Worked from 50: 50 + 25 = 75, 50 - 30 = 20, 50 - 50 = 0 and 50 - 70 = -20.
INSTANTIATE_TEST_SUITE_P(Coins, CoinChanges,
                         ::testing::Values(Change{"levelReward", true, 25, 75},
                                           Change{"food", false, 30, 20},
                                           Change{"sleepDrink", false, 50, 0},
                                           // RemoveCoins does not test; the callers do.
                                           Change{"unchecked", false, 70, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// paid is the expected answer of both CanPay and TryRemoveCoins; a refused row keeps after at 50.
struct Purchase {
    const char* name;
    std::int32_t price;
    bool paid;
    std::int32_t after;
};

class CoinPurchases : public EconomyScene, public ::testing::WithParamInterface<Purchase> {};

TEST_P(CoinPurchases, PayWhenTheBalanceCoversThePriceAndOtherwisePlayTheRefusal) {
    const Purchase& p = GetParam();
    StartHome();
    h.Frames(1);
    auto* audio = h.Get<eng::AudioSource>("CoinAudio");

    // CanPay is asked first, since a payment changes its answer: once 50 of 50 is paid, the
    // balance no longer covers 50.
    EXPECT_EQ(coins().CanPay(p.price), p.paid);
    EXPECT_EQ(coins().TryRemoveCoins(p.price), p.paid);
    EXPECT_EQ(coins().value, p.after);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), p.after);
    EXPECT_EQ(Shown("CoinText"), std::to_string(p.after));
    // One sound after both calls means that CanPay itself is silent and the refused TryRemoveCoins
    // plays it.
    EXPECT_EQ(audio->oneShotCount(), p.paid ? 0 : 1);
}

// Prices 50 and 51 sit on either side of the limit: a price equal to the balance is paid, one coin
// more is refused.
INSTANTIATE_TEST_SUITE_P(Coins, CoinPurchases,
                         ::testing::Values(Purchase{"cheaper", 20, true, 30},
                                           Purchase{"exactBalance", 50, true, 0},
                                           Purchase{"oneShort", 51, false, 50},
                                           Purchase{"sleepDrink", 70, false, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinManagerTest, ADirectChangeOfTheBalanceReachesDisplaysAndStoreWithinAFrame) {
    StartHome();
    h.Frames(1);
    coins().value += 100;  // the rewarded-video grant writes the field itself
    // A plain field write triggers nothing by itself, so the display still shows the old amount.
    EXPECT_EQ(Shown("CoinText"), "50");

    h.Frames(1);
    EXPECT_EQ(Shown("CoinText"), "150");
    EXPECT_EQ(Shown("MarketCoinText"), "150");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 150);
}

TEST_F(CoinManagerTest, ARefusedPurchaseShakesBothDisplaysRedAndPutsThemBack) {
    StartHome();
    h.Frames(1);
    eng::Text* displays[] = {h.Get<eng::Text>("CoinText"), h.Get<eng::Text>("MarketCoinText")};
    // The resting colour and place are read before the first refusal, because the checks at the
    // end compare against them.
    const eng::Color colour = displays[0]->color;
    const glm::vec3 place = displays[0]->transform().localPosition;

    // The second refusal begins after 12 frames, while the displays are still red. If it took that
    // state as the one to restore, the colour and place checks after the loop would fail.
    for (int refusal = 0; refusal < 2; ++refusal) {  // a second refusal during the first
        SCOPED_TRACE(refusal);
        EXPECT_FALSE(coins().TryRemoveCoins(60));
        // A shake can pass through its resting place, so the largest offset over the frames is
        // measured, not that of a single frame.
        float widest = 0.0f;
        for (int f = 0; f < 12; ++f) {
            h.Frames(1);
            for (eng::Text* d : displays)
                EXPECT_EQ(d->color, coins().refusalColor);
            widest = std::max(widest, std::abs(displays[0]->transform().localPosition.x - place.x));
        }
        EXPECT_GT(widest, 2.0f);
    }
    // Waits slightly longer than the full effect, so that it has ended before the resting state is
    // checked.
    h.Seconds(CoinManager::refusalSeconds + 0.1);
    for (eng::Text* d : displays)
        EXPECT_EQ(d->color, colour);
    EXPECT_EQ(displays[0]->transform().localPosition, place);
    EXPECT_EQ(coins().value, 50);

    // A purchase that is paid shakes nothing.
    EXPECT_TRUE(coins().TryRemoveCoins(10));
    h.Frames(3);
    EXPECT_EQ(displays[0]->color, colour);
    EXPECT_EQ(displays[0]->transform().localPosition, place);
}

}  // namespace
