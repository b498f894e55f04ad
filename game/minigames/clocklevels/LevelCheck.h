#pragma once
// Whether a level can be won within its time limit. The point flies straight along the current
// clock's hand and lands on the first clock it meets; a clock that was left is gone. The game
// starts on any clock, so the level must be winnable from every one of them: some order of the
// others must exist in which each flight reaches its clock before meeting another, and the
// slowest case (every hand a whole turn away at the slowest rate, then the flight) must fit in
// the time limit.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "game/minigames/clocklevels/LevelFile.h"

namespace clocklevels {

struct ClockSpot {
    glm::vec2 position{0.0f};
    float radius = 0.5f;  // of its trigger
};

std::vector<ClockSpot> SpotsOf(const std::vector<DataObject>& clocks);

struct LevelCheckResult {
    bool winnable = false;     // an order exists from every starting clock
    float slowestSeconds = 0;  // the slowest start's time, in the worst case of the hands
    std::string fault;         // why not, when it is not winnable (or its time does not fit)
};

// The check of one level. `margin` widens every other clock a flight must pass, so that an
// aim a little off the centre still lands (the level generator uses a generous margin).
LevelCheckResult CheckLevel(const std::vector<ClockSpot>& clocks, float margin = 0.0f);

// CheckLevel, and the slowest time fits within `timeLimit` seconds.
LevelCheckResult CheckLevelInTime(const std::vector<ClockSpot>& clocks, int timeLimit,
                                  float margin = 0.0f);

// From `from`, with the clocks of `remaining` (bit i: clock i still stands) yet to visit: the
// order of the rest that wins (first entry the next clock to aim at); empty when none does.
std::vector<int> WinningOrder(const std::vector<ClockSpot>& clocks, int from, unsigned remaining,
                              float margin = 0.0f);

// The worst-case seconds of one leg's wait: a whole turn of the slowest hand.
float SlowestTurnSeconds();

// How hard a level is: its clocks, and its spare time (the time limit over the slowest case).
struct Difficulty {
    int clocks = 0;
    float slack = 0;
};
Difficulty DifficultyOf(int clockCount, int timeLimit, float slowestSeconds);
// Each level harder than the one before: never fewer clocks, and less spare time. Empty when
// so; else which level breaks the rise.
std::string CheckDifficultyRises(const std::vector<Difficulty>& levels);

}  // namespace clocklevels
