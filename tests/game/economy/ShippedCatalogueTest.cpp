// The catalogue that ships with the game: complete, consistent with the supermarket shelves,
// the feeding rules, the level-up display and the level table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "CatalogueFixture.h"
#include "game/economy/DatabaseManager.h"

namespace {

using catalogue_test::RealCatalogue;

// Reads the shipped catalogue into a bare DatabaseManager, with no scene or engine around it.
// GoogleTest builds a new fixture for each test, so every test starts from a fresh load.
class ShippedCatalogue : public ::testing::Test {
  protected:
    void SetUp() override { db.Load(RealCatalogue(), nullptr); }
    DatabaseManager db;
};

// The food type as the inventory derives it from an id: the text before the first digit run,
// without trailing "-", after the first "-".
std::string TypeOfFoodId(const std::string& id) {
    // The search stops at the first run of digits; an id without a digit has no type and gives "".
    std::smatch digits;
    if (!std::regex_search(id, digits, std::regex("\\d+"))) return "";
    // The first character of the match is also the first digit in the id, so finding it gives the
    // start of the run. "food-fast-food-12-Taco" is cut to "food-fast-food-", trimmed to
    // "food-fast-food", and loses its first word to leave "fast-food".
    std::string head = id.substr(0, id.find(digits.str()[0]));
    while (!head.empty() && head.back() == '-')
        head.pop_back();
    // Cutting at the first dash, not the last, keeps the dash that belongs to a type such as
    // "fast-food".
    const auto dash = head.find('-');
    return dash == std::string::npos ? "" : head.substr(dash + 1);
}

// Takes the text between the first and second dash, or all that follows the first if there is no
// second. It suits item ids, whose kind is one word; "food-fast-food-12-Taco" would give just
// "fast", so foods go through TypeOfFoodId.
std::string KindOf(const std::string& id) {
    const auto first = id.find('-');
    if (first == std::string::npos) return "";
    const auto second = id.find('-', first + 1);
    return id.substr(first + 1,
                     second == std::string::npos ? std::string::npos : second - first - 1);
}

TEST(FoodTypeRule, MatchesTheInventoryExamples) {
    EXPECT_EQ(TypeOfFoodId("food-potions-1-Energy-Potion"), "potions");
    EXPECT_EQ(TypeOfFoodId("food-fast-food-12-Taco"), "fast-food");
    EXPECT_EQ(TypeOfFoodId("food-drinks-Coffee"), "");
}

TEST_F(ShippedCatalogue, EveryCategoryHasAtLeastFourVariantsAndEveryFoodTypeThreeToNine) {
    for (const ItemCategory& c : kItemCategories)
        EXPECT_GE(db.GetItemList(c.section, c.category).size(), 4u)
            << c.section << "/" << c.category;
    for (std::string_view type : kFoodTypes) {
        // The upper bound of 9 is what three shelves of three slots can hold.
        const std::size_t n = db.GetFoodList(type).size();
        EXPECT_GE(n, 3u) << type;
        EXPECT_LE(n, 9u) << type;
    }
    EXPECT_FALSE(db.allItemsList().empty());
    EXPECT_FALSE(db.allFoodList().empty());
}

// Three shelves of three slots; the potions page shows one slot of shelf 2 and two of shelf 3.
// A shelf shows one price and one restore value, so the foods on it agree on both.
TEST_F(ShippedCatalogue, FoodsFitTheShelvesAndAgreeOnEachShelfsLabels) {
    for (std::string_view type : kFoodTypes) {
        const bool potions = type == "potions";
        // The map is keyed by shelf number, and its at() would throw for any other key. The ASSERT
        // on Shelf below ends the test before such a number can get that far.
        const std::map<int, std::size_t> capacity =
            potions ? std::map<int, std::size_t>{{1, 3}, {2, 1}, {3, 2}}
                    : std::map<int, std::size_t>{{1, 3}, {2, 3}, {3, 3}};
        std::map<int, std::vector<const Food*>> shelves;
        for (const auto& food : db.GetFoodList(type)) {
            ASSERT_TRUE(food->Shelf >= 1 && food->Shelf <= 3) << food->ID;
            shelves[food->Shelf].push_back(food.get());
        }
        // A shelf enters the map only when a food is put on it, so front() has an element here.
        // Comparing each food with the first is enough to show that all of them agree.
        for (const auto& [shelf, foods] : shelves) {
            EXPECT_LE(foods.size(), capacity.at(shelf)) << type << " shelf " << shelf;
            for (const Food* f : foods) {
                EXPECT_EQ(f->Price, foods.front()->Price) << f->ID;
                EXPECT_EQ(f->Restors, foods.front()->Restors) << f->ID;
                EXPECT_GT(f->Price, 0) << f->ID;
                EXPECT_GT(f->Restors, 0) << f->ID;
            }
        }
    }
}

TEST_F(ShippedCatalogue, IdsAreUniqueAndFollowTheirScheme) {
    // The kind in an id cannot be worked out from the category name: "wc/tile" uses "tiles" and
    // "wardrobe/hats" uses "hat". A new category needs a row here, or kind.at() throws.
    static const std::map<std::string, std::string> kind = {
        {"living-room/tv", "tv"},
        {"living-room/carpet", "carpet"},
        {"living-room/wall", "wall"},
        {"living-room/floor", "floor"},
        {"living-room/picture", "picture"},
        {"living-room/ukrasi", "ukrasi"},
        {"kitchen/fridge1", "fridge1"},
        {"kitchen/window", "window"},
        {"kitchen/table", "table"},
        {"wc/tile", "tiles"},
        {"wc/toilet", "toilet"},
        {"wc/carpet", "carpet"},
        {"wc/curtain", "curtain"},
        {"bed-room/lamp", "lamp"},
        {"bed-room/bedclothes", "bedclothes"},
        {"bed-room/wallpictures", "wallpictures"},
        {"bed-room/posteljina", "posteljina"},
        {"wardrobe/hats", "hat"},
        {"wardrobe/glasses", "glasses"},
        {"wardrobe/eyes", "eyes"},
        {"wardrobe/clothes", "clothes"},
        {"wardrobe/fur", "fur"},
    };
    // One set serves both the items and the foods, so an id shared between the two groups is
    // caught as well.
    std::set<std::string> seen;
    for (const ItemCategory& c : kItemCategories) {
        const std::string place = std::string(c.section) + "/" + std::string(c.category);
        for (const auto& item : db.GetItemList(c.section, c.category)) {
            EXPECT_TRUE(seen.insert(item->ID).second) << "repeated id " << item->ID;
            EXPECT_EQ(KindOf(item->ID), kind.at(place)) << item->ID;
            EXPECT_EQ(item->ID.find('*'), std::string::npos) << item->ID;
            EXPECT_FALSE(item->Title.empty()) << item->ID;
        }
    }
    for (std::string_view type : kFoodTypes)
        for (const auto& food : db.GetFoodList(type)) {
            EXPECT_TRUE(seen.insert(food->ID).second) << "repeated id " << food->ID;
            EXPECT_EQ(TypeOfFoodId(food->ID), type) << food->ID;
            // Saved food is written as id*count*, so a star inside an id would break the entry
            // apart when it is read back.
            EXPECT_EQ(food->ID.find('*'), std::string::npos) << food->ID;
            EXPECT_FALSE(food->Title.empty()) << food->ID;
        }
}

TEST_F(ShippedCatalogue, HoldsTheFoodsThatFeedingTreatsSpecially) {
    // Collecting the ids into a set makes the checks independent of list order and lets the
    // catalogue hold further potions and drinks.
    auto ids = [](const FoodList& list) {
        std::set<std::string> out;
        for (const auto& f : list)
            out.insert(f->ID);
        return out;
    };
    const std::set<std::string> potions = ids(db.potionsList());
    const std::set<std::string> drinks = ids(db.drinksList());
    for (const char* id : {"food-potions-1-Energy-Potion", "food-potions-2-Hungry-Potion",
                           "food-potions-3-Max-Potion", "food-potions-4-Sleep-Potion",
                           "food-potions-7-Strawberry-Juice"})
        EXPECT_TRUE(potions.count(id)) << id;
    for (const char* id :
         {"food-drinks-1-Coffee", "food-drinks-2-Ice-Tea", "food-drinks-3-Milk",
          "food-drinks-4-Milkshake", "food-drinks-5-Orange-Juice", "food-drinks-6-Orangeade"})
        EXPECT_TRUE(drinks.count(id)) << id;
}

TEST_F(ShippedCatalogue, LevelsRiseInExperienceAndCoins) {
    const std::vector<Level> levels = db.GetLevelList();
    // At least two levels must exist before levels[1] is read at the end, so a short table ends
    // the test here.
    ASSERT_GE(levels.size(), 30u);
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i].Id, int(i + 1));
    // Level 1 is where the player starts: nothing is needed or paid to reach it.
    for (std::size_t i = 2; i < levels.size(); ++i) {
        // The first comparison is level 3 against level 2, at index 2.
        EXPECT_GT(levels[i].Xp, levels[i - 1].Xp) << "level " << levels[i].Id;
        EXPECT_GT(levels[i].Coins, levels[i - 1].Coins) << "level " << levels[i].Id;
    }
    // The loop never compares level 2 with level 1, so its values are checked against 0 instead.
    EXPECT_GT(levels[1].Xp, 0);
    EXPECT_GT(levels[1].Coins, 0);
}

