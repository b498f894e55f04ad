// The supermarket's pages: which food stands where, the shelf labels, the titles, the arrows and
// the potions page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ShelfTestScene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/BuyFood.h"

namespace shop_test {
namespace {

using Strings = std::vector<std::string>;

using ShelfPages = ShopScene;

// Each dash-separated word gets its own capital, so "fast-food" becomes "Fast Food". An empty type
// must give an empty title.
TEST(ShelfTitles, ATypeShowsWithCapitalsAndASpaceForItsDash) {
    const std::pair<const char*, const char*> cases[] = {
        {"desserts", "Desserts"}, {"fast-food", "Fast Food"}, {"potions", "Potions"}, {"", ""}};
    for (auto [type, title] : cases)
        EXPECT_EQ(FoodShelfManager::TypeTitle(type), title) << type;
}

TEST_F(ShelfPages, TheFirstPageStandsEachFoodOnItsShelfWithTheShelfsPriceAndRestore) {
    Start();
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Fruits");
    EXPECT_EQ(MarketShelf(1), (Strings{kApple, kBanana, kPear}));
    EXPECT_EQ(MarketShelf(2),
              (Strings{"food-fruits-4-Strawberries", kGrapes, "food-fruits-6-Cherries"}));
    EXPECT_EQ(MarketShelf(3), (Strings{"food-fruits-7-Watermelon", "food-fruits-8-Pineapple",
                                       "food-fruits-9-Mango"}));
    EXPECT_EQ(shelves().shelf1Price->text, "5");
    EXPECT_EQ(shelves().shelf1Restors->text, "+8%");
    EXPECT_EQ(shelves().shelf3Price->text, "10");
    EXPECT_EQ(shelves().shelf3Restors->text, "+14%");
    // All three shelves of three slots are filled on this page, which gives 9.
    EXPECT_EQ(shelves()._shelfSpacesCnt, 9);
    // Each slot sells the food it shows.
    EXPECT_EQ(MarketSlot(2, 1).GetComponent<BuyFood>()->food.ID, kGrapes);
    // MarketSlot counts shelves from 1 but slots from 0, so (2, 1) is the middle slot of the
    // second shelf, where the grapes stand.
    EXPECT_EQ(MarketSlot(2, 1).GetComponent<BuyFood>()->food.Price, 7);
}

TEST_F(ShelfPages, TheArrowsWrapAroundBothEnds) {
    Start();
    // Taking the page count from the list keeps the wrap check right when a food type is added, as
    // long as the potions stay last.
    const auto pages = static_cast<int>(shelves().foodTypes.size());
    shelves().PreviousShelf();
    EXPECT_EQ(shelves()._foodTypeIndex, pages - 1);
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Potions");
    shelves().NextShelf();
    EXPECT_EQ(shelves()._foodTypeIndex, 0);
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Fruits");
    shelves().NextShelf();
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Vegetables");
    // One step back and two forward make three presses, and each press plays one sound.
    EXPECT_EQ(shelves()._Global->oneShotCount(), 3);
}

TEST_F(ShelfPages, AShelfWithFewerFoodsHidesItsEmptySlots) {
    Start();
    // ShowPage presses the next arrow until the index matches, three times from page 0. Because
    // the pages wrap around, a number that no page has would make it loop for ever.
    ShowPage(3);  // fast food: two foods on the middle shelf
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Fast Food");
    // MarketShelf reports a hidden slot as "", so the last entry checks that the third slot is not
    // shown at all.
    EXPECT_EQ(MarketShelf(2),
              (Strings{"food-fast-food-4-Pizza-Slice", "food-fast-food-5-French-Fries", ""}));
    EXPECT_EQ(shelves().shelf2Price->text, "12");
}

TEST_F(ShelfPages, ThePotionsPageHasItsOwnLookAndStandsSingleFoodsInTheMiddle) {
    Start();
    ShowPage(FoodShelfManager::potionsPage);
    EXPECT_EQ(shelves().FoodTypeDisplay->text, "Potions");
    EXPECT_EQ(MarketShelf(1),
              (Strings{"food-potions-1-Energy-Potion", "food-potions-2-Hungry-Potion",
                       "food-potions-4-Sleep-Potion"}));
    // A shelf with one food uses slot 1 and hides slots 0 and 2, where an ordinary page fills from
    // slot 0.
    EXPECT_EQ(MarketShelf(2), (Strings{"", "food-potions-3-Max-Potion", ""}));
    EXPECT_EQ(MarketShelf(3), (Strings{"", "food-potions-7-Strawberry-Juice", ""}));
    // The middle slot sells what it shows.
    EXPECT_EQ(MarketSlot(2, 1).GetComponent<BuyFood>()->food.ID, "food-potions-3-Max-Potion");
    // The potions have their signs; the juice on the bottom shelf keeps its price and restore.
    for (const eng::ObjectRef* label : {&shelves().ShelfPrice1, &shelves().ShelfPrice2,
                                        &shelves().ShelfRestor1, &shelves().ShelfRestor2})
        EXPECT_FALSE((*label)->activeSelf()) << (*label)->name;
    EXPECT_TRUE(shelves().ShelfPrice3->activeSelf());
    EXPECT_TRUE(shelves().ShelfRestor3->activeSelf());
    EXPECT_EQ(shelves().shelf3Price->text, "12");
    EXPECT_EQ(shelves().shelf3Restors->text, "+10%");
    // The two potion objects have one place for this page and another for the rest, so turning the
    // page must move them.
    EXPECT_EQ(shelves().EnergyPotion->transform.localPosition,
              shelves().EnergyPotionPlaces.potionsPage);
    EXPECT_EQ(shelves().MaxPotion->transform.localPosition, shelves().MaxPotionPlaces.potionsPage);
    EXPECT_EQ(shelves().Background->GetComponent<eng::Image>()->sprite->texture->name, "Potions");

    // The potions are the last page, so this wraps to the fruits, and everything the potions page
    // changed has to be undone.
    shelves().NextShelf();
    EXPECT_TRUE(shelves().ShelfPrice2->activeSelf());
    EXPECT_EQ(shelves().EnergyPotion->transform.localPosition, shelves().EnergyPotionPlaces.rest);
    EXPECT_EQ(shelves().Background->GetComponent<eng::Image>()->sprite->texture->name,
              "BackStandard");
    // This slot was hidden on the potions page, so seeing the cherries proves it was shown again
    // as well as refilled.
    EXPECT_EQ(MarketShelf(2)[2], "food-fruits-6-Cherries");
}

TEST_F(ShelfPages, PotionSignsNameThePotionWhatItDoesAndItsPrice) {
    Start();
    ShowPage(FoodShelfManager::potionsPage);
    const eng::Text* sign = h.Get<eng::Text>("SleepPotionLabel");
    const eng::Text* price = h.Get<eng::Text>("MaxPotionPriceLabel");
    // The ASSERT checks end the test on a missing label, because the lines below dereference both
    // pointers.
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(sign->text, "Sleep Potion\nfills sleep");
    EXPECT_EQ(price->text, "150");
}

// A catalogue whose fruits do not fit: a food for a fourth shelf and more foods than slots.
std::string CrowdedCatalogue() {
    // The shipped catalogue is only read; the changed copy goes to the test's temporary folder.
    std::ifstream in(std::string(PET_SOURCE_DIR) + "/data/Items.json");
    nlohmann::json doc = nlohmann::json::parse(in);
    nlohmann::json& fruits = doc["food"]["fruits"];
    auto food = [](const char* id, int shelf) {
        return nlohmann::json::object({{"id", id},
                                       {"title", id},
                                       {"levelUnlock", 1},
                                       {"price", 3},
                                       {"restors", 4},
                                       {"shelf", shelf}});
    };
    // Put at the front, the kiwi moves every other fruit one place back: the mango goes from ninth
    // to tenth.
    fruits.insert(fruits.begin(), food("food-fruits-20-Kiwi", 4));
    fruits.push_back(food("food-fruits-21-Plum", 1));
    const auto path = std::filesystem::path(::testing::TempDir()) / "shop-crowded-Items.json";
    // The unnamed stream closes at the end of this statement, so the text is completely written
    // before the path is handed out.
    std::ofstream(path) << doc.dump();
    return path.string();
}

TEST_F(ShelfPages, FoodsThatDoNotFitAreLeftOutAndNamedInTheLog) {
    // The path must be set before Start, which loads the scene with its catalogue. The fixture's
    // constructor has pointed it at the shipped catalogue, and its destructor clears it again.
    DatabaseManager::catalogPath = CrowdedCatalogue();
    Start();
    // Only the kiwi asks for a shelf that does not exist; its first place in the list is within
    // the nine.
    EXPECT_EQ(h.log().Count("shelf error"), 1);
    // Nine places are available, so the tenth and eleventh foods, the mango and the plum, are
    // reported once each.
    EXPECT_EQ(h.log().Count("!!! THERE IS MORE FOOD THEN CAN FIT ON SHELFS !!!"), 2);
    // The nine shipped fruits and the two added ones make 11, and both reports give that total.
    EXPECT_EQ(h.log().Count("_food.Count: 11"), 2);
    // Places are counted along the list, the misplaced food included: the mango, tenth of the
    // list, is left out too.
    EXPECT_EQ(MarketShelf(1), (Strings{kApple, kBanana, kPear}));
    EXPECT_EQ(MarketShelf(3), (Strings{"food-fruits-7-Watermelon", "food-fruits-8-Pineapple", ""}));
}

}  // namespace
}  // namespace shop_test
