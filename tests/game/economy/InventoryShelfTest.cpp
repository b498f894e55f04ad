// The fridge shelf: which food each slot shows, its count label, refilling and saving.
#include <gtest/gtest.h>

#include "ShelfTestScene.h"
#include "engine/render/Renderer.h"
#include "game/economy/FoodUnit.h"

namespace shop_test {
namespace {

using Strings = std::vector<std::string>;

using InventoryShelf = ShopScene;

TEST_F(InventoryShelf, AShownSlotHoldsOneUnitOutOfTheCountAndItsLabelShowsTheWhole) {
    StartWith(kApple + "*3*");
    EnterKitchen();

    eng::GameObject& slot = FridgeSlot(0);
    EXPECT_EQ(Shelf(), (Strings{kApple, "", ""}));
    EXPECT_EQ(Label(0), "3");
    EXPECT_EQ(inventory().GetItemCount(kApple), 2);
    // The picture is the food's, named after its id; the slot object stays active when hidden.
    EXPECT_EQ(shelfslot::TextureName(slot), kApple);
    EXPECT_EQ(slot.GetComponent<FoodUnit>()->foodId, kApple);
    EXPECT_TRUE(slot.CompareTag("food"));
    EXPECT_TRUE(FridgeSlot(1).activeSelf());
    EXPECT_FALSE(FridgeSlot(1).GetComponent<eng::Renderer>()->visible());
    // The unit on the shelf is saved with the others.
    EXPECT_EQ(Saved(), kApple + "*3*");
}

TEST_F(InventoryShelf, TheLastUnitStandsInItsSlotWithACountOfNothingLeft) {
    StartWith(kApple + "*1*");
    EnterKitchen();
    EXPECT_EQ(Shelf(), (Strings{kApple, "", ""}));
    EXPECT_EQ(Label(0), "1");
    EXPECT_EQ(inventory().GetItemCount(kApple), 0);
    EXPECT_EQ(inventory().GetItemList(), (Strings{kApple}));
}

TEST_F(InventoryShelf, HiddenSlotsShowACountOfZeroEveryFrame) {
    StartWith(kApple + "*2*");
    EnterKitchen();
    for (int i = 0; i < 3; ++i)
        inventory().foodContainers[static_cast<std::size_t>(i)].count->text = "7";
    h.Frames(1);
    EXPECT_EQ(Labels(), (Strings{"7", "0", "0"}));
}

TEST_F(InventoryShelf, EnteringTheKitchenTwiceShowsTheSameFoodsAndLosesNoUnit) {
    StartWith(kApple + "*3*" + kBanana + "*1*" + kPear + "*2*" + kGrapes + "*5*");
    EnterKitchen();
    const Strings shown = Shelf();
    const Strings labels = Labels();
    const std::string saved = Saved();
    EnterKitchen();
    EXPECT_EQ(Shelf(), shown);
    EXPECT_EQ(Labels(), labels);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(shown, (Strings{kApple, kBanana, kPear}));
    EXPECT_EQ(labels, (Strings{"3", "1", "2"}));
    EXPECT_EQ(inventory().GetItemCount(kGrapes), 5);
}

TEST_F(InventoryShelf, AFoodWithNoUnitLeftLeavesItsSlotHiddenWithZero) {
    StartWith(kApple + "*1*" + kBanana + "*1*");
    EnterKitchen();
    // The pet eats the banana: its slot's renderer goes, the count stays at 0 until refilled.
    shelfslot::Show(FridgeSlot(1), false);
    inventory().HideFoodContainers();
    inventory().InstantiateItem();
    EXPECT_EQ(Shelf(), (Strings{kApple, "", ""}));
    EXPECT_EQ(Labels()[1], "0");
    EXPECT_EQ(inventory().GetItemList(), (Strings{kApple, kBanana}));
}

TEST_F(InventoryShelf, FillingEmptySlotsDropsFoodsWithNoUnitsAndMovesTheOthersUp) {
    StartWith(kApple + "*1*" + kBanana + "*1*" + kPear + "*1*" + kGrapes + "*2*");
    EnterKitchen();
    ASSERT_EQ(Shelf(), (Strings{kApple, kBanana, kPear}));
    // The banana is eaten and let go, as the drag does it: show, then fill the gaps.
    shelfslot::Show(FridgeSlot(1), false);
    inventory().InstantiateItem();
    inventory().FillEmptySlots();
    EXPECT_EQ(Shelf(), (Strings{kApple, kPear, kGrapes}));
    EXPECT_EQ(Labels(), (Strings{"1", "1", "2"}));
    EXPECT_EQ(inventory().GetItemList(), (Strings{kApple, kPear, kGrapes}));
    EXPECT_EQ(Saved(), kApple + "*1*" + kPear + "*1*" + kGrapes + "*2*");
}

TEST_F(InventoryShelf, TheArrowsPageOneFoodAtATimeAndWrapAround) {
    const Strings foods = {kApple, kBanana, kPear, kGrapes, kMilk};
    std::string saved;
    for (const std::string& f : foods)
        saved += f + "*2*";
    StartWith(saved);
    EnterKitchen();

    struct Step {
        bool right;
        int firstFood;  // index into foods of the food in the first slot
    };
    const Step steps[] = {{true, 1},  {true, 2},  {true, 0}, {false, 2},
                          {false, 1}, {false, 0}, {false, 2}};
    for (const Step& s : steps) {
        if (s.right) {
            inventory().MoveFoodRight();
        } else {
            inventory().MoveFoodLeft();
        }
        EXPECT_EQ(inventory()._moveIndex, s.firstFood);
        const auto first = static_cast<std::size_t>(s.firstFood);
        EXPECT_EQ(Shelf(), (Strings{foods[first], foods[first + 1], foods[first + 2]}));
    }
    EXPECT_EQ(h.log().Count("radiNesto"), 2);
    // Paging put every shown unit back first: nothing was lost or gained.
    for (std::size_t i = 0; i < foods.size(); ++i) {
        const bool shown = i >= 2;
        EXPECT_EQ(inventory().GetItemCount(foods[i]), shown ? 1 : 2) << foods[i];
    }
}

TEST_F(InventoryShelf, WithThreeFoodsTheArrowsClickAndRefillButDoNotMove) {
    StartWith(kApple + "*1*" + kBanana + "*1*" + kPear + "*1*");
    EnterKitchen();
    eng::AudioSource& sound = *inventory()._Global;
    inventory().MoveFoodRight();
    inventory().MoveFoodLeft();
    EXPECT_EQ(inventory()._moveIndex, 0);
    EXPECT_EQ(Shelf(), (Strings{kApple, kBanana, kPear}));
    EXPECT_EQ(sound.oneShotCount(), 2);
    EXPECT_EQ(h.log().Count("radiNesto"), 0);
}

TEST_F(InventoryShelf, RemovingAFoodThatIsNotOwnedFails) {
    StartWith(kApple + "*1*");
    EXPECT_FALSE(inventory().RemoveItem(kMilk));
    EXPECT_TRUE(inventory().RemoveItem(kApple));
    EXPECT_TRUE(inventory().RemoveItem(kApple));  // stays at 0
    EXPECT_EQ(inventory().GetItemCount(kApple), 0);
    EXPECT_EQ(inventory().GetItemList(), (Strings{kApple}));
}

TEST_F(InventoryShelf, AFoodBoughtAfterTheEmptyFoodsWereDroppedTakesThePlaceDroppedLast) {
    Start();
    for (const std::string& f : {kApple, kBanana, kPear})
        inventory().AddItem(f);
    inventory().RemoveItem(kApple);
    inventory().RemoveItem(kPear);
    inventory().DeleteItems();
    EXPECT_EQ(inventory().GetItemList(), (Strings{kBanana}));
    inventory().AddItem(kMilk);
    EXPECT_EQ(inventory().GetItemList(), (Strings{kBanana, kMilk}));
    inventory().AddItem(kCoffee);
    EXPECT_EQ(inventory().GetItemList(), (Strings{kCoffee, kBanana, kMilk}));
    EnterKitchen();
    EXPECT_EQ(Shelf(), (Strings{kCoffee, kBanana, kMilk}));
}

TEST_F(InventoryShelf, QuittingWithFoodOnTheShelfAndStartingAgainKeepsEveryUnit) {
    StartWith(kApple + "*3*" + kBanana + "*1*" + kPear + "*2*" + kGrapes + "*1*");
    EnterKitchen();
    inventory().Save();  // the quit dialog's save

    Start();  // the next run
    EXPECT_EQ(inventory().GetItemCount(kApple), 3);
    EXPECT_EQ(inventory().GetItemCount(kBanana), 1);
    EXPECT_EQ(inventory().GetItemCount(kPear), 2);
    EXPECT_EQ(inventory().GetItemCount(kGrapes), 1);
    EnterKitchen();
    EXPECT_EQ(Shelf(), (Strings{kApple, kBanana, kPear}));
    EXPECT_EQ(Labels(), (Strings{"3", "1", "2"}));
}

TEST_F(InventoryShelf, AStringSavedWithoutTheShownUnitsLoadsAsItAlwaysDid) {
    // Written by the rule that left the shown units out: 2 in the counts (a third on the shelf)
    // and 0 for a food whose last unit was shown.
    StartWith(kCoffee + "*2*" + kMilk + "*0*");
    EXPECT_EQ(inventory().GetItemList(), (Strings{kCoffee, kMilk}));
    EXPECT_EQ(inventory().GetItemCount(kCoffee), 2);
    EXPECT_EQ(inventory().GetItemCount(kMilk), 1);
}

TEST_F(InventoryShelf, ADamagedSavedStringLoadsEveryEntryThatCanBeRead) {
    StartWith(kApple + "*two*" + kBanana + "*4*" + kBanana + "*9*" + kPear + "*1*");
    EXPECT_EQ(inventory().GetItemList(), (Strings{kBanana, kPear}));
    EXPECT_EQ(inventory().GetItemCount(kBanana), 4);
    EXPECT_EQ(h.log().Count("Saved food inventory"), 2);
    EXPECT_EQ(inventory().status(), ManagerStatus::Started);
    // The next save writes only what was loaded.
    EnterKitchen();
    EXPECT_EQ(Saved(), kBanana + "*4*" + kPear + "*1*");
}

}  // namespace
}  // namespace shop_test
