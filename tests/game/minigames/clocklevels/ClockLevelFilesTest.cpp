// The level files: reading and the authoring writer's format, faults named, and the generator
// with its check (the shipped files are the generator's own output and pass the check).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/minigames/clocklevels/LevelCheck.h"
#include "game/minigames/clocklevels/LevelFile.h"
#include "game/minigames/clocklevels/LevelGenerator.h"

namespace clocklevels {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so the comparisons of generated and shipped files are byte for byte, line ends
// included. A file that cannot be opened gives an empty string.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ClockLevelFile, AnEntryReadsInSixtieths) {
    // Each pair is a whole part and sixtieths, and both carry the sign: 1 and 30 give 1 + 30/60 =
    // 1.5, while -2 and -30 give -2 - 30/60 = -2.5. The file holds x and y only; z comes out as 0
    // for the position and 2 for the scale.
    const LevelFileResult r = ParseLevelFile(R"([{"p": [1, 30, -2, -30], "s": [0, 45, 0, 45]}])");
    ASSERT_TRUE(r.ok()) << r.fault;
    ASSERT_EQ(r.clocks.size(), 1u);
    EXPECT_FLOAT_EQ(r.clocks[0].position.x, 1.5f);
    EXPECT_FLOAT_EQ(r.clocks[0].position.y, -2.5f);
    EXPECT_FLOAT_EQ(r.clocks[0].position.z, 0.0f);
    EXPECT_FLOAT_EQ(r.clocks[0].scale.x, 0.75f);
    EXPECT_FLOAT_EQ(r.clocks[0].scale.y, 0.75f);
    EXPECT_FLOAT_EQ(r.clocks[0].scale.z, 2.0f);
}

TEST(ClockLevelFile, TheAuthoringWriterWritesHundredthsTruncatedTowardZero) {
    const LevelData d = LevelData::From({1.5f, -2.25f, 0.0f}, {0.75f, 1.0f, 2.0f});
    // Truncating keeps both parts on the same side of zero: -2.25 becomes -2 and -25, where
    // rounding down would give -3 and 75.
    EXPECT_EQ(d.p, (std::array<int, 4>{1, 50, -2, -25}));
    EXPECT_EQ(d.s, (std::array<int, 4>{0, 75, 1, 0}));
    // Written and read again, the parts count as sixtieths.
    const LevelFileResult back = ParseLevelFile(WriteLevelFile({d}));
    ASSERT_TRUE(back.ok()) << back.fault;
    // A round trip therefore does not return the value put in: 1.5 is written as 1 and 50 and
    // comes back as about 1.833, and -2.25 comes back as about -2.417.
    EXPECT_FLOAT_EQ(back.clocks[0].position.x, 1.0f + 50.0f / 60.0f);
    EXPECT_FLOAT_EQ(back.clocks[0].position.y, -2.0f - 25.0f / 60.0f);
}

TEST(ClockLevelFile, AMalformedFileNamesItsFault) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The cases go from the outside in: the JSON itself, the outer array, its being empty, the
    // shape of an entry, its numbers, and last their values. Clocks are counted from 1 in the
    // messages, and a fraction such as 0.5 is refused, as the parts must be whole.
    const Case cases[] = {
        {"[{\"p\": [1, 2, 3, 4], ", "not valid JSON"},
        {"{\"p\": [1, 2, 3, 4]}", "not a JSON array of clocks"},
        {"[]", "holds no clock"},
        {"[{\"p\": [1, 2, 3, 4]}]", "clock 1 is not an object with \"p\" and \"s\""},
        {"[{\"p\": [1, 2, 3], \"s\": [1, 0, 1, 0]}]", "clock 1: \"p\" and \"s\" must be arrays"},
        {"[{\"p\": [1, 0, 1, 0], \"s\": [1, 0, 1, 0]}, {\"p\": [1, 0.5, 1, 0], \"s\": [1, 0, 1, "
         "0]}]",
         "clock 2: \"p\" and \"s\" must be arrays"},
        {"[{\"p\": [1, 0, 1, 0], \"s\": [0, 0, 1, 0]}]", "clock 1 has a scale of 0 or below"},
    };
    for (const Case& c : cases) {
        const LevelFileResult r = ParseLevelFile(c.text);
        EXPECT_FALSE(r.ok()) << c.text;
        EXPECT_NE(r.fault.find(c.fault), std::string::npos) << c.text << " -> " << r.fault;
        // A fault leaves no partial result: in the case where clock 1 is good and clock 2 is not,
        // clock 1 is dropped as well.
        EXPECT_TRUE(r.clocks.empty()) << c.text;
    }
    EXPECT_EQ(ReadLevelFile("/nonexistent/clocklevels/1.json").fault, "not found");
    // A limit of 0 is refused, and so is a bare array without the "timeLevel" key.
    EXPECT_FALSE(ParseTimeLimits("{\"timeLevel\": [10, 0]}").ok());
    EXPECT_FALSE(ParseTimeLimits("[10, 12]").ok());
    EXPECT_EQ(ParseTimeLimits("{\"timeLevel\": [10, 12]}").timeLevel, (std::vector<int>{10, 12}));
}

