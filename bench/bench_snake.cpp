// The snake with a long tail: the head goes round a path through the whole field that never
// crosses itself (up and down the columns, back along the bottom row), so the game never ends,
// with a tail of 10, 100 or 180 segments following it, every segment a trigger the head must not
// meet. Each iteration is one frame of the game's logic (its step, no drawing); a move comes every
// 0.4 s, so about one frame in 24 moves the tail. A second benchmark adds the drawing of the
// 540x960 picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/snake/GameManagers.h"
#include "game/minigames/snake/SnakeScene.h"
#include "game/scenes/GameScenes.h"

namespace {

using snake::GameManagers;

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class LongSnake {
  public:
    explicit LongSnake(std::size_t tail) : tail_(tail) {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics2D>();
        e.AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(MiniGameScenes::Snake);
        h.Frames(2);
        game_ = h.scene().FindComponent<GameManagers>();
        // The round starts at column 0, row 1; the last column (14) is left to the food.
        game_->ZmijicaGlava->transform.localPosition = {Place({0, 1}), 0.0f};
        h.scene().Find("FoodPrefab")->transform.localPosition = {Place({14, 6}), 0.2f};
        Steer();
        while (game_->tail.size() < tail_)
            Step();
    }

    // One frame; the way is chosen (and the tail grown) between frames, untimed.
    double Step() {
        const glm::vec2 before = Head();
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        if (Head() != before) Steer();
        return ms;
    }
    bool alive() const { return game_->ZmijicaGlava->activeSelf(); }
    eng::Engine& engine() { return h.engine(); }

  private:
    static glm::vec2 Place(glm::ivec2 cell) {
        return {snake::layout::kLeft + 0.1f + 0.2f * static_cast<float>(cell.x),
                snake::layout::kBottom + 0.1f + 0.2f * static_cast<float>(cell.y)};
    }
    glm::vec2 Head() const { return glm::vec2(game_->ZmijicaGlava->transform.localPosition); }
    glm::ivec2 HeadCell() const {
        const glm::vec2 p = Head();
        return {static_cast<int>(std::lround((p.x - snake::layout::kLeft - 0.1f) / 0.2f)),
                static_cast<int>(std::lround((p.y - snake::layout::kBottom - 0.1f) / 0.2f))};
    }
    // The round over columns 0 to 13: even columns up (rows 1 to 12), odd columns down, then
    // left along row 0 back to column 0.
    void Steer() {
        const glm::ivec2 c = HeadCell();
        if (c.y == 0)
            c.x == 0 ? game_->Gore() : game_->Levo();
        else if (c.x % 2 == 0)
            c.y == snake::layout::kRows - 1 ? game_->Desno() : game_->Gore();
        else if (c.y == 1 && c.x != 13)
            game_->Desno();
        else
            game_->Dole();
        if (game_->tail.size() < tail_) GameManagers::ate = true;
    }

    eng::testing::Harness h;
    GameManagers* game_ = nullptr;
    std::size_t tail_;
};

void Report(benchmark::State& state, std::vector<double>& ms, const LongSnake& game) {
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    if (!game.alive()) state.SkipWithError("the snake was lost");
}

// Arg: the tail's length.
void BM_SnakeLogicFrame(benchmark::State& state) {
    LongSnake game(static_cast<std::size_t>(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state)
        ms.push_back(game.Step());
    Report(state, ms, game);
}
BENCHMARK(BM_SnakeLogicFrame)
    ->Arg(10)
    ->Arg(100)
    ->Arg(180)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

void BM_SnakeFrameWithDrawing(benchmark::State& state) {
    LongSnake game(static_cast<std::size_t>(state.range(0)));
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        game.Step();
        frame.Render(game.engine(), 540, 960);
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        frame.Render(game.engine(), 540, 960);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    Report(state, ms, game);
}
BENCHMARK(BM_SnakeFrameWithDrawing)->Arg(10)->Arg(180)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
