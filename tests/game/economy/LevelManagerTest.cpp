// Experience and levels: the start from the store, experience adding up to the catalogue's
// target, the level-up that pays at once and raises the level two seconds later, the stored
// keys, and the highest level.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "CatalogueFixture.h"
#include "CoinLevelScene.h"

namespace {

using economy_test::EconomyScene;

// Levels 1..n of a small catalogue: {id, xp, coins} rows.
nlohmann::json LevelTable(std::initializer_list<std::array<int, 3>> rows) {
    nlohmann::json table = nlohmann::json::array();
    for (const auto& r : rows)
        table.push_back({{"id", r[0]}, {"xp", r[1]}, {"coins", r[2]}});
    return table;
}

class LevelManagerTest : public EconomyScene {
  protected:
    // Both values go into the store before StartHome, because the level manager reads them only
    // while it starts.
    void StartAt(int level, float xp) {
        h.store().SetInt(PrefsKeys::level, level);
        h.store().SetFloat(PrefsKeys::xp, xp);
        StartHome();
    }
    // Swaps the "Levels" part of the small catalogue for the given table and points the database
    // at the written copy. Call it before StartHome or StartAt, so that the start loads this
    // table.
    void UseLevels(nlohmann::json table) {
        nlohmann::json doc = catalogue_test::SmallCatalogue();
        doc["Levels"] = std::move(table);
        DatabaseManager::catalogPath = catalogue_test::WriteCatalogue(doc);
    }
    // Single points make the target be met on an exact call: with a target of 30, the thirtieth
    // call levels up and any further ones count towards the next target.
    void AddXpOneByOne(int points) {
        for (int i = 0; i < points; ++i)
            levels().addXp(1.0f);
    }
};

TEST_F(LevelManagerTest, FreshStoreStartsAtLevelOneWithTheSecondEntrysTarget) {
    StartHome();
    EXPECT_EQ(levels().status(), ManagerStatus::Started);
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(levels()._xp, 0.0f);
    ASSERT_EQ(levels()._levels.size(), 36u);
    // One more than the number of entries: 36 levels give 37. DisplayLevels reports 36, so the two
    // must not be mixed up.
    EXPECT_EQ(levels()._maxLevel, 37);
    EXPECT_EQ(levels()._xpToLevelUp, 30.0f);  // the xp of level 2
    EXPECT_EQ(Shown("LevelText"), "1");
    EXPECT_EQ(Shown("XpText"), "0/30");
    EXPECT_EQ(slider().maxValue(), 30.0f);
    EXPECT_EQ(slider().value(), 0.0f);
}

TEST_F(LevelManagerTest, StartReadsTheStoredLevelAndExperience) {
    StartAt(4, 12.5f);
    EXPECT_EQ(levels().level, 4);
    EXPECT_EQ(levels()._xpToLevelUp, 70.0f);  // the xp of level 5
    EXPECT_EQ(Shown("LevelText"), "4");
    EXPECT_EQ(Shown("XpText"), "12.5/70");
    EXPECT_EQ(slider().value(), 12.5f);
}

TEST_F(LevelManagerTest, ExperienceAddsUpAndIsStoredOnEveryGain) {
    StartHome();
    // 29 + 0.5 stops half a point short of 30. Both numbers are exact in a float, so the
    // comparisons need no tolerance.
    AddXpOneByOne(29);
    levels().addXp(0.5f);
    EXPECT_EQ(levels()._xp, 29.5f);
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::xp), 29.5f);
    EXPECT_EQ(slider().value(), 29.5f);
    EXPECT_EQ(Shown("XpText"), "29.5/30");
    EXPECT_EQ(levels().levelUpsPending(), 0);
    // Still the 50 coins a fresh store starts with, as nothing is paid before the target is met.
    EXPECT_EQ(coins().value, 50);
    EXPECT_EQ(host->CountOf("HideBanner"), 0);
}

struct Threshold {
    const char* name;
    int level;
    float xpBefore;
    float gain;
    bool levelsUp;
};

class LevelThresholds : public LevelManagerTest, public ::testing::WithParamInterface<Threshold> {};

TEST_P(LevelThresholds, ALevelUpStartsWhenTheExperienceReachesTheTarget) {
    const Threshold& t = GetParam();
    StartAt(t.level, t.xpBefore);
    levels().addXp(t.gain);
    EXPECT_EQ(levels().levelUpsPending(), t.levelsUp ? 1 : 0);
    // Whatever lies past the target is dropped: in the case "past", 29 + 3 = 32 against a target
    // of 30 leaves 0, not 2.
    EXPECT_EQ(levels()._xp, t.levelsUp ? 0.0f : t.xpBefore + t.gain);
}

