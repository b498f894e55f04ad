// Buying food in the supermarket: coins, the inventory, the cart, and the trip to the kitchen.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ShelfTestScene.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenPosition.h"
#include "engine/ui/Image.h"
#include "game/economy/BuyFood.h"
#include "game/economy/InventoryDump.h"

namespace shop_test {
namespace {

using Strings = std::vector<std::string>;

using BuyingFood = ShopScene;

// Follows a purchase from the market slot through coins, inventory and cart to the kitchen shelf.
// StartWith sets the saved items, written as "id*count*", and the coins; MarketSlot then picks a
// slot of the page on show, with shelves counted from 1 and places from 0, so ShowPage has to come
// before it for another page. Seller expects a slot that carries a BuyFood, as the result is
// dereferenced unchecked. Buy reports by its return value whether the food was sold, and the tests
// compare that with the state left behind.
BuyFood& Seller(eng::GameObject& slot) {
    return *slot.GetComponent<BuyFood>();
}

TEST_F(BuyingFood, APurchasePaysAddsAUnitAndDropsACopyIntoTheCart) {
    StartWith("", 50);
    eng::GameObject& slot = MarketSlot(1, 0);  // the apple, 5 coins
    BuyFood& seller = Seller(slot);
    ASSERT_EQ(seller.food.ID, kApple);

    EXPECT_TRUE(seller.Buy());

    // 50 - 5 = 45, which must show in the running game and in the store alike.
    EXPECT_EQ(coins().value, 45);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 45);
    // The coins paid and the food bought are flushed together: nothing of the purchase waits.
    EXPECT_EQ(h.store().GetString(PrefsKeys::items), kApple + "*1*");
    EXPECT_EQ(h.store().pendingCount(), 0u);
    EXPECT_EQ(inventory().GetItemList(), (Strings{kApple}));
    EXPECT_EQ(inventory().GetItemCount(kApple), 1);
    ASSERT_EQ(CartCopies(), 1);
    eng::GameObject& copy = *shelves().foodInCart[0];
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_TRUE(copy.IsChildOf(h.Find("Cart")));
    EXPECT_EQ(copy.GetComponent<eng::Image>()->sprite->texture->name, kApple);
    EXPECT_EQ(seller._cartCopy.get(), &copy);
    EXPECT_EQ(seller._material->mainTexture->name, kApple);
    EXPECT_EQ(seller._material->shader, "Standard");
    EXPECT_EQ(seller.GlobalSource->oneShotCount(), 1);
    // The template stays hidden in the cart; the copy comes to rest there.
    EXPECT_FALSE(shelves().cartTemplate->activeSelf());
    // No frame has run since Buy, so the copy must be in its place in the pile as soon as Buy
    // returns.
    EXPECT_EQ(copy.transform.GetPosition(), shelves().CartPilePlace(0));
}

TEST_F(BuyingFood, TheWholeBalanceBuysAndOneCoinShortIsRefused) {
    struct Case {
        int balance;
        bool bought;
        int after;
    };
    // The two sides of the limit at a price of 60: a balance equal to the price is enough and
    // leaves 0, while 59 buys nothing and stays 59.
    const Case cases[] = {{60, true, 0}, {59, false, 59}};
    for (const Case& c : cases) {
        // Each case starts the scene afresh, so neither the potion nor the cart copy of the first
        // case carries over into the second; the seller is therefore looked up again below.
        StartWith("", c.balance);
        ShowPage(FoodShelfManager::potionsPage);
        BuyFood& seller = Seller(MarketSlot(1, 0));  // the energy potion, 60 coins
        ASSERT_EQ(seller.food.Price, 60);
        const int sounds = seller.GlobalSource->oneShotCount();
        EXPECT_EQ(seller.Buy(), c.bought) << c.balance;
        EXPECT_EQ(coins().value, c.after) << c.balance;
        EXPECT_EQ(inventory().GetItemCount("food-potions-1-Energy-Potion"), c.bought ? 1 : 0);
        EXPECT_EQ(CartCopies(), c.bought ? 1 : 0);
        // A refusal for lack of coins also makes one sound, unlike a tap on a hidden slot, which
        // stays silent.
        EXPECT_EQ(seller.GlobalSource->oneShotCount(), sounds + 1);  // paid, or refused
    }
}

TEST_F(BuyingFood, AHiddenSlotSellsNothing) {
    StartWith("", 50);
    ShowPage(3);  // fast food: the last slot of the middle shelf stays empty
    // Shelf 2, place 2 is the third place of the middle shelf, and page 3 has no food for it.
    BuyFood& seller = Seller(MarketSlot(2, 2));
    const int sounds = seller.GlobalSource->oneShotCount();
    EXPECT_FALSE(seller.Buy());
    EXPECT_EQ(coins().value, 50);
    EXPECT_TRUE(inventory().GetItemList().empty());
    EXPECT_EQ(seller.GlobalSource->oneShotCount(), sounds);
}

TEST_F(BuyingFood, TheMiddlePotionSellsTheFoodItShows) {
    StartWith("", 200);
    ShowPage(FoodShelfManager::potionsPage);
    EXPECT_TRUE(Seller(MarketSlot(2, 1)).Buy());
    // 200 - 150 = 50, so the price charged must be that of the potion shown in this slot, just as
    // the id below must be.
    EXPECT_EQ(coins().value, 50);
    EXPECT_EQ(inventory().GetItemList(), (Strings{"food-potions-3-Max-Potion"}));
}

TEST_F(BuyingFood, ThreePurchasesGiveThreeUnitsAndTheKitchenTakesOnlyTheCopies) {
    StartWith("", 50);
    BuyFood& seller = Seller(MarketSlot(2, 1));  // grapes, 7 coins
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(seller.Buy());
    // Three times 7 is 21, and 50 - 21 = 29.
    EXPECT_EQ(coins().value, 29);
    EXPECT_EQ(inventory().GetItemCount(kGrapes), 3);
    EXPECT_EQ(CartCopies(), 3);
    // The copies pile up in the cart instead of covering each other.
    EXPECT_NE(shelves().foodInCart[0]->transform.GetPosition(),
              shelves().foodInCart[1]->transform.GetPosition());

    EnterKitchen(/*fromSupermarket=*/true);
    h.Frames(1);
    EXPECT_EQ(CartCopies(), 0);
    EXPECT_TRUE(shelves().foodInCart.empty());
    // The search includes inactive objects, so a copy that was merely hidden would still be found.
    EXPECT_EQ(h.scene().FindIncludingInactive("foodInCart"), nullptr);
    // Three units of one food share a single slot; the amount goes into the label and into one
    // saved record with the count 3.
    EXPECT_EQ(Shelf(), (Strings{kGrapes, "", ""}));
    EXPECT_EQ(Label(0), "3");
    EXPECT_EQ(Saved(), kGrapes + "*3*");
}

TEST_F(BuyingFood, ATapOnAShelfSlotBuysIt) {
    // Added before the scene starts, because this test goes through the pointer instead of calling
    // Buy.
    auto& input = h.engine().AddSubsystem<eng::Input>();
    StartWith("", 50);
    const auto at = eng::ScreenPositionOf(MarketSlot(3, 2));  // the mango, 10 coins
    ASSERT_TRUE(at.has_value());
    // Press and release happen at the same point with a frame after each, so that the game sees
    // both halves of the tap.
    input.SetPointer(true, *at);
    h.Frames(1);
    input.SetPointer(false, *at);
    h.Frames(1);
    EXPECT_EQ(coins().value, 40);
    EXPECT_EQ(inventory().GetItemList(), (Strings{"food-fruits-9-Mango"}));
    EXPECT_EQ(CartCopies(), 1);
}

TEST_F(BuyingFood, TheStateDumpListsTheCountsTheShelfAndTheCart) {
    StartWith(kApple + "*2*" + kMilk + "*1*", 50);
    // The shelf is bought from directly; the balance is not checked here, as the dump covers
    // items, slots and cart.
    Seller(MarketSlot(1, 1)).Buy();  // a banana
    EnterKitchen();
    nlohmann::json out;
    DumpInventoryState(out);
    // The dumped counts are one below the units owned, while each food fills a slot: two apples
    // give 1, the one milk and the one banana give 0.
    EXPECT_EQ(out["inventory"]["items"],
              nlohmann::json::parse(R"([["food-fruits-1-Apple", 1], ["food-drinks-3-Milk", 0],
                                        ["food-fruits-2-Banana", 0]])"));
    EXPECT_EQ(out["inventory"]["slots"],
              nlohmann::json::parse(
                  R"(["food-fruits-1-Apple", "food-drinks-3-Milk", "food-fruits-2-Banana"])"));
    // Without fromSupermarket the kitchen leaves the cart alone, so the banana's copy is still in
    // it.
    EXPECT_EQ(out["cart"], 1);
}

}  // namespace
}  // namespace shop_test
