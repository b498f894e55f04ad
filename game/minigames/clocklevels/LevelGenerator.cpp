/*
 * Makes levels by trial: Place scatters clocks at random, CheckLevel tests the layout, and
 * GenerateLevels keeps the first one whose rounded time limit leaves less slack than the level
 * before. WriteLevels saves the result with its limits, and CheckLevelFolder reads such a folder
 * back and tests it again. Coordinates are rounded to sixtieths before they are tested, so the
 * layout checked is the one the file stores.
 */
#include "game/minigames/clocklevels/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>

#include "engine/fx/SeededRandom.h"
#include "game/minigames/clocklevels/ClockRules.h"
#include "game/minigames/clocklevels/LevelCheck.h"

namespace clocklevels {
namespace {

// A value in sixtieths as the level file's (whole, part) pair.
std::array<int, 4> Sixtieths(int x60, int y60) {
    // In C++ the remainder takes the sign of the dividend, so -135 becomes -2 and -15, which reads
    // back as -2.25.
    return {x60 / 60, x60 % 60, y60 / 60, y60 % 60};
}

int ToSixtieths(float v) {
    return static_cast<int>(std::lround(v * 60.0f));
}

// Slack over the slowest case: generous at first, tighter towards the last level.
float SlackOf(int number) {
    // Level 1 gives t = 0 and a factor of 1.5; the last level gives t = 1 and 1.1.
    const float t = static_cast<float>(number - 1) / static_cast<float>(kLevelCount - 1);
    return 1.5f - 0.4f * std::clamp(t, 0.0f, 1.0f);
}

// Clock sizes: big while there are few of them.
float ScaleOf(int number, eng::SeededRandom& random) {
    // Level 1 has a base of 1.33 and level 10 one of 1.15, each varied by up to 0.08 either way.
    const float base = 1.35f - 0.02f * static_cast<float>(number);
    return base + random.Range(-0.08f, 0.08f);
}

// Both lists hold the same clocks in the same order: `spots` for the check, `clocks` for the file.
struct Candidate {
    std::vector<ClockSpot> spots;
    std::vector<LevelData> clocks;
};

// Places `count` clocks at random in the field, apart from each other.
bool Place(int number, int count, eng::SeededRandom& random, Candidate& out) {
    // Clears what an earlier failed try left behind, as GenerateLevels calls this many times.
    out = {};
    for (int i = 0; i < count; ++i) {
        bool placed = false;
        for (int attempt = 0; attempt < 400 && !placed; ++attempt) {
            // The size is drawn anew on each attempt, so a crowded field may still take a smaller
            // clock.
            const int scale60 = ToSixtieths(ScaleOf(number, random));
            const float scale = static_cast<float>(scale60) / 60.0f;
            const float radius = rules::kClockRadiusAtScale1 * scale;
            const int x60 = ToSixtieths(
                random.Range(-rules::kFieldHalfWidth + radius, rules::kFieldHalfWidth - radius));
            const int y60 =
                ToSixtieths(random.Range(rules::kFieldBottom + radius, rules::kFieldTop - radius));
            const glm::vec2 p{static_cast<float>(x60) / 60.0f, static_cast<float>(y60) / 60.0f};
            const bool apart = std::all_of(out.spots.begin(), out.spots.end(), [&](auto& s) {
                // The edges must be more than 1.1 apart: two clocks of radius 0.5 need centres
                // more than 2.1 apart.
                return glm::length(s.position - p) > s.radius + radius + 1.1f;
            });
            if (!apart) continue;
            out.spots.push_back({p, radius});
            out.clocks.push_back({Sixtieths(x60, y60), Sixtieths(scale60, scale60)});
            placed = true;
        }
        // One clock that finds no room in 400 attempts drops the whole layout, since a partial one
        // would have the wrong count.
        if (!placed) return false;
    }
    return true;
}

}  // namespace

// Levels 1 to 3 have 3 clocks, 4 to 6 have 4, and so on. Level 43 would ask for 17, more than
// CheckLevel accepts.
int ClockCountOf(int number) {
    return 3 + (number - 1) / 3;
}

std::vector<GeneratedLevel> GenerateLevels(int count) {
    std::vector<GeneratedLevel> levels;
    // High enough that the first level is not held back by the rule of falling slack.
    float slackBefore = 1e9f;
    for (int number = 1; number <= count; ++number) {
        // Seeding by level number makes a run repeatable and keeps a level's draws independent of
        // how many the earlier levels used.
        eng::SeededRandom random(static_cast<std::uint64_t>(7919 * number + 17));
        const int clocks = ClockCountOf(number);
        GeneratedLevel level;
        level.number = number;
        for (int attempt = 0; attempt < 4000; ++attempt) {
            Candidate c;
            if (!Place(number, clocks, random, c)) continue;
            const LevelCheckResult check = CheckLevel(c.spots, kGeneratorMargin);
            if (!check.winnable) continue;
            // Whole seconds: the first placement whose limit leaves less spare time than the
            // level before, and still covers the slowest case.
            const int limit = static_cast<int>(std::ceil(check.slowestSeconds * SlackOf(number)));
            const float slack = DifficultyOf(clocks, limit, check.slowestSeconds).slack;
            // Rounding up can lift the slack to that of the level before or above it; such a
            // layout is dropped and another one tried.
            if (slack >= slackBefore || slack < 1.0f) continue;
            level.clocks = c.clocks;
            level.timeLimit = limit;
            slackBefore = slack;
            break;
        }
        // Stops instead of skipping the number, because limits are stored by position and a gap
        // would shift the later ones.
        if (level.clocks.empty()) break;  // the test of the generator reports the short list
        levels.push_back(std::move(level));
    }
    return levels;
}

// Levels must be numbered 1, 2, 3 and so on in order, since a limit is found again by its place in
// the list. The first failure ends the run and leaves the files written before it.
std::string WriteLevels(const std::vector<GeneratedLevel>& levels, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return "cannot make " + folder + ": " + ec.message();
    std::vector<int> limits;
    for (const GeneratedLevel& level : levels) {
        const fs::path path = fs::path(folder) / LevelFileName(level.number);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << WriteLevelFile(level.clocks);
        if (!out) return "cannot write " + path.string();
        limits.push_back(level.timeLimit);
    }
    const fs::path path = fs::path(folder) / kTimeLimitsFile;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << WriteTimeLimits(limits);
    if (!out) return "cannot write " + path.string();
    return {};
}

std::vector<std::string> CheckLevelFolder(const std::string& folder, int count) {
    namespace fs = std::filesystem;
    std::vector<std::string> faults;
    const TimeLimitsResult limits = ReadTimeLimits(fs::path(folder) / kTimeLimitsFile);
    if (!limits.ok()) {
        faults.push_back(std::string(kTimeLimitsFile) + ": " + limits.fault);
        // Without limits no level can be timed, so this fault is reported alone.
        return faults;
    }
    if (static_cast<int>(limits.timeLevel.size()) < count)
        faults.push_back(std::string(kTimeLimitsFile) + ": " +
                         std::to_string(limits.timeLevel.size()) + " limits for " +
                         std::to_string(count) + " levels");
    std::vector<Difficulty> rise;
    for (int number = 1; number <= count; ++number) {
        const std::string name = LevelFileName(number);
        const LevelFileResult file = ReadLevelFile(fs::path(folder) / name);
        if (!file.ok()) {
            faults.push_back(name + ": " + file.fault);
            continue;
        }
        // The shortage was reported above, so a level without a limit adds no second fault.
        if (number > static_cast<int>(limits.timeLevel.size())) continue;
        const int limit = limits.timeLevel[static_cast<std::size_t>(number - 1)];
        // Uses the default margin of 0, so this asks for less room than kGeneratorMargin does when
        // a layout is made.
        const LevelCheckResult check = CheckLevelInTime(SpotsOf(file.clocks), limit);
        if (!check.winnable) faults.push_back(name + ": " + check.fault);
        rise.push_back(
            DifficultyOf(static_cast<int>(file.clocks.size()), limit, check.slowestSeconds));
    }
    // The rise is compared once all else is in order: a skipped level would leave a gap in `rise`,
    // and the numbers in the message would be wrong.
    if (faults.empty())
        if (std::string fault = CheckDifficultyRises(rise); !fault.empty()) faults.push_back(fault);
    return faults;
}

}  // namespace clocklevels
