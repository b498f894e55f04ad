// Reading a small catalogue: what lands in which list, shared records, bought flags, and the
// lookups by name with their log lines.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogueFixture.h"
#include "engine/core/Log.h"
#include "game/economy/DatabaseManager.h"

namespace {

using catalogue_test::SmallCatalogue;
using catalogue_test::WriteCatalogue;
using nlohmann::json;

// Writes small JSON catalogues, loads each into a DatabaseManager and checks what its getters and
// lookups hand back. Loaded() calls Load directly with a file path and an optional bought
// predicate, so these tests create no engine or preference store. Tests that check log output open
// an eng::LogCapture after loading, so that the captured lines come from the lookups alone. Two
// tables pair a section and category, or a food type, with the getter expected to return that
// list. The three constants are compared as whole log lines, so their spelling has to match the
// game's text exactly.
constexpr const char* kNoItems = "Item list does not exist!!!";
constexpr const char* kNoFood = "ERROR! Non existant food type.";
constexpr const char* kNoStrings = "String list does not exist!!!";

// Returns the manager by value, so each test owns its catalogue and can change records without
// touching another test. With the default null predicate, items come out not bought.
DatabaseManager Loaded(const json& doc, const BoughtPredicate& isBought = nullptr) {
    DatabaseManager db;
    db.Load(WriteCatalogue(doc), isBought);
    return db;
}

using ItemGetter = const ItemList& (DatabaseManager::*)() const;
using FoodGetter = const FoodList& (DatabaseManager::*)() const;

// One row ties a section and category of the file to the member function that should return the
// same list.
struct ItemProperty {
    const char* section;
    const char* category;
    ItemGetter getter;
};

// 22 rows: six living-room, three kitchen, four wc, four bed-room and five wardrobe. A getter that
// returned another category's list would fail on the record id, because the small catalogue names
// its single item after section and category, as in wc/tile.
const ItemProperty kItemProperties[] = {
    {"living-room", "tv", &DatabaseManager::livingTvList},
    {"living-room", "carpet", &DatabaseManager::livingCarpetList},
    {"living-room", "wall", &DatabaseManager::livingWallList},
    {"living-room", "floor", &DatabaseManager::livingFloorList},
    {"living-room", "picture", &DatabaseManager::livingPictureList},
    {"living-room", "ukrasi", &DatabaseManager::livingUkrasiList},
    {"kitchen", "fridge1", &DatabaseManager::kitchenFridgeList},
    {"kitchen", "window", &DatabaseManager::kitchenWindowList},
    {"kitchen", "table", &DatabaseManager::kitchenTableList},
    {"wc", "tile", &DatabaseManager::wcTileList},
    {"wc", "toilet", &DatabaseManager::wcToiletList},
    {"wc", "carpet", &DatabaseManager::wcCarpetList},
    {"wc", "curtain", &DatabaseManager::wcCurtainList},
    {"bed-room", "lamp", &DatabaseManager::bedLampList},
    {"bed-room", "bedclothes", &DatabaseManager::bedClothesList},
    {"bed-room", "wallpictures", &DatabaseManager::WallPictures},
    {"bed-room", "posteljina", &DatabaseManager::Posteljina},
    {"wardrobe", "hats", &DatabaseManager::hatsList},
    {"wardrobe", "glasses", &DatabaseManager::glassesList},
    {"wardrobe", "eyes", &DatabaseManager::eyesList},
    {"wardrobe", "clothes", &DatabaseManager::clothesList},
    {"wardrobe", "fur", &DatabaseManager::furList},
};

// The foods sit together under one section, so the type name alone identifies a list and a plain
// pair is enough.
const std::pair<const char*, FoodGetter> kFoodProperties[] = {
    {"desserts", &DatabaseManager::dessertsList},     {"drinks", &DatabaseManager::drinksList},
    {"fast-food", &DatabaseManager::fastFoodList},    {"fruits", &DatabaseManager::fruitsList},
    {"meals", &DatabaseManager::mealsList},           {"potions", &DatabaseManager::potionsList},
    {"vegetables", &DatabaseManager::vegetablesList},
};

TEST(CatalogueLists, EachPropertyHoldsItsOwnFileCategoryAndLookupsReturnIt) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    eng::LogCapture log;
    for (const ItemProperty& p : kItemProperties) {
        const ItemList& list = (db.*p.getter)();
        // ASSERT stops the test before list[0] could be read from an empty list.
        ASSERT_EQ(list.size(), 1u) << p.section << "/" << p.category;
        EXPECT_EQ(list[0]->ID, std::string(p.section) + "/" + p.category);
        // Comparing addresses shows that the lookup returns a reference to the manager's own list;
        // equal contents would not prove that.
        EXPECT_EQ(&db.GetItemList(p.section, p.category), &list) << "a copy, not the list";
    }
    for (const auto& [type, getter] : kFoodProperties) {
        const FoodList& list = (db.*getter)();
        ASSERT_EQ(list.size(), 1u) << type;
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // food-drinks-2-X passes for drinks, and the number and ending stay free.
        EXPECT_EQ(list[0]->ID.rfind(std::string("food-") + type + "-", 0), 0u) << list[0]->ID;
        EXPECT_EQ(&db.GetFoodList(type), &list) << "a copy, not the list";
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CatalogueLists, RecordsCarryEveryFieldOfTheFile) {
    json doc = SmallCatalogue();
    // The two numbers differ, so swapped fields would show. The record must also load with the
    // colour key present, although no field takes it.
    doc["kitchen"]["table"] = json::array({{{"id", "kitchen-table-1"},
                                            {"title", "Pine Table"},
                                            {"levelUnlock", 7},
                                            {"price", 120},
                                            {"colour", "ignored"}}});
    doc["food"]["meals"] = json::array({{{"id", "food-meals-1-Soup"},
                                         {"title", "Soup"},
                                         {"levelUnlock", 3},
                                         {"price", 25},
                                         {"restors", 40},
                                         {"shelf", 2}}});
    const DatabaseManager db = Loaded(doc);

    const Item& table = *db.kitchenTableList().at(0);
    EXPECT_EQ(table.ID, "kitchen-table-1");
    EXPECT_EQ(table.Title, "Pine Table");
    EXPECT_EQ(table.LevelUnlock, 7);
    EXPECT_EQ(table.Price, 120);
    // The record gives neither flag: Bought comes from the predicate, which is absent here, and
    // Selected starts out false.
    EXPECT_FALSE(table.Bought);
    EXPECT_FALSE(table.Selected);

    const Food& soup = *db.mealsList().at(0);
    EXPECT_EQ(soup.ID, "food-meals-1-Soup");
    EXPECT_EQ(soup.Title, "Soup");
    EXPECT_EQ(soup.LevelUnlock, 3);
    EXPECT_EQ(soup.Price, 25);
    EXPECT_EQ(soup.Restors, 40);
    EXPECT_EQ(soup.Shelf, 2);
}

// Rooms in table order, then the wardrobe; foods in type order; each in file order.
TEST(CatalogueLists, AllListsFollowTheLoadingOrderAndShareTheRecords) {
    json doc = SmallCatalogue();
    // A second toilet gives one category two records, which makes the order inside a category
    // visible.
    doc["wc"]["toilet"].push_back(
        {{"id", "wc-toilet-2"}, {"title", "Second"}, {"levelUnlock", 1}, {"price", 5}});
    DatabaseManager db = Loaded(doc);

    // The expected ids are built from kItemCategories, since each item's id is its section, a
    // slash and its category. The extra toilet goes in right after the first one.
    std::vector<std::string> expected;
    for (const ItemCategory& c : kItemCategories) {
        expected.push_back(std::string(c.section) + "/" + std::string(c.category));
        if (c.section == "wc" && c.category == "toilet") expected.push_back("wc-toilet-2");
    }
    std::vector<std::string> ids;
    for (const auto& item : db.allItemsList())
        ids.push_back(item->ID);
    EXPECT_EQ(ids, expected);

    std::vector<std::string> foods, expectedFoods;
    for (const auto& f : db.allFoodList())
        foods.push_back(f->ID);
    for (std::string_view type : kFoodTypes)
        expectedFoods.push_back(db.GetFoodList(type)[0]->ID);
    EXPECT_EQ(foods, expectedFoods);

    // One record, two lists: a selection made through the category list shows everywhere.
    const auto& second = db.wcToiletList().at(1);
    // Index 11 follows from the order: taken in the sequence of kItemProperties, six living-room
    // items, three kitchen items, the tile and the first toilet fill 0 to 10. Comparing raw
    // pointers proves that the record is shared and not an equal copy.
    EXPECT_EQ(second.get(), db.allItemsList().at(11).get());
    // second is a const reference to the pointer, not to the item, so the item itself can still be
    // changed.
    second->Selected = true;
    EXPECT_TRUE(db.allItemsList().at(11)->Selected);
    // Potions come sixth among the food types and each type has one record, hence index 5.
    EXPECT_EQ(db.potionsList()[0].get(), db.allFoodList()[5].get());
}

// The name carpet occurs in two sections, so a lookup keyed by category alone would mix them up.
TEST(CatalogueLists, TheTwoCarpetCategoriesAreSeparate) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    EXPECT_EQ(db.GetItemList("wc", "carpet").at(0)->ID, "wc/carpet");
    EXPECT_EQ(db.GetItemList("living-room", "carpet").at(0)->ID, "living-room/carpet");
    EXPECT_NE(&db.wcCarpetList(), &db.livingCarpetList());
}

