// A catalogue that cannot be used stops the load with one message naming the file and the
// fault, and leaves the lists that were there before untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CatalogueFixture.h"
#include "engine/core/Log.h"
#include "game/economy/CatalogueError.h"
#include "game/economy/DatabaseManager.h"

namespace {

using catalogue_test::SmallCatalogue;
using catalogue_test::WriteCatalogue;
using catalogue_test::WriteFile;
using nlohmann::json;

// Runs one load test per row of a table of unusable catalogues, then two tests of loads that
// succeed. Each row carries a function instead of a finished file, because WriteFile names its
// folder after the running test and there is none while the table is being built. The
// parameterised test first loads a good catalogue, then calls the row's function and loads the
// result into the same DatabaseManager. The message must begin with the path and the row's fault,
// and the data of the first load must still be there.
struct BadCatalogue {
    // Also ends the generated test's name, so it must be unique in the table and use characters
    // that GoogleTest accepts there, such as letters and digits.
    const char* name;
    // Writes the faulty file and returns its path.
    std::function<std::string()> write;
    const char* fault;  // the part of the message after "catalogue <path>: "
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct; without it a failing row would be printed as raw bytes.
void PrintTo(const BadCatalogue& c, std::ostream* os) {
    *os << c.name;
}

// Builds a new document for each call, so a row's change cannot leak into another row. The change
// may remove, replace or add keys, and the result is written out as Items.json.
std::string Changed(const std::function<void(json&)>& change) {
    json doc = SmallCatalogue();
    change(doc);
    return WriteCatalogue(doc);
}

// Most rows change one thing in a valid document, so that the fault named is the one to be found;
// the first ones do without a document, or write text that a json value could not express. Indexes
// in the messages count from 0 while level ids count from 1, so 'Levels'[1] is the level whose id
// should be 2.
const BadCatalogue kBadCatalogues[] = {
    {"MissingFile", [] { return WriteFile("unused", "") + ".missing"; }, "file not found"},
    {"Folder", [] { return std::filesystem::path(WriteFile("unused", "")).parent_path().string(); },
     "not a regular file"},
    {"UnknownAddress", [] { return std::string("https://example.invalid/Items.json"); },
     "cannot fetch this address"},
    {"EmptyFile", [] { return WriteFile("Items.json", ""); }, "line 1, column 1: "},
    {"MissingComma",
     [] {
         return WriteFile("Items.json", "{\n  \"wc\": {\n    \"tile\": []\n    \"toilet\": []\n");
     },
     "line 4, column 12: syntax error"},
    {"NotAnObject", [] { return WriteFile("Items.json", "[1, 2]"); },
     "the file is not an object (found array)"},
    {"MissingSection", [] { return Changed([](json& d) { d.erase("food"); }); },
     "section 'food' is missing"},
    {"SectionOfWrongType", [] { return Changed([](json& d) { d["kitchen"] = json::array(); }); },
     "section 'kitchen' is not an object (found array)"},
    {"MissingCategory", [] { return Changed([](json& d) { d["wc"].erase("curtain"); }); },
     "'wc': category 'curtain' is missing"},
    {"CategoryNotAnArray",
     [] { return Changed([](json& d) { d["living-room"]["tv"] = json::object(); }); },
     "'living-room'/'tv' is not an array (found object)"},
    {"RecordNotAnObject",
     [] { return Changed([](json& d) { d["wardrobe"]["fur"].push_back("Golden Fur"); }); },
     "'wardrobe'/'fur'[1] is not an object (found string \"Golden Fur\")"},
    {"MissingKey", [] { return Changed([](json& d) { d["bed-room"]["lamp"][0].erase("price"); }); },
     "'bed-room'/'lamp'[0]: key 'price' is missing"},
    {"IdNotAString", [] { return Changed([](json& d) { d["kitchen"]["table"][0]["id"] = 7; }); },
     "'kitchen'/'table'[0]: key 'id' is not a string (found number 7)"},
    {"PriceAsText",
     [] { return Changed([](json& d) { d["kitchen"]["window"][0]["price"] = "30"; }); },
     "'kitchen'/'window'[0]: key 'price' is not an integer (found string \"30\")"},
    {"FractionalShelf",
     [] { return Changed([](json& d) { d["food"]["meals"][0]["shelf"] = 1.5; }); },
     "'food'/'meals'[0]: key 'shelf' is not an integer (found number 1.5)"},
    {"MissingRestors",
     [] { return Changed([](json& d) { d["food"]["drinks"][0].erase("restors"); }); },
     "'food'/'drinks'[0]: key 'restors' is missing"},
    {"PriceTooLarge",
     [] { return Changed([](json& d) { d["wc"]["toilet"][0]["price"] = 3000000000u; }); },
     "'wc'/'toilet'[0]: key 'price' is outside the 32-bit range (found 3000000000)"},
    {"UnlockTooSmall",
     [] { return Changed([](json& d) { d["wc"]["tile"][0]["levelUnlock"] = -3000000000LL; }); },
     "'wc'/'tile'[0]: key 'levelUnlock' is outside the 32-bit range (found -3000000000)"},
    {"NumberTooLargeForADouble",
     [] {
         // Edited as text, because a double cannot hold 1e999 and so a json value could not carry
         // it into the file.
         std::string text = SmallCatalogue().dump();
         // Matches the compact form that dump() writes without an indent; with an indent there
         // would be a space after the colon and the search would find nothing.
         const std::string price = "\"price\":30";
         text.replace(text.find(price), price.size(), "\"price\":1e999");
         return WriteFile("Items.json", text);
     },
     "number overflow parsing '1e999'"},
    {"NegativePrice", [] { return Changed([](json& d) { d["food"]["meals"][0]["price"] = -5; }); },
     "'food'/'meals'[0]: key 'price' is negative (found -5)"},
    {"LowestPrice",
     [] { return Changed([](json& d) { d["kitchen"]["table"][0]["price"] = INT32_MIN; }); },
     "'kitchen'/'table'[0]: key 'price' is negative (found -2147483648)"},
    {"NegativeRestors",
     [] { return Changed([](json& d) { d["food"]["drinks"][0]["restors"] = -1; }); },
     "'food'/'drinks'[0]: key 'restors' is negative (found -1)"},
    {"NegativeLevelCoins", [] { return Changed([](json& d) { d["Levels"][1]["coins"] = -25; }); },
     "'Levels'[1]: key 'coins' is negative (found -25)"},
    {"NegativeLevelXp", [] { return Changed([](json& d) { d["Levels"][1]["xp"] = -30; }); },
     "'Levels'[1]: key 'xp' is negative (found -30)"},
    {"MissingLevels", [] { return Changed([](json& d) { d.erase("Levels"); }); },
     "section 'Levels' is missing"},
    {"LevelsNotAnArray", [] { return Changed([](json& d) { d["Levels"] = json::object(); }); },
     "section 'Levels' is not an array (found object)"},
    {"NoLevels", [] { return Changed([](json& d) { d["Levels"] = json::array(); }); },
     "section 'Levels' holds no level"},
    {"LevelGap", [] { return Changed([](json& d) { d["Levels"][1]["id"] = 3; }); },
     "'Levels'[1]: id is 3, expected 2 (levels count up from 1 without gaps)"},
    {"LevelXpAsText", [] { return Changed([](json& d) { d["Levels"][0]["xp"] = "0"; }); },
     "'Levels'[0]: key 'xp' is not an integer (found string \"0\")"},
    {"MissingReminders", [] { return Changed([](json& d) { d.erase("notification"); }); },
     "section 'notification' is missing"},
    {"ReminderNotAnArray",
     [] { return Changed([](json& d) { d["notification"]["sleep"] = "Sleep!"; }); },
     "'notification'/'sleep' is not an array (found string \"Sleep!\")"},
    {"ReminderWithoutMessage",
     [] { return Changed([](json& d) { d["notification"]["hunger"][1].erase("message"); }); },
     "'notification'/'hunger'[1]: key 'message' is missing"},
};

class CatalogueFaults : public ::testing::TestWithParam<BadCatalogue> {};

TEST_P(CatalogueFaults, StopTheLoadWithOneMessageAndKeepTheOldLists) {
    DatabaseManager db;
    // Named good.json because both files land in the same folder, and most rows write theirs as
    // Items.json.
    db.Load(WriteFile("good.json", SmallCatalogue().dump()), nullptr);
    const std::string goodPath = db.path();
    // These are copies. A reference into db would compare each list with itself later and could
    // not show a change.
    const ItemList itemsBefore = db.allItemsList();
    const FoodList foodsBefore = db.allFoodList();
    const auto furBefore = db.furList();

    const std::string path = GetParam().write();
    const std::string expected = "catalogue " + path + ": " + GetParam().fault;
    // Starts after the good load and after the faulty file is written, so the lines captured come
    // from the failing load.
    eng::LogCapture log;
    try {
        db.Load(path, nullptr);
        // Reached when Load returns normally. An exception of another type is not caught below,
        // and GoogleTest then reports it as a failure of this row.
        FAIL() << "the load went through";
    } catch (const CatalogueError& e) {
        // Cuts the message to the length of the expected text. A shorter message does no harm,
        // since substr from 0 simply returns what there is, and the comparison then fails.
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
        // Comparing the whole list of lines also fails on a second message or on a warning logged
        // beside the error.
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"[error] " + std::string(e.what())});
    }
    // The path tells the two loads apart even where the faulty file holds the same items as the
    // good one, as in the reminder rows.
    EXPECT_EQ(db.path(), goodPath);
    EXPECT_EQ(db.allItemsList(), itemsBefore);
    EXPECT_EQ(db.allFoodList(), foodsBefore);
    EXPECT_EQ(db.furList(), furBefore);
    // SmallCatalogue has two levels; taking over the list of the NoLevels row, for one, would
    // leave none.
    EXPECT_EQ(db.GetLevelList().size(), 2u);
}