// The cases sit on both sides of the limit. At level 10, 163 + 1 = 164 is not enough while 164 + 1
// = 165 is, so the comparison has to include the target itself. The last case gains several points
// in one call and must still start just one level-up.
INSTANTIATE_TEST_SUITE_P(Levels, LevelThresholds,
                         ::testing::Values(Threshold{"justBelow", 1, 29.0f, 0.99f, false},
                                           Threshold{"exactlyTheTarget", 1, 29.0f, 1.0f, true},
                                           Threshold{"past", 1, 29.0f, 3.0f, true},
                                           Threshold{"levelTenBelow", 10, 163.0f, 1.0f, false},
                                           Threshold{"levelTenExact", 10, 164.0f, 1.0f, true},
                                           Threshold{"gymSevenAtOnce", 3, 49.0f, 7.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one level-up through its two halves. The gain that meets the target pays the coins,
// resets the experience and stores the new level in the same call; the level in memory, the texts
// and the panel follow when the delay has run out.
TEST_F(LevelManagerTest, ReachingTheTargetPaysAtOnceAndRaisesTheLevelTwoSecondsLater) {
    StartHome();
    h.Frames(1);
    AddXpOneByOne(30);

    // At once: the coins of level 2, the experience back to 0 over level 3's target.
    EXPECT_EQ(coins().value, 75);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), 75);
    EXPECT_EQ(Shown("CoinText"), "75");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::xp, -1.0f), 0.0f);
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::xpToLevelUp), 40.0f);
    EXPECT_EQ(slider().maxValue(), 40.0f);
    EXPECT_EQ(slider().value(), 0.0f);
    EXPECT_EQ(Shown("XpText"), "0/40");
    EXPECT_EQ(host->CountOf("HideBanner"), 2);  // the step and the sequence

    // The level shown rises after the dance; the store holds it with its coins already.
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::level), 2);
    EXPECT_FALSE(panel().activeSelf());

    // 1.95 and then 0.05 seconds close in on the two-second delay from both sides, so a level that
    // rises too early fails as well as one that rises too late.
    h.Seconds(1.95);
    EXPECT_EQ(levels().level, 1);
    h.Seconds(0.05);
    EXPECT_EQ(levels().level, 2);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::level), 2);
    EXPECT_EQ(Shown("LevelText"), "2");
    EXPECT_EQ(Shown("LevelUpLevel"), "2");
    EXPECT_EQ(Shown("LevelUpCoins"), "25");
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(levels().levelUpsPending(), 0);
    // The coins were paid once.
    EXPECT_EQ(coins().value, 75);
}

TEST_F(LevelManagerTest, ExperienceBeyondTheTargetIsNotCarriedOver) {
    StartHome();
    // 100 points would cover the targets of level 2 (30) and level 3 (40) together, yet one gain
    // raises one level and pays 25 coins once.
    levels().addXp(100.0f);
    h.Seconds(2.0);
    EXPECT_EQ(levels().level, 2);
    EXPECT_EQ(levels()._xp, 0.0f);
    EXPECT_EQ(coins().value, 75);
}

TEST_F(LevelManagerTest, GainsDuringTheDanceCountTowardsTheNewTarget) {
    StartHome();
    levels().addXp(30.0f);
    // The experience and the target changed with the gain above, so these points count from 0
    // towards 40 although the level still reads 1.
    AddXpOneByOne(5);
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(Shown("XpText"), "5/40");
    h.Seconds(2.0);
    EXPECT_EQ(levels().level, 2);
    EXPECT_EQ(levels()._xp, 5.0f);
}

TEST_F(LevelManagerTest, ASecondLevelUpDuringTheDancePaysTheNextLevel) {
    // With {id, xp, coins} rows, level 1 needs 2 points and pays 10 coins for level 2; the next
    // target is 3 points and pays 20 for level 3. The second payment must follow the levels
    // already paid for, not the level shown, which is still 1 at that time.
    UseLevels(LevelTable({{1, 0, 0}, {2, 2, 10}, {3, 3, 20}, {4, 4, 30}, {5, 6, 40}}));
    StartHome();
    levels().addXp(2.0f);  // reaches level 2
    h.Seconds(0.5);
    levels().addXp(3.0f);  // reaches level 3 while level 2 is still dancing
    EXPECT_EQ(coins().value, 50 + 10 + 20);
    EXPECT_EQ(levels()._xpToLevelUp, 4.0f);  // rising from 3 to 4 next
    // Each level-up runs its own delay, so two are pending at once: the first ends at 2.0 seconds
    // and the second, started at 0.5, ends at 2.5.
    EXPECT_EQ(levels().levelUpsPending(), 2);

    h.Seconds(1.5);
    EXPECT_EQ(levels().level, 2);
    h.Seconds(0.5);
    EXPECT_EQ(levels().level, 3);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::level), 3);
    EXPECT_EQ(Shown("LevelUpCoins"), "20");

    // Nothing was paid twice or skipped: the next level pays level 4's coins.
    levels().addXp(4.0f);
    EXPECT_EQ(coins().value, 50 + 10 + 20 + 30);
}