TEST(CatalogueLists, AnEmptyCategoryIsAnEmptyListFoundQuietly) {
    json doc = SmallCatalogue();
    doc["bed-room"]["lamp"] = json::array();
    doc["food"]["fruits"] = json::array();
    const DatabaseManager db = Loaded(doc);
    eng::LogCapture log;
    EXPECT_TRUE(db.GetItemList("bed-room", "lamp").empty());
    EXPECT_TRUE(db.GetFoodList("fruits").empty());
    // A failed lookup returns an empty list as well, so it is the address that shows this to be
    // the category's own list.
    EXPECT_EQ(&db.GetItemList("bed-room", "lamp"), &db.bedLampList());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CatalogueBought, AnItemIsBoughtWhenTheStoreHasItsIdAndFoodsNeverAre) {
    // The food id is in the set on purpose: it lets the potion check below fail if foods were ever
    // matched against the store.
    const std::set<std::string> stored = {"kitchen/fridge1", "wardrobe/eyes", "food-potions-6-X"};
    // The predicate fills asked through a captured reference, so both locals are declared before
    // db and outlive it.
    std::vector<std::string> asked;
    const DatabaseManager db = Loaded(SmallCatalogue(), [&](const std::string& id) {
        asked.push_back(id);
        return stored.count(id) > 0;
    });
    for (const auto& item : db.allItemsList())
        EXPECT_EQ(item->Bought, stored.count(item->ID) > 0) << item->ID;
    for (const auto& item : db.allItemsList())
        EXPECT_FALSE(item->Selected) << item->ID;
    EXPECT_FALSE(db.potionsList().at(0)->Bought);
    EXPECT_EQ(asked.size(), db.allItemsList().size()) << "one question per item, none for foods";
}

