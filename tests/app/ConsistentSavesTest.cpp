// Every state the store commits during scripted buying, eating and a level-up is one the game's
// rules accept, checked commit by commit through the test build's commit log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"
#include "StoreRules.h"
#include "game/economy/DatabaseManager.h"

namespace {

using pettest::RunPet;
using pettest::StoredState;
using pettest::StoreRules;
using pettest::TempDir;

Catalogue ShippedCatalogue() {
    return DatabaseManager::ReadCatalogue([](const std::string&) { return false; });
}

StoredState State(std::initializer_list<std::pair<const char*, eng::PrefValue>> rows) {
    StoredState s;
    for (const auto& [key, value] : rows)
        s[key] = value;
    return s;
}

// The checker itself: each kind of fault it is there to catch is caught.
TEST(StoreRulesCheck, CatchesCoinsWithoutFoodFoodWithoutExperienceAndMetersOutOfRange) {
    const std::string cupcake = "food-desserts-1-Cupcake";  // 8 coins, restores 10
    StoreRules rules(ShippedCatalogue());
    EXPECT_TRUE(rules.Check(State({{"coins", 50}, {"eatValue", 60.0f}})).empty());
    // Paid, but the food is not saved yet.
    EXPECT_EQ(rules.Check(State({{"coins", 42}})).size(), 1u);

    StoreRules buying(ShippedCatalogue());
    EXPECT_TRUE(buying.Check(State({{"coins", 42}, {"_items", cupcake + "*1*"}})).empty());
    // Eaten, with no experience in the same commit.
    EXPECT_EQ(buying.Check(State({{"coins", 42}, {"_items", std::string()}})).size(), 1u);
    EXPECT_EQ(buying.eatenValue(), 8);

    StoreRules eating(ShippedCatalogue());
    ASSERT_TRUE(eating.Check(State({{"coins", 42}, {"_items", cupcake + "*1*"}})).empty());
    EXPECT_TRUE(
        eating.Check(State({{"coins", 42}, {"_items", std::string()}, {"xp", 11.0f}})).empty());

    // A level's coins without the level, and the level with its coins.
    StoreRules levels(ShippedCatalogue());
    EXPECT_EQ(levels.Check(State({{"coins", 75}, {"level", 1}})).size(), 1u);
    StoreRules paid(ShippedCatalogue());
    EXPECT_TRUE(paid.Check(State({{"coins", 75}, {"level", 2}})).empty());

    StoreRules meters(ShippedCatalogue());
    EXPECT_EQ(meters.Check(State({{"wcValue", -0.125f}, {"playValue", 100.5f}})).size(), 2u);
    EXPECT_EQ(meters.Check(State({{"eatValue", std::nanf("")}})).size(), 1u);
}

class ConsistentSaves : public ::testing::Test {
  protected:
    void SetUp() override { setenv("PET_COMMIT_LOG", log().c_str(), 1); }
    void TearDown() override { unsetenv("PET_COMMIT_LOG"); }

    std::string log() const { return (dir / "commits.jsonl").string(); }

    nlohmann::json Play(const std::string& script, const std::string& name, int frames) {
        pettest::WriteFile(dir / (name + ".txt"), script);
        auto r = RunPet({"--headless", "--scene", "1", "--frames", std::to_string(frames), "--now",
                         "2026-12-20T10:00:00", "--host", "none", "--data-dir",
                         (dir / "data").string(), "--script", (dir / (name + ".txt")).string(),
                         "--dump-state", (dir / (name + ".json")).string()},
                        240.0);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
    }

    TempDir dir;
};

// Buys at moments spread over a minute (the happiness meter flushes every 40 s meanwhile), then
// three meals, each with the rise of the hunger meter still running when the next one comes.
const char* kShopping =
    "at 0.5 tap EatButton\n"
    "at 1.5 tap Fridge\n"
    "at 3.0 tap foodShelf1Slot1\n"
    "at 20.0 tap foodShelf1Slot1\n"
    "at 39.9 tap foodShelf1Slot1\n"
    "at 55.0 tap foodShelf1Slot1\n"
    "at 60.0 quit\n";

const char* kMeals =
    "at 0.5 tap EatButton\n"
    "at 2.0 press PrvaSlika\nat 2.2 drag eatCollider over 0.5\nat 3.0 release\n"
    "at 6.0 press PrvaSlika\nat 6.2 drag eatCollider over 0.5\nat 7.0 release\n"
    "at 10.0 press PrvaSlika\nat 10.2 drag eatCollider over 0.5\nat 11.0 release\n"
    "at 40.0 quit\n";

TEST_F(ConsistentSaves, EveryCommitOfBuyingAndEatingFollowsTheRules) {
    const auto bought = Play(kShopping, "shop", 3700);
    ASSERT_EQ(bought["inventory"]["items"].size(), 1u) << bought["inventory"];
    ASSERT_EQ(bought["inventory"]["items"][0][1], 4);
    const auto fed = Play(kMeals, "meals", 2500);
    ASSERT_EQ(fed["inventory"]["items"].size(), 1u) << fed["inventory"];
    EXPECT_EQ(fed["inventory"]["items"][0][1], 0) << "one unit left, shown on the shelf";

    const auto commits = pettest::ReadCommitLog(log());
    ASSERT_GT(commits.size(), 10u);
    StoreRules rules(ShippedCatalogue());
    for (std::size_t i = 0; i < commits.size(); ++i)
        for (const std::string& fault : rules.Check(commits[i]))
            ADD_FAILURE() << "commit " << i + 1 << ": " << fault;
    EXPECT_GT(rules.eatenValue(), 0);
}

// A fourth meal passes the 30 points of experience level 2 asks: its coins and the level land
// in the same commit as the meal.
TEST_F(ConsistentSaves, EveryCommitOfALevelUpFollowsTheRules) {
    const auto bought = Play(kShopping, "shop", 3700);
    ASSERT_EQ(bought["inventory"]["items"][0][1], 4);
    const std::string fourMeals =
        std::string(kMeals).substr(0, std::string(kMeals).rfind("at 40.0 quit")) +
        "at 14.0 press PrvaSlika\nat 14.2 drag eatCollider over 0.5\nat 15.0 release\n"
        "at 40.0 quit\n";
    const auto fed = Play(fourMeals, "meals", 2500);
    EXPECT_TRUE(fed["inventory"]["items"].empty()) << fed["inventory"];
    ASSERT_EQ(fed["store"]["level"], 2) << "the meals were meant to reach level 2";

    const auto commits = pettest::ReadCommitLog(log());
    StoreRules rules(ShippedCatalogue());
    bool levelSeen = false;
    for (std::size_t i = 0; i < commits.size(); ++i) {
        for (const std::string& fault : rules.Check(commits[i]))
            ADD_FAILURE() << "commit " << i + 1 << ": " << fault;
        auto level = commits[i].find("level");
        levelSeen = levelSeen || (level != commits[i].end() && std::get<int>(level->second) == 2);
    }
    EXPECT_TRUE(levelSeen);
}

}  // namespace
