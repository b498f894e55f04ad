/*
 * Deals out survival's cells from a seeded random source. SetPoint and GetRandomPoint only ever
 * swap entries of the built grid, so no cell appears twice and no two clocks are given the same
 * one.
 */
#include "game/minigames/clocklevels/SpawmPoint.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Camera.h"
#include "game/minigames/clocklevels/ClockRules.h"

namespace clocklevels {
namespace {
constexpr int kColumns = 6;
constexpr int kRows = 4;
constexpr int kCells = kColumns * kRows;

// A whole number drawn from lo to hi - 1.
int Draw(eng::SeededRandom& random, int lo, int hi) {
    const int span = hi - lo;
    // For lo 9 and hi 24, a draw of 0.5 gives 9 + 7 = 16. The minimum keeps a product rounded up
    // to the span inside the range.
    return lo + std::min(static_cast<int>(random.Next01() * static_cast<float>(span)), span - 1);
}
}  // namespace

ENG_STATIC_RESET(ClockSpawmPoint) {
    SpawmPoint::seed = 9;
}

void SpawmPoint::Awake() {
    // Each component that wakes takes the next seed, so their sequences differ but repeat after a
    // static reset.
    random_.Seed(seed++);
}

void SpawmPoint::SetPoint() {
    const eng::Camera* camera = eng::Camera::Main(scene());
    const float halfHeight = camera ? camera->orthographicSize : rules::kHalfHeight;
    // A half-height of 5 and deltaPoint 5 give a spacing of 1: x from -2.5 to 2.5, y from -1.5 to
    // 1.5.
    const float c = halfHeight / deltaPoint;
    Points.clear();
    for (int k = 0; k < kColumns; ++k)
        for (int j = 0; j < kRows; ++j)
            Points.push_back(
                {c * (static_cast<float>(k) - 2.5f), c * (static_cast<float>(j) - 1.5f), 0.0f});
    active = std::clamp(active, 0, kCells);
    for (int i = 0; i < active; ++i)
        std::swap(Points[static_cast<std::size_t>(i)],
                  Points[static_cast<std::size_t>(Draw(random_, i, kCells))]);
}

glm::vec3 SpawmPoint::GetRandomPoint(int i) {
    if (Points.size() != static_cast<std::size_t>(kCells)) SetPoint();
    const int m = Draw(random_, active, kCells);
    // With all cells taken there is none to swap with, and the clock keeps its place.
    if (i >= 0 && i < kCells && active < kCells)
        std::swap(Points[static_cast<std::size_t>(m)], Points[static_cast<std::size_t>(i)]);
    return Points[static_cast<std::size_t>(std::clamp(i, 0, kCells - 1))];
}

}  // namespace clocklevels