// logs tells whether the miss should write kNoItems; the returned list is empty in either case.
struct BadItemLookup {
    const char* section;
    const char* category;
    bool logs;
};

class ItemLookupMisses : public ::testing::TestWithParam<BadItemLookup> {};

TEST_P(ItemLookupMisses, GiveAnEmptyListAndLogOnlyWhenASectionWasNamed) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    eng::LogCapture log;
    EXPECT_TRUE(db.GetItemList(GetParam().section, GetParam().category).empty());
    if (GetParam().logs)
        EXPECT_EQ(log.Lines(), std::vector<std::string>{kNoItems});
    else
        EXPECT_TRUE(log.Lines().empty());
}

// An empty section is silent whatever the category, while an empty category under a named section
// is logged. Names match exactly, so Kitchen with a capital misses, and foods cannot be reached
// through the item lookup.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, ItemLookupMisses,
    ::testing::Values(BadItemLookup{"", "tv", false}, BadItemLookup{"", "", false},
                      BadItemLookup{"living-room", "sofa", true},
                      BadItemLookup{"living-room", "", true}, BadItemLookup{"garage", "tv", true},
                      BadItemLookup{"Kitchen", "fridge1", true},
                      BadItemLookup{"kitchen", "tv", true},  // a category of another section
                      BadItemLookup{"wc", "tiles", true},    // the kind key, not the category
                      BadItemLookup{"food", "desserts", true}));

// Unlike an empty section in the item lookup, an empty type name is logged here.
TEST(CatalogueFoodLookup, AnUnknownTypeGivesAnEmptyListAndOneLogLine) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    for (const char* type : {"Potions", "", "food", "fastfood", "hats"}) {
        // A fresh capture for each type keeps the expected count at exactly one line per miss.
        eng::LogCapture log;
        EXPECT_TRUE(db.GetFoodList(type).empty()) << type;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{kNoFood}) << type;
    }
}