// The row's name becomes part of the test name after a slash, and WriteFile builds its folder from
// that name, so each row writes into a folder of its own.
INSTANTIATE_TEST_SUITE_P(Catalogue, CatalogueFaults, ::testing::ValuesIn(kBadCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CatalogueFile, AFileAddressIsReadLikeAPath) {
    const std::string path = WriteCatalogue(SmallCatalogue());
    DatabaseManager db;
    db.Load("file://" + path, nullptr);
    // The small catalogue holds one item for each category, so the number of items equals the
    // number of categories.
    EXPECT_EQ(db.allItemsList().size(), kItemCategories.size());
    EXPECT_EQ(db.path(), "file://" + path);
}

TEST(CatalogueFile, TheTextAndDocumentAreKept) {
    // The indent of 1 gives a layout that a plain dump() would not reproduce, so the kept text
    // must be what the file holds and not the document written out again.
    const std::string text = SmallCatalogue().dump(1);
    DatabaseManager db;
    // Before a load there is no document, so callers have to allow for null here.
    EXPECT_EQ(db.jsonData(), nullptr);
    db.Load(WriteFile("Items.json", text), nullptr);
    EXPECT_EQ(db.jsonText(), text);
    ASSERT_NE(db.jsonData(), nullptr);
    EXPECT_EQ(*db.jsonData(), SmallCatalogue());
}

}  // namespace