std::vector<ClockSpot> Spots(std::initializer_list<glm::vec2> at, float radius = 0.5f) {
    std::vector<ClockSpot> spots;
    for (glm::vec2 p : at)
        spots.push_back({p, radius});
    return spots;
}

TEST(ClockLevelCheck, AClockInTheWayIsReachedFirst) {
    // Three in a row: from the left end the right one is hidden behind the middle one.
    const auto row = Spots({{-4, 0}, {0, 0}, {4, 0}});
    // Bit i of the mask says that clock i still stands, the starting clock included. The order
    // returned leaves the start out, so three standing clocks give two flights.
    EXPECT_EQ(WinningOrder(row, 0, 0b111), (std::vector<int>{1, 2}));
    EXPECT_EQ(WinningOrder(row, 2, 0b111), (std::vector<int>{1, 0}));
    // From the middle either end first; the other end is then in the clear.
    EXPECT_EQ(WinningOrder(row, 1, 0b111).size(), 2u);
    // Once the middle one is gone, the far end is in reach.
    EXPECT_EQ(WinningOrder(row, 0, 0b101), (std::vector<int>{2}));
    // Starting at an end gives two flights of 4 - 0.64 = 3.36, or 6.72 units in all. Starting in
    // the middle gives 3.36 and then 8 - 0.64 = 7.36, or 10.72 units, so with two turns in either
    // case the middle start sets slowestSeconds.
    const LevelCheckResult r = CheckLevel(row);
    EXPECT_TRUE(r.winnable) << r.fault;
    // The slowest start is the middle: to one end, then all the way to the other; each flight
    // ends where the point touches a trigger (radius 0.5 and the point's 0.14).
    EXPECT_NEAR(r.slowestSeconds, 2 * SlowestTurnSeconds() + (3.36f + 7.36f) / 5.0f, 1e-3f);
}

TEST(ClockLevelCheck, FaultsOfALevel) {
    // A lone clock leaves nothing to fly to. In the next two, centres 0.6 apart are closer than
    // the two radii of 0.5 together, and a clock at 8.8 reaches out to 9.3, past the side of the
    // screen.
    EXPECT_FALSE(CheckLevel(Spots({{0, 0}})).winnable);
    EXPECT_NE(CheckLevel(Spots({{0, 0}, {0.6f, 0}})).fault.find("overlap"), std::string::npos);
    EXPECT_NE(CheckLevel(Spots({{0, 0}, {8.8f, 0}})).fault.find("not wholly on the screen"),
              std::string::npos);
    // The same pair passes or fails by its limit alone. The flight is 6 - 0.64 = 5.36 units, about
    // 1.07 s at 5 units a second, and the slowest turn comes on top of it, which takes the total
    // past 2 s but not past 10 s.
    const auto pair = Spots({{-3, 0}, {3, 0}});
    EXPECT_TRUE(CheckLevelInTime(pair, 10).winnable);
    const LevelCheckResult tooShort = CheckLevelInTime(pair, 2);
    EXPECT_FALSE(tooShort.winnable);
    EXPECT_NE(tooShort.fault.find("the limit is 2 s"), std::string::npos) << tooShort.fault;
}