TEST(CatalogueLevels, EachLevelListsTheItemsThatUnlockAtIt) {
    json doc = SmallCatalogue();
    // The small catalogue already has two levels, so this row becomes index 2.
    doc["Levels"].push_back({{"id", 3}, {"xp", 60}, {"coins", 35}});
    // The televisions unlock at level 1, level 3 and level 9. No row exists for level 9, so that
    // one must be left out without disturbing the others.
    doc["living-room"]["tv"] = json::array(
        {{{"id", "living-tv-1"}, {"title", "Box TV"}, {"levelUnlock", 1}, {"price", 0}},
         {{"id", "living-tv-2"}, {"title", "Flat TV"}, {"levelUnlock", 3}, {"price", 90}},
         {{"id", "living-tv-3"}, {"title", "Far TV"}, {"levelUnlock", 9}, {"price", 500}}});
    // Only the unlock level changes, so the hats item keeps its id and moves from level 2 to level
    // 3.
    doc["wardrobe"]["hats"][0]["levelUnlock"] = 3;
    doc["food"]["drinks"][0]["levelUnlock"] = 3;
    const DatabaseManager db = Loaded(doc);

    const std::vector<Level> levels = db.GetLevelList();
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[2].Id, 3);
    EXPECT_EQ(levels[2].Xp, 60);
    EXPECT_EQ(levels[2].Coins, 35);

    std::vector<std::string> at1, at3;
    for (const Item& i : levels[0].Items)
        at1.push_back(i.ID);
    for (const Item& i : levels[2].Items)
        at3.push_back(i.ID);
    EXPECT_EQ(at1, std::vector<std::string>{"living-tv-1"});
    // Within a level the items keep the loading order, so the living-room one comes before the
    // wardrobe one.
    EXPECT_EQ(at3, (std::vector<std::string>{"living-tv-2", "wardrobe/hats"}));
    // Level 2 gets every other item of the small catalogue; the level-9 television and the
    // drink (foods are never attached) are nowhere.
    EXPECT_EQ(levels[1].Items.size(), kItemCategories.size() - 2);
    for (const Level& level : levels)
        for (const Item& i : level.Items) {
            EXPECT_NE(i.ID, "living-tv-3");
            EXPECT_NE(i.ID.rfind("food-", 0), 0u) << i.ID;
        }

    // Entries carry the id and title only.
    const Item& flat = levels[2].Items[0];
    EXPECT_EQ(flat.Title, "Flat TV");
    // The file gives this television price 90 and unlock level 3, so the zeros show that those
    // fields were not copied.
    EXPECT_EQ(flat.Price, 0);
    EXPECT_EQ(flat.LevelUnlock, 0);
    EXPECT_FALSE(flat.Bought);
}

TEST(CatalogueLevels, EveryCallBuildsAFreshTable) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    std::vector<Level> first = db.GetLevelList();
    // Both edits touch the caller's copy, so the next call must still give 40 xp and the full item
    // list for level 2.
    first[1].Items.clear();
    first[1].Xp = 999;
    const std::vector<Level> second = db.GetLevelList();
    EXPECT_EQ(second[1].Xp, 40);
    // Each category has one item and all of them unlock at level 2, so the count equals the number
    // of categories.
    EXPECT_EQ(second[1].Items.size(), kItemCategories.size());
}

TEST(CatalogueTexts, ReadsTheMessagesOfOneCategoryInOrder) {
    const DatabaseManager db = Loaded(SmallCatalogue());
    eng::LogCapture log;
    EXPECT_EQ(db.GetStringValue("notification", "hunger"),
              (std::vector<std::string>{"Feed me!", "I'm hungry."}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(CatalogueTexts, APathWithoutMessagesGivesAnEmptyListAndOneLogLine) {
    json doc = SmallCatalogue();
    // Keys the game does not know are kept in the document, unchecked.
    doc["extra"]["mixed"] = json::array({{{"message", "kept?"}}, {{"text", "no"}}});
    doc["notification"]["none"] = json::array();
    const DatabaseManager db = Loaded(doc);
    // The rows miss in different ways: an unknown key, an unknown section, and values of the wrong
    // shape. Levels is a list and not an object, so looking for a key in it must count as a miss
    // and not throw.
    const std::pair<const char*, const char*> misses[] = {
        {"notification", "sleep"}, {"notices", "hunger"},
        {"Levels", "hunger"},      {"living-room", "tv"},  // objects without "message"
        {"extra", "mixed"},  // one entry without a message: nothing is handed out
    };
    for (const auto& [section, key] : misses) {
        eng::LogCapture log;
        EXPECT_TRUE(db.GetStringValue(section, key).empty()) << section << "/" << key;
        EXPECT_EQ(log.Lines(), std::vector<std::string>{kNoStrings}) << section << "/" << key;
    }
    // An array that is present but empty counts as found, so the result is empty without a log
    // line.
    eng::LogCapture log;
    EXPECT_TRUE(db.GetStringValue("notification", "none").empty());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
