#pragma once
// A small player of the snake: it reads the head, the tail and the food from the game's own
// objects, finds a way to the food on the grid of the head's steps around its tail and the
// fences, and steers with the game's buttons, one step at a time.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <glm/glm.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/minigames/snake/GameManagers.h"
#include "game/minigames/snake/SnakeScene.h"

namespace playtime_test {

class SnakePlayer {
  public:
    using Cell = std::pair<int, int>;  // column, row of the grid

    explicit SnakePlayer(eng::testing::Harness& h) : h_(h) {}

    snake::GameManagers& game() { return *h_.scene().FindComponent<snake::GameManagers>(); }
    int score() { return static_cast<int>(game().Scoref); }
    bool alive() { return game().ZmijicaGlava->activeSelf(); }
    glm::vec2 head() { return glm::vec2(game().ZmijicaGlava->transform.localPosition); }

    static Cell CellOf(glm::vec2 p) {
        using namespace snake::layout;
        const int c = static_cast<int>(std::lround((p.x - (kLeft + 0.1f)) / 0.2f));
        const int r = static_cast<int>(std::lround((p.y - (kBottom + 0.1f)) / 0.2f));
        return {std::clamp(c, 0, kColumns - 1), std::clamp(r, 0, kRows - 1)};
    }

    // Waits for the next move of the head (at most a second); false when none came.
    bool WaitForMove() {
        const glm::vec2 before = head();
        for (int i = 0; i < 60 && head() == before && alive(); ++i)
            h_.Frames(1);
        // A few frames more: the physics step after the move meets what is there.
        h_.Frames(3);
        return head() != before;
    }

    // Steers towards the food, one move at a time, until one more food is eaten. False when
    // the head was lost or `moves` went by without eating.
    bool EatOne(int moves = 120) {
        const int start = score();
        for (int i = 0; i < moves; ++i) {
            if (!alive()) return false;
            Steer();
            WaitForMove();
            if (score() > start) return true;
        }
        return false;
    }

    // Presses the button of direction `smer` (1 right, 2 left, 3 up, 4 down).
    void Press(int smer) {
        static constexpr std::array<const char*, 5> kButtons = {"", "DesnoButton", "LevoButton",
                                                                "GoreButton", "DoleButton"};
        h_.Get<eng::Button>(kButtons[static_cast<std::size_t>(smer)])->Click();
    }

  private:
    // The first step of the shortest way to the food's cell around the tail, or any safe step.
    void Steer() {
        using namespace snake::layout;
        std::set<Cell> blocked;
        const auto& tail = game().tail;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            // The last segment leaves its cell at the next move, unless the tail grows.
            if (i + 1 == tail.size() && !snake::GameManagers::ate) continue;
            blocked.insert(CellOf(glm::vec2(tail[i]->localPosition)));
        }
        const Cell from = CellOf(head());
        std::optional<Cell> target;
        if (eng::GameObject* food = h_.scene().Find("FoodPrefab"))
            target = CellOf(glm::vec2(food->transform.localPosition));

        static constexpr std::array<std::pair<int, Cell>, 4> kSteps = {
            {{1, {1, 0}}, {2, {-1, 0}}, {3, {0, 1}}, {4, {0, -1}}}};
        auto free = [&](Cell c) {
            return c.first >= 0 && c.first < kColumns && c.second >= 0 && c.second < kRows &&
                   !blocked.contains(c);
        };
        // Breadth first from the head; each cell remembers the first step that reached it.
        std::deque<std::pair<Cell, int>> open;
        std::set<Cell> seen{from};
        int firstSafe = 0;
        for (const auto& [smer, d] : kSteps) {
            const Cell next{from.first + d.first, from.second + d.second};
            if (!free(next)) continue;
            if (!firstSafe) firstSafe = smer;
            seen.insert(next);
            open.emplace_back(next, smer);
        }
        int chosen = firstSafe;
        while (target && !open.empty()) {
            auto [cell, first] = open.front();
            open.pop_front();
            if (cell == *target) {
                chosen = first;
                break;
            }
            for (const auto& [smer, d] : kSteps) {
                const Cell next{cell.first + d.first, cell.second + d.second};
                if (!free(next) || seen.contains(next)) continue;
                seen.insert(next);
                open.emplace_back(next, first);
            }
        }
        if (chosen && chosen != game().Smer) Press(chosen);
    }

    eng::testing::Harness& h_;
};

}  // namespace playtime_test