TEST_F(ShippedCatalogue, EveryItemUnlocksAtALevelThatListsItAndEveryLevelUnlocksSomething) {
    const std::vector<Level> levels = db.GetLevelList();
    // Turns the level table round, from item id to the level that lists it, to compare it with
    // each item's own LevelUnlock.
    std::map<std::string, int> listedAt;
    for (const Level& level : levels) {
        // Level 1 may have an empty list.
        if (level.Id > 1) {
            EXPECT_FALSE(level.Items.empty()) << "level " << level.Id;
        }
        for (const Item& item : level.Items)
            listedAt[item.ID] = level.Id;
    }
    for (const auto& item : db.allItemsList()) {
        // This must end the test on a missing id: operator[] on the next line would otherwise add
        // it with level 0 and spoil the size comparison that follows.
        ASSERT_TRUE(listedAt.count(item->ID)) << item->ID << " unlocks at " << item->LevelUnlock;
        EXPECT_EQ(listedAt[item->ID], item->LevelUnlock);
    }
    // Every item was found above, so equal sizes mean that no level lists an id which is not an
    // item.
    EXPECT_EQ(listedAt.size(), db.allItemsList().size());
    for (const auto& food : db.allFoodList()) {
        // Foods must not appear in the level lists, yet each still has to unlock at a level that
        // exists.
        EXPECT_FALSE(listedAt.count(food->ID)) << food->ID;
        EXPECT_TRUE(food->LevelUnlock >= 1 && food->LevelUnlock <= int(levels.size())) << food->ID;
    }
}

