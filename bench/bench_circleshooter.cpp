// The circle shooter at its busiest: the circle turning at its speed and swinging (a score past
// ten), a ball in flight among the hoops and burrs, the relay, the sounds and the display. Each
// iteration is one frame of the game's logic (its step, no drawing); a ball that has landed is
// fired again between frames, untimed, so one is always flying. A second benchmark adds the
// drawing of the 540x960 picture, for comparison.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/circleshooter/RotateCircle.h"
#include "game/scenes/GameScenes.h"

namespace {

using circleshooter::RotateCircle;

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Shooter {
  public:
    explicit Shooter(float speed) {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics2D>();
        e.AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(MiniGameScenes::CircleShooter);
        h.Frames(2);
        shooter_ = h.scene().FindComponent<RotateCircle>();
        shooter_->speed = speed;
        RotateCircle::Score = 12;  // past ten: the circle swings
        h.Seconds(0.5);
        KeepABallFlying();
    }

    // A ball in flight, and a game that goes on: a ball that has landed is fired again.
    void KeepABallFlying() {
        if (shooter_->BallInFlight()) return;
        RotateCircle::_canShoot = true;
        if (eng::GameObject* over = h.scene().FindIncludingInactive("RestartPanel"))
            over->SetActive(false);
        shooter_->OnPointerDown();
    }
    double Step() {
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }
    eng::Engine& engine() { return h.engine(); }

  private:
    eng::testing::Harness h;
    RotateCircle* shooter_ = nullptr;
};

void Report(benchmark::State& state, std::vector<double>& ms) {
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
}

// Arg: the circle's speed in degrees per second (150 is the game's).
void BM_ShooterLogicFrame(benchmark::State& state) {
    Shooter game(static_cast<float>(state.range(0)));
    std::vector<double> ms;
    for (auto _ : state) {
        ms.push_back(game.Step());
        state.PauseTiming();
        game.KeepABallFlying();
        state.ResumeTiming();
    }
    Report(state, ms);
}
BENCHMARK(BM_ShooterLogicFrame)->Arg(150)->Arg(600)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_ShooterFrameWithDrawing(benchmark::State& state) {
    Shooter game(150.0f);
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        game.Step();
        frame.Render(game.engine(), 540, 960);
        game.KeepABallFlying();
    }
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Step();
        frame.Render(game.engine(), 540, 960);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        state.PauseTiming();
        game.KeepABallFlying();
        state.ResumeTiming();
    }
    Report(state, ms);
}
BENCHMARK(BM_ShooterFrameWithDrawing)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
