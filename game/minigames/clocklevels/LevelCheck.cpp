/*
 * Works out whether a level's clocks can be cleared from any starting clock and how long the worst
 * case takes. CheckLevel refuses bad counts and placements first; then MakeLegs turns the clocks
 * into pairwise flight lengths and blocker masks, and Search finds the shortest order over the
 * sets of standing clocks. Sets are bit masks with bit i for clock i, and the memo grows with 2^n,
 * so the clock count is capped before a Search is built. Fault texts number clocks from 1, while
 * indices inside start at 0.
 */
#include "game/minigames/clocklevels/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

#include "game/minigames/clocklevels/ClockRules.h"

namespace clocklevels {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The distance along the ray from `from` towards `dir` (unit) at which a point of the point's
// radius first touches the circle (centre, radius); infinity when it never does.
float EntryDistance(glm::vec2 from, glm::vec2 dir, glm::vec2 centre, float radius) {
    // Solves the ray against the circle grown by the point's radius. From (0, 0) along (1, 0), a
    // centre at (5, 1) with a reach of 1.25 gives along = 5 and side2 = 1, so the entry is 5 -
    // sqrt(1.5625 - 1) = 4.25.
    const glm::vec2 to = centre - from;
    const float along = glm::dot(to, dir);
    const float reach = radius + rules::kPointRadius;
    // Tested before the sign of `along`, so a circle that overlaps the start counts as touched at
    // 0 even when its centre lies behind.
    if (glm::dot(to, to) <= reach * reach) return 0.0f;  // touching where it starts
    const float side2 = glm::dot(to, to) - along * along;
    if (along < 0.0f || side2 > reach * reach) return kInfinity;
    return along - std::sqrt(reach * reach - side2);
}

// What the search needs: for each pair (a, b), the clocks that stand in the way of a flight
// from a aimed at b's centre, and the flight's length.
struct Legs {
    int n = 0;
    std::vector<unsigned> blockers;  // [a * n + b]
    std::vector<float> length;       // [a * n + b]
};

Legs MakeLegs(const std::vector<ClockSpot>& clocks, float margin) {
    Legs legs;
    legs.n = static_cast<int>(clocks.size());
    legs.blockers.assign(static_cast<std::size_t>(legs.n * legs.n), 0u);
    legs.length.assign(static_cast<std::size_t>(legs.n * legs.n), kInfinity);
    for (int a = 0; a < legs.n; ++a) {
        for (int b = 0; b < legs.n; ++b) {
            if (a == b) continue;
            const glm::vec2 from = clocks[a].position;
            const glm::vec2 gap = clocks[b].position - from;
            const float d = glm::length(gap);
            // Clocks on the same centre give no direction to divide by; the leg keeps its infinite
            // length and so can't be part of a winning order.
            if (d <= 0.0f) continue;
            const glm::vec2 dir = gap / d;
            const float landing = EntryDistance(from, dir, clocks[b].position, clocks[b].radius);
            unsigned mask = 0;
            for (int c = 0; c < legs.n; ++c) {
                if (c == a || c == b) continue;
                // The margin widens the clocks in the way but not the target, whose landing
                // distance uses its plain radius.
                const float e =
                    EntryDistance(from, dir, clocks[c].position, clocks[c].radius + margin);
                // A tie counts as blocked: a clock touched at the same distance as the target
                // stops the flight.
                if (e <= landing) mask |= 1u << c;
            }
            const auto at = static_cast<std::size_t>(a * legs.n + b);
            legs.blockers[at] = mask;
            legs.length[at] = landing;
        }
    }
    return legs;
}

// Shortest total flight from `from` over every clock of `remaining`, by memo over (set, clock).
class Search {
  public:
    explicit Search(Legs legs) : legs_(std::move(legs)) {
        // One slot per (set, clock), n * 2^n in all: 16 clocks take 1,048,576 floats. -1 marks a
        // slot not yet worked out, which no answer can equal, as lengths are never below 0.
        memo_.assign(static_cast<std::size_t>(legs_.n) << legs_.n, -1.0f);
    }

    float Best(int from, unsigned remaining) {
        if (remaining == 0) return 0.0f;
        // The reference stays valid through the recursive calls below because memo_ is not resized
        // after the constructor.
        float& slot = memo_[(static_cast<std::size_t>(remaining) * legs_.n) + from];
        if (slot >= 0.0f || slot == kInfinity) return slot;
        float best = kInfinity;
        for (int b = 0; b < legs_.n; ++b) {
            if (!(remaining & (1u << b))) continue;
            const auto at = static_cast<std::size_t>(from * legs_.n + b);
            // Clocks already left are no longer in `remaining`, so a leg that is blocked early in
            // an order may open later.
            if (legs_.blockers[at] & remaining) continue;
            best = std::min(best, legs_.length[at] + Best(b, remaining & ~(1u << b)));
        }
        // Infinity is stored as well, so a dead end is not searched twice.
        slot = best;
        return best;
    }

