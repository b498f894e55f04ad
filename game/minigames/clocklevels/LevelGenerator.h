#pragma once
// The generator of the shipped levels: three chapters of ten, from 3 clocks to 12, each placed
// at random (seeded by its number, so the same levels come out every time) until the level
// check passes with room to spare, and a time limit that leaves less time per flight as the
// levels go on.
#include <string>
#include <vector>

#include "game/minigames/clocklevels/LevelFile.h"

namespace clocklevels {

inline constexpr int kChapters = 3;
inline constexpr int kLevelsPerChapter = 10;
inline constexpr int kLevelCount = kChapters * kLevelsPerChapter;

// How much wider than its trigger a clock in the way counts while the generator checks a level:
// an aim a little off a clock's centre still lands on it.
inline constexpr float kGeneratorMargin = 0.25f;

struct GeneratedLevel {
    int number = 0;
    std::vector<LevelData> clocks;  // positions and scales in whole units and sixtieths
    int timeLimit = 0;
};

// The clocks of level `number` (1-based).
int ClockCountOf(int number);
// Levels 1 to `count`.
std::vector<GeneratedLevel> GenerateLevels(int count = kLevelCount);

// Writes "1.json" ... and "timeLevel.json" into `folder`; empty, or a one-line error.
std::string WriteLevels(const std::vector<GeneratedLevel>& levels, const std::string& folder);

// Reads the level files and time limits of `folder` and checks them: every level winnable within
// its limit, difficulty rising. Returns one line per fault (empty when all is well).
std::vector<std::string> CheckLevelFolder(const std::string& folder, int count = kLevelCount);

}  // namespace clocklevels