TEST_F(LevelManagerTest, LeavingDuringTheDanceKeepsTheCoinsAndTheLevelPaidOnce) {
    // The moments are right after the payment, halfway through the dance, and just before the
    // level would have risen.
    for (double leaveAfter : {0.0, 1.0, 1.99}) {
        SCOPED_TRACE(leaveAfter);
        // Without this the second pass would start from the level and coins the first one stored.
        h.store().DeleteAll();
        StartHome();
        levels().addXp(30.0f);
        h.Seconds(leaveAfter);
        StartHome();  // the home is entered anew before the level rose
        EXPECT_EQ(levels().level, 2);
        EXPECT_EQ(levels()._xp, 0.0f);
        EXPECT_EQ(levels()._xpToLevelUp, 40.0f);  // level 3's target, not level 2's again
        EXPECT_EQ(coins().value, 75);
        // The next 30 points do not pay level 2 again.
        levels().addXp(30.0f);
        // 30 points are below the new target of 40. Had the start gone back to level 1 they would
        // have met its target of 30 and paid again.
        EXPECT_EQ(coins().value, 75);
    }
}

TEST_F(LevelManagerTest, AfterALevelUpARestartComputesTheSameTarget) {
    StartHome();
    levels().addXp(30.0f);
    h.Seconds(2.0);
    AddXpOneByOne(7);
    const float target = levels()._xpToLevelUp;
    // Starting again works the target out from the stored level and the catalogue; it has to agree
    // with the value stored at the level-up, or the bar would change its length between runs.
    StartHome();
    EXPECT_EQ(levels().level, 2);
    EXPECT_EQ(levels()._xp, 7.0f);
    EXPECT_EQ(levels()._xpToLevelUp, target);
    EXPECT_EQ(levels()._xpToLevelUp, h.store().GetFloat(PrefsKeys::xpToLevelUp));
    EXPECT_EQ(Shown("XpText"), "7/40");
}

TEST_F(LevelManagerTest, ReachingTheHighestLevelKeepsTheTargetAndThenGainsNothing) {
    UseLevels(LevelTable({{1, 0, 0}, {2, 5, 10}, {3, 8, 20}}));
    StartAt(2, 0.0f);
    EXPECT_EQ(levels()._xpToLevelUp, 8.0f);
    levels().addXp(8.0f);
    // 50 from the start plus the 20 of level 3. Level 2 was stored, not reached here, so its 10
    // coins are not paid.
    EXPECT_EQ(coins().value, 70);
    EXPECT_EQ(levels()._xpToLevelUp, 8.0f);  // no entry after the last
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::xpToLevelUp), 8.0f);
    h.Seconds(2.0);
    EXPECT_EQ(levels().level, 3);

    // Taken after the last level-up, so that any further hiding of the banner shows up as a
    // difference.
    const int hides = host->CountOf("HideBanner");
    levels().addXp(50.0f);
    EXPECT_EQ(levels()._xp, 0.0f);
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::xp, -1.0f), 0.0f);
    EXPECT_EQ(slider().value(), 0.0f);
    EXPECT_EQ(Shown("XpText"), "0/8");
    EXPECT_EQ(coins().value, 70);
    EXPECT_EQ(host->CountOf("HideBanner"), hides);
    h.Seconds(3.0);
    EXPECT_EQ(levels().level, 3);
}

struct TopOfTable {
    const char* name;
    int storedLevel;
};

class LevelsAtTheTop : public LevelManagerTest, public ::testing::WithParamInterface<TopOfTable> {};

// Starting at the top gives a target of 0, unlike reaching the top during play, which keeps the
// last target. Any gain would meet a target of 0, so the top has to be recognised by the level;
// the wait of 2.5 seconds would reveal a level-up started by mistake.
TEST_P(LevelsAtTheTop, HaveNoTargetAndIgnoreExperience) {
    UseLevels(LevelTable({{1, 0, 0}, {2, 5, 10}, {3, 8, 20}}));
    StartAt(GetParam().storedLevel, 0.0f);
    EXPECT_EQ(levels()._xpToLevelUp, 0.0f);
    EXPECT_EQ(Shown("XpText"), "0/0");
    EXPECT_EQ(slider().maxValue(), 0.0f);

    levels().addXp(5.0f);
    h.Seconds(2.5);
    EXPECT_EQ(levels().level, GetParam().storedLevel);
    EXPECT_EQ(levels()._xp, 0.0f);
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(coins().value, 50);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelsAtTheTop,
                         ::testing::Values(TopOfTable{"highest", 3}, TopOfTable{"pastTheTable", 9}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 is the lowest level, so -3 is raised to it and the target is that of a fresh store, 30.
TEST_F(LevelManagerTest, AStoredLevelBelowOneStartsAtOne) {
    StartAt(-3, 0.0f);
    EXPECT_EQ(levels().level, 1);
    EXPECT_EQ(levels()._xpToLevelUp, 30.0f);
}

TEST_F(LevelManagerTest, DisplayLevelsLogsTheTable) {
    StartHome();
    h.log().Clear();
    levels().DisplayLevels();
    // One line for the highest level and one for each of the 36 levels. The log was cleared first
    // so that lines from the start are not counted.
    ASSERT_EQ(h.log().Lines().size(), 37u);
    EXPECT_TRUE(h.log().Contains("Max level: 36"));
    EXPECT_TRUE(h.log().Contains("Level: 2 | XP: 30 | Coins: 25"));
    EXPECT_TRUE(h.log().Contains("Level: 36 | XP: 845 | Coins: 365"));
}

}  // namespace
