// Coins and food counts at the edges of what the store holds: a negative balance loads as 0, and
// a balance or count at the 32-bit limit stays there when more is added instead of overflowing.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "CoinLevelScene.h"
#include "ShelfTestScene.h"
#include "engine/core/Log.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using SaturatingCoins = economy_test::EconomyScene;

TEST_F(SaturatingCoins, ANegativeBalanceLoadsAsZeroAndAFullOneStaysFull) {
    h.store().SetInt(PrefsKeys::coins, -3);
    eng::LogCapture log;
    StartHome();
    EXPECT_EQ(coins().value, 0);
    EXPECT_TRUE(log.Contains("[warning] stored \"coins\" holds -3"));

    coins().AddCoins(kMax);
    coins().AddCoins(100);
    EXPECT_EQ(coins().value, kMax);
    coins().RemoveCoins(kMax);
    EXPECT_EQ(coins().value, 0);
    coins().RemoveCoins(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(coins().value, kMax);
}

using SaturatingFood = shop_test::ShopScene;

TEST_F(SaturatingFood, AFoodCountAtTheLimitStaysThereWhenOneMoreIsBought) {
    StartWith(std::string(shop_test::kApple) + "*" + std::to_string(kMax) + "*", 50);
    inventory().AddItem(shop_test::kApple);
    EXPECT_EQ(inventory().GetItemCount(shop_test::kApple), kMax);
    inventory().Save();
    EXPECT_EQ(h.store().GetString(PrefsKeys::items),
              std::string(shop_test::kApple) + "*" + std::to_string(kMax) + "*");
}

}  // namespace