    std::vector<int> Order(int from, unsigned remaining) {
        std::vector<int> order;
        // Past this check the target stays finite at each step, so each round of the loop finds a
        // next clock. The result is also empty when nothing remains to visit.
        if (Best(from, remaining) == kInfinity) return order;
        while (remaining) {
            const float target = Best(from, remaining);
            for (int b = 0; b < legs_.n; ++b) {
                if (!(remaining & (1u << b))) continue;
                const auto at = static_cast<std::size_t>(from * legs_.n + b);
                if (legs_.blockers[at] & remaining) continue;
                const unsigned rest = remaining & ~(1u << b);
                // The tolerance absorbs rounding in the sum. Among clocks that tie, the lowest
                // index is taken.
                if (legs_.length[at] + Best(b, rest) <= target + 1e-4f) {
                    order.push_back(b);
                    from = b;
                    remaining = rest;
                    break;
                }
            }
        }
        return order;
    }

  private:
    Legs legs_;
    std::vector<float> memo_;
};

constexpr int kMaxClocks = 16;

}  // namespace

// The radius comes from scale.x alone, so a clock is treated as a circle whatever its scale.y.
std::vector<ClockSpot> SpotsOf(const std::vector<DataObject>& clocks) {
    std::vector<ClockSpot> spots;
    for (const DataObject& d : clocks)
        spots.push_back({{d.position.x, d.position.y}, rules::kClockRadiusAtScale1 * d.scale.x});
    return spots;
}

float SlowestTurnSeconds() {
    return 360.0f / (rules::kHandSpeed * rules::kSpeedLow);
}

LevelCheckResult CheckLevel(const std::vector<ClockSpot>& clocks, float margin) {
    LevelCheckResult r;
    const int n = static_cast<int>(clocks.size());
    if (n < 2) {
        r.fault = "a level needs at least 2 clocks";
        return r;
    }
    if (n > kMaxClocks) {
        r.fault = "more than " + std::to_string(kMaxClocks) + " clocks";
        return r;
    }
    for (int i = 0; i < n; ++i) {
        const glm::vec2 p = clocks[i].position;
        const float rad = clocks[i].radius;
        if (std::abs(p.x) + rad > rules::kHalfWidth || std::abs(p.y) + rad > rules::kHalfHeight) {
            r.fault = "clock " + std::to_string(i + 1) + " is not wholly on the screen";
            return r;
        }
        for (int j = 0; j < i; ++j) {
            // Clocks whose edges just touch pass; the point's own radius plays no part here.
            if (glm::length(p - clocks[j].position) < rad + clocks[j].radius) {
                r.fault = "clocks " + std::to_string(j + 1) + " and " + std::to_string(i + 1) +
                          " overlap";
                return r;
            }
        }
    }
    // One Search serves all the starts, so sets solved for one start are reused for the next.
    Search search(MakeLegs(clocks, margin));
    const unsigned all = (1u << n) - 1u;
    float slowestFlight = 0.0f;
    for (int start = 0; start < n; ++start) {
        // The starting clock is gone once the point leaves it, so its bit is cleared: with 3
        // clocks, starting on index 0 leaves 0b110.
        const float flight = search.Best(start, all & ~(1u << start));
        if (flight == kInfinity) {
            r.fault = "no order wins when the game starts on clock " + std::to_string(start + 1);
            return r;
        }
        slowestFlight = std::max(slowestFlight, flight);
    }
    r.winnable = true;
    // Any order has n - 1 legs and so the same worst-case wait, which is why the shortest flight
    // is also the quickest order. 4 clocks cost three whole turns plus the flight.
    r.slowestSeconds =
        static_cast<float>(n - 1) * SlowestTurnSeconds() + slowestFlight / rules::kPointSpeed;
    return r;
}

LevelCheckResult CheckLevelInTime(const std::vector<ClockSpot>& clocks, int timeLimit,
                                  float margin) {
    LevelCheckResult r = CheckLevel(clocks, margin);
    // A level that already failed keeps its first fault; slowestSeconds stays filled in when the
    // limit is too short.
    if (r.winnable && r.slowestSeconds > static_cast<float>(timeLimit)) {
        r.winnable = false;
        r.fault = "needs up to " + std::to_string(r.slowestSeconds) + " s, the limit is " +
                  std::to_string(timeLimit) + " s";
    }
    return r;
}

// `from` must index a clock, and `remaining` may hold bits of existing clocks only, since both
// index the memo. The bit of `from` is dropped if the caller left it set.
std::vector<int> WinningOrder(const std::vector<ClockSpot>& clocks, int from, unsigned remaining,
                              float margin) {
    if (clocks.size() > static_cast<std::size_t>(kMaxClocks)) return {};
    Search search(MakeLegs(clocks, margin));
    return search.Order(from, remaining & ~(1u << from));
}

Difficulty DifficultyOf(int clockCount, int timeLimit, float slowestSeconds) {
    // A limit of 30 s over a slowest case of 20 s gives 1.5. A level that failed its check has 0
    // seconds and gets 0 rather than a division by zero.
    return {clockCount, slowestSeconds > 0.0f ? static_cast<float>(timeLimit) / slowestSeconds : 0};
}

std::string CheckDifficultyRises(const std::vector<Difficulty>& levels) {
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const Difficulty& before = levels[i - 1];
        const Difficulty& now = levels[i];
        // An equal clock count is accepted, but equal slack already breaks the rise.
        if (now.clocks < before.clocks || now.slack >= before.slack)
            return "level " + std::to_string(i + 1) + " is not harder than level " +
                   std::to_string(i);
    }
    return {};
}

}  // namespace clocklevels