TEST(ClockLevelCheck, DifficultyMustRiseEveryLevel) {
    // The first number, the count of clocks, may stay or grow but not fall, and the second must
    // fall at every step. An equal second number fails, one clock fewer fails even with 1.4 after
    // 1.5, and one clock more does not excuse a rise from 1.4 to 1.45.
    EXPECT_EQ(CheckDifficultyRises({{3, 1.5f}, {3, 1.4f}, {4, 1.3f}}), "");
    EXPECT_EQ(CheckDifficultyRises({{3, 1.5f}, {3, 1.5f}}), "level 2 is not harder than level 1");
    EXPECT_EQ(CheckDifficultyRises({{4, 1.5f}, {3, 1.4f}}), "level 2 is not harder than level 1");
    EXPECT_EQ(CheckDifficultyRises({{3, 1.5f}, {4, 1.4f}, {5, 1.45f}}),
              "level 3 is not harder than level 2");
}

TEST(ClockLevelGenerator, ThirtyLevelsInThreeChaptersEachWinnableAndHarder) {
    const std::vector<GeneratedLevel> levels = GenerateLevels();
    ASSERT_EQ(static_cast<int>(levels.size()), kLevelCount);
    EXPECT_EQ(kChapters * kLevelsPerChapter, 30);
    std::vector<Difficulty> rise;
    for (const GeneratedLevel& level : levels) {
        std::vector<DataObject> clocks;
        // The clocks are rebuilt from the whole-number arrays that go into the files, so the check
        // judges the rounded positions and scales.
        for (const LevelData& d : level.clocks)
            clocks.push_back(DataObject::FromArrays(d.p, d.s));
        const LevelCheckResult check = CheckLevelInTime(SpotsOf(clocks), level.timeLimit);
        EXPECT_TRUE(check.winnable) << "level " << level.number << ": " << check.fault;
        rise.push_back(
            DifficultyOf(static_cast<int>(clocks.size()), level.timeLimit, check.slowestSeconds));
    }
    EXPECT_EQ(CheckDifficultyRises(rise), "");
    EXPECT_EQ(levels.front().clocks.size(), 3u);
    EXPECT_EQ(levels.back().clocks.size(), 12u);
}

TEST(ClockLevelGenerator, TheShippedFilesAreTheGeneratorsOutputAndPassTheCheck) {
    const fs::path shipped = PET_SOURCE_DIR "/data/clocklevels";
    EXPECT_EQ(CheckLevelFolder(shipped.string()), std::vector<std::string>{});
    const fs::path fresh = fs::temp_directory_path() / "clocklevels-generated";
    // A failed ASSERT returns before the cleanup at the end, so a folder left by an earlier run
    // has to go first.
    fs::remove_all(fresh);
    ASSERT_EQ(WriteLevels(GenerateLevels(), fresh.string()), "");
    // This holds only while GenerateLevels gives the same levels on every run. A change to the
    // generator or the writer needs the shipped files written again.
    for (int n = 1; n <= kLevelCount; ++n)
        EXPECT_EQ(ReadAll(fresh / LevelFileName(n)), ReadAll(shipped / LevelFileName(n)))
            << "level " << n << ": run `clock-levels write data/clocklevels`";
    EXPECT_EQ(ReadAll(fresh / kTimeLimitsFile), ReadAll(shipped / kTimeLimitsFile));
    fs::remove_all(fresh);
}

TEST(ClockLevelGenerator, TheCheckOfAFolderReportsABrokenOrTooTightLevel) {
    const fs::path folder = fs::temp_directory_path() / "clocklevels-broken";
    fs::remove_all(folder);
    ASSERT_EQ(WriteLevels(GenerateLevels(3), folder.string()), "");
    // Each temporary stream is closed at the end of its statement, so the new text is on disk
    // before the folder is checked. Level 2 loses its closing brackets, and level 1 gets a limit
    // of 1 s, too short for its slowest start.
    std::ofstream(folder / "2.json") << "[{\"p\": [0, 0, 0, 0]";
    std::ofstream(folder / kTimeLimitsFile) << "{\"timeLevel\": [1, 30, 40]}";
    const std::vector<std::string> faults = CheckLevelFolder(folder.string(), 3);
    // Level 3 keeps its file and has 40 s, so it adds no fault. The size is asserted because both
    // entries are indexed below.
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("1.json: needs up to"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("2.json: not valid JSON"), std::string::npos) << faults[1];
    fs::remove_all(folder);
}

}  // namespace
}  // namespace clocklevels
