// Maze balls at its busiest: level 10 in either mode (maze pieces every 0.3 s, or an enemy ball
// every 0.35 s) rushing down the lane at full speed, the floor rolling and the whole 540x960
// frame drawn. Each iteration is one whole frame (the game's step and its drawing); the player's
// ball is taken out of the obstacles' way so the game never ends.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/mazeballs/GameController1.h"
#include "game/minigames/mazeballs/ObstacleMove.h"
#include "game/scenes/GameScenes.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Lane {
  public:
    explicit Lane(int mode) {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics3D>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(MiniGameScenes::MazeBalls);
        h.Frames(2);
        h.Find(mode == 0 ? "MazeButton" : "BallsButton")->GetComponent<eng::Button>()->Click();
        // Nothing reaches the player's ball: the level rises on to 10.
        h.Find("Player")->SetActive(false);
        while (mazeballs::GameController1::currentLevel < 10)
            h.Frames(60);
        h.Seconds(3.0);  // the lane full of the fastest obstacles
    }

    // One frame: the game's step and the drawing; returns the step's share in ms.
    double Frame(eng::platform::FrameRenderer& frame) {
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const auto stepped = std::chrono::steady_clock::now();
        frame.Render(h.engine(), 540, 960);
        return std::chrono::duration<double, std::milli>(stepped - start).count();
    }
    int Obstacles() {
        return static_cast<int>(h.scene().FindComponents<mazeballs::ObstacleMove>().size());
    }

  private:
    eng::testing::Harness h;
};

void BM_MazeBallsFrame(benchmark::State& state) {
    Lane lane(static_cast<int>(state.range(0)));
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i)  // warm the raster caches, as a running game has them
        lane.Frame(frame);
    std::vector<double> ms, step;
    double obstacles = 0.0;
    for (auto _ : state) {
        obstacles += lane.Obstacles();
        const auto start = std::chrono::steady_clock::now();
        step.push_back(lane.Frame(frame));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["step_median_ms"] = Quantile(step, 0.5);
    state.counters["obstacles"] = obstacles / static_cast<double>(ms.size());
}
// 0: the maze mode; 1: the ball mode.
BENCHMARK(BM_MazeBallsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