// Each category starts with a free variant that is there from the first level; later variants
// unlock one after the other and cost more.
TEST_F(ShippedCatalogue, VariantsOfACategoryUnlockInOrderAndCostMore) {
    for (const ItemCategory& c : kItemCategories) {
        const ItemList& list = db.GetItemList(c.section, c.category);
        // front() on an empty list is undefined, so the test has to stop here if a category has no
        // variants.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front()->LevelUnlock, 1) << list.front()->ID;
        EXPECT_EQ(list.front()->Price, 0) << list.front()->ID;
        for (std::size_t i = 1; i < list.size(); ++i) {
            // Two neighbours may unlock at the same level, but the price has to rise each time:
            // levels 1, 4, 4 with prices 0, 50, 80 pass, while prices 0, 50, 50 fail.
            EXPECT_GE(list[i]->LevelUnlock, list[i - 1]->LevelUnlock) << list[i]->ID;
            EXPECT_GT(list[i]->Price, list[i - 1]->Price) << list[i]->ID;
        }
    }
}

TEST_F(ShippedCatalogue, EveryReminderCategoryHasTexts) {
    const nlohmann::json& reminders = db.jsonData()->at("notification");
    ASSERT_FALSE(reminders.empty());
    for (const auto& [category, list] : reminders.items()) {
        const std::vector<std::string> texts = db.GetStringValue("notification", category);
        // The count is compared with the raw JSON list, so an entry lost on the way through
        // GetStringValue shows up as a difference.
        EXPECT_EQ(texts.size(), list.size()) << category;
        EXPECT_FALSE(texts.empty()) << category;
        for (const std::string& t : texts)
            EXPECT_FALSE(t.empty()) << category;
    }
}

}  // namespace
