// A whole feeding, played by scripts on the real game: buy a food in the supermarket, quit,
// come back, take it from the fridge to the pet's mouth.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"
#include "engine/store/PrefsStore.h"
#include "game/economy/DatabaseManager.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

nlohmann::json Play(const TempDir& dir, const std::string& script, const std::string& name) {
    pettest::WriteFile(dir / (name + ".txt"), script);
    auto r =
        RunPet({"--headless", "--scene", "1", "--frames", "3000", "--now", "2026-12-20T10:00:00",
                "--data-dir", (dir / "data").string(), "--script", (dir / (name + ".txt")).string(),
                "--dump-state", (dir / (name + ".json")).string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
}

const Food* FindFood(const Catalogue& c, const std::string& id) {
    for (const auto& f : c.allFoodList)
        if (f->ID == id) return f.get();
    return nullptr;
}

const char* kBuy =
    "at 0.5 tap EatButton\n"
    "at 1.5 tap Fridge\n"
    "at 3.0 tap foodShelf1Slot1\n"
    "at 4.0 quit\n";

const char* kFeed =
    "at 0.5 tap EatButton\n"
    "at 2.0 press PrvaSlika\n"
    "at 2.2 drag eatCollider over 0.5\n"
    "at 3.0 release\n"
    "at 8.0 quit\n";

TEST(FeedingSession, ABoughtFoodSurvivesARestartAndFeedsThePet) {
    TempDir dir;
    auto bought = Play(dir, kBuy, "buy");
    ASSERT_EQ(bought["inventory"]["items"].size(), 1u) << bought["inventory"];
    const std::string id = bought["inventory"]["items"][0][0];
    EXPECT_EQ(bought["inventory"]["items"][0][1], 1);
    EXPECT_EQ(bought["cart"], 1);

    const Catalogue catalogue =
        DatabaseManager::ReadCatalogue([](const std::string&) { return false; });
    const Food* food = FindFood(catalogue, id);
    ASSERT_NE(food, nullptr) << id;
    EXPECT_EQ(bought["coins"], 50 - food->Price);

    // Back the next moment: the unit is still owned, and it stands on the fridge shelf.
    auto fed = Play(dir, kFeed, "feed");
    EXPECT_EQ(fed["coins"], 50 - food->Price);
    EXPECT_TRUE(fed["inventory"]["items"].empty()) << fed["inventory"];
    EXPECT_EQ(fed["xp"], food->Restors + 1);
    // No point has fallen yet: the fall waits a whole interval after the start.
    const double hungerAtStart = bought["store"]["eatValue"].get<double>();
    EXPECT_NEAR(fed["meters"]["hunger"]["value"].get<double>(), hungerAtStart + food->Restors + 1,
                1e-3);
}

TEST(FeedingSession, AFullPetRefusesAndTheFoodGlidesBack) {
    TempDir dir;
    auto bought = Play(dir,
                       "at 0.5 tap EatButton\nat 1.5 tap Fridge\nat 3.0 tap foodShelf1Slot1\n"
                       "at 3.5 tap foodShelf1Slot1\nat 4.0 quit\n",
                       "buy");
    ASSERT_EQ(bought["inventory"]["items"].size(), 1u);
    const std::string id = bought["inventory"]["items"][0][0];
    ASSERT_EQ(bought["inventory"]["items"][0][1], 2);
    {
        // The pet comes back nearly full: the first unit fills it, the second is one too many.
        auto opened = eng::PrefsStore::Open(dir / "data");
        ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
        opened.store->SetFloat("eatValue", 99.0f);
        ASSERT_TRUE(opened.store->Flush());
    }
    auto fed = Play(dir,
                    "at 0.5 tap EatButton\n"
                    "at 2.0 press PrvaSlika\nat 2.2 drag eatCollider over 0.5\nat 3.0 release\n"
                    "at 4.0 press PrvaSlika\nat 4.2 drag eatCollider over 0.5\nat 5.0 release\n"
                    "at 9.0 quit\n",
                    "feed");
    EXPECT_EQ(fed["xp"], 1);  // 99 to 100: the meter stops at full
    EXPECT_GE(fed["meters"]["hunger"]["value"].get<double>(), 100.0);
    // The refused unit is back on the shelf after its glide; a unit standing in a slot is not
    // counted in the stock behind it.
    EXPECT_EQ(fed["inventory"]["slots"][0], id);
    EXPECT_EQ(fed["inventory"]["items"], nlohmann::json::parse("[[\"" + id + "\", 0]]"));
    EXPECT_EQ(fed["store"]["_items"], id + "*1*");  // the saved string counts the shown unit
}

}  // namespace
