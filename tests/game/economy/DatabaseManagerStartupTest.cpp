// The catalogue manager at start-up: where it finds the file, bought flags from the store of the
// running engine, and a clear stop when the file cannot be used.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "CatalogueFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PrefsStore.h"
#include "game/economy/CatalogueError.h"
#include "game/economy/DataFiles.h"
#include "game/economy/DatabaseManager.h"

namespace {

using catalogue_test::RealCatalogue;
using catalogue_test::SmallCatalogue;
using catalogue_test::WriteCatalogue;

// Restores the catalogue setting and PET_CATALOG whatever a test did with them.
class CatalogueStartup : public ::testing::Test {
  protected:
    // PET_CATALOG is copied before it is unset, so that TearDown can put it back and a value from
    // the surrounding shell cannot choose the file under test.
    void SetUp() override {
        if (const char* env = std::getenv("PET_CATALOG")) savedEnv_ = env;
        unsetenv("PET_CATALOG");
        store = &engine.AddSubsystem<eng::PrefsStore>();
    }
    void TearDown() override {
        // catalogPath is static, so a path left here would reach the tests that run afterwards.
        DatabaseManager::catalogPath.clear();
        if (savedEnv_)
            setenv("PET_CATALOG", savedEnv_->c_str(), 1);
        else
            unsetenv("PET_CATALOG");
    }

    eng::Engine engine;
    eng::PrefsStore* store = nullptr;

  private:
    // Holds no value when the variable was not set at all, which tells TearDown to unset it
    // instead of setting it to an empty text.
    std::optional<std::string> savedEnv_;
};

TEST_F(CatalogueStartup, AnyStoredValueUnderAnItemsIdMarksItBought) {
    // The stored item values are 1, 0, an empty text and 0.0. The flag depends on whether the key
    // exists, so the zero and empty ones count as bought too.
    store->SetInt("living-room/tv", 1);
    store->SetInt("kitchen/fridge1", 0);
    store->SetString("wardrobe/hats", "");
    store->SetFloat("wc/curtain", 0.0f);
    store->SetInt("food-drinks-2-X", 1);  // foods are never bought
    DatabaseManager::catalogPath = WriteCatalogue(SmallCatalogue());

    DatabaseManager db;
    // Constructing the manager does not start it; the loading waits for Startup.
    EXPECT_EQ(db.status(), ManagerStatus::Shutdown);
    db.Startup();
    EXPECT_EQ(db.status(), ManagerStatus::Started);

    for (const auto& item : db.allItemsList())
        EXPECT_EQ(item->Bought, store->HasKey(item->ID)) << item->ID;
    EXPECT_TRUE(db.GetItemList("kitchen", "fridge1").at(0)->Bought);
    EXPECT_TRUE(db.GetItemList("wc", "curtain").at(0)->Bought);
    EXPECT_FALSE(db.GetItemList("wc", "tile").at(0)->Bought);
    EXPECT_FALSE(db.drinksList().at(0)->Bought);
}

TEST_F(CatalogueStartup, ReadsTheShippedCatalogueByDefault) {
    DatabaseManager db;
    // SetUp removed the variable and no setting is made here, so the path comes from the data
    // folder search.
    db.Startup();
    EXPECT_EQ(db.status(), ManagerStatus::Started);
    // equivalent compares the files themselves, so two spellings of one path still match.
    EXPECT_TRUE(std::filesystem::equivalent(db.path(), RealCatalogue()));
    EXPECT_FALSE(db.eyesList().empty());
}

TEST_F(CatalogueStartup, AnUnusableFileStopsStartUpWithTheListsEmpty) {
    DatabaseManager::catalogPath = catalogue_test::WriteFile("Items.json", "{\"wc\": ");
    DatabaseManager db;
    eng::LogCapture log;
    EXPECT_THROW(db.Startup(), CatalogueError);
    EXPECT_EQ(db.status(), ManagerStatus::Shutdown);
    EXPECT_TRUE(db.allItemsList().empty());
    EXPECT_TRUE(db.allFoodList().empty());
    EXPECT_TRUE(db.GetLevelList().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    // Checks the start of the message, with the path and line number, and leaves the rest of the
    // wording free.
    EXPECT_EQ(
        log.Lines()[0].rfind("[error] catalogue " + DatabaseManager::catalogPath + ": line 1", 0),
        0u)
        << log.Lines()[0];
}

// The app reads the catalogue once before the home scene, so a bad file stops the game there.
TEST_F(CatalogueStartup, TheEarlyReadStopsOnTheSameFaultsAsStartUp) {
    // An empty object is valid JSON, so this fault lies in the missing contents, not in the
    // syntax.
    DatabaseManager::catalogPath = catalogue_test::WriteFile("Items.json", "{}");
    EXPECT_THROW(DatabaseManager::ReadCatalogue(nullptr), CatalogueError);
    DatabaseManager::catalogPath = WriteCatalogue(SmallCatalogue());
    // No manager object is involved: the catalogue comes back by value, with one record for each
    // item category.
    const Catalogue read = DatabaseManager::ReadCatalogue(nullptr);
    EXPECT_EQ(read.allItemsList.size(), kItemCategories.size());
    EXPECT_EQ(read.path, DatabaseManager::catalogPath);
}

TEST_F(CatalogueStartup, TheSettingComesFirstThenTheEnvironmentThenTheDataFolder) {
    // The sources are added from the weakest to the strongest, so each step shows the new one
    // overriding those before it. The made-up paths come back as given, so resolving does not
    // require the file to exist.
    EXPECT_EQ(DatabaseManager::ResolveCatalogPath(), FindDataFile("Items.json"));
    setenv("PET_CATALOG", "/elsewhere/Items.json", 1);
    EXPECT_EQ(DatabaseManager::ResolveCatalogPath(), "/elsewhere/Items.json");
    DatabaseManager::catalogPath = "/chosen/Items.json";
    EXPECT_EQ(DatabaseManager::ResolveCatalogPath(), "/chosen/Items.json");
}

TEST(DataFiles, FindsTheRepositorysDataFolderAboveTheProgram) {
    const std::string found = FindDataFile("Items.json");
    // Stops on an empty result, since equivalent needs paths that exist.
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::filesystem::equivalent(found, RealCatalogue()));
    EXPECT_EQ(FindDataFile("no-such-file.json"), "");
}

}  // namespace
