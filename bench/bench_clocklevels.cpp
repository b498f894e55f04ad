// The clock levels: the level check of the largest level (what the generator runs for every
// placement it tries, and the test player for every flight), and one whole frame of the real
// scene 9 in survival (nine turning clocks) drawn at 960x540.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/clocklevels/LevelCheck.h"
#include "game/minigames/clocklevels/LevelGenerator.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/UiControl.h"
#include "game/scenes/GameScenes.h"

namespace {

// Takes its vector by value, so sorting leaves the caller's samples in order and they can be used
// for several quantiles. The rank is rounded down: the median of four values is index 1 (0.5 * 3 =
// 1.5), the lower of the middle two. Needs at least one value.
double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

void BM_ClockLevelCheck(benchmark::State& state) {
    // Read before the loop, so file access and building the spots are not part of the measured
    // check.
    const auto library =
        clocklevels::LevelLibrary::Read(std::string(PET_SOURCE_DIR) + "/data/clocklevels");
    const int level = static_cast<int>(state.range(0));
    // The level is dereferenced directly, so each Arg below must be a level the data folder holds.
    const auto spots = clocklevels::SpotsOf(*library.Level(level));
    for (auto _ : state)
        benchmark::DoNotOptimize(clocklevels::CheckLevel(spots));
    state.counters["clocks"] = static_cast<double>(spots.size());
}
BENCHMARK(BM_ClockLevelCheck)->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_ClockSurvivalFrame(benchmark::State& state) {
    eng::testing::Harness h;
    eng::Engine& e = h.engine();
    e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
    e.AddSubsystem<eng::Input>();
    e.AddSubsystem<eng::AnimationSystem>();
    // A static setting, so it outlives this benchmark; it is set before the scene loads so that
    // the scene can already find it.
    clocklevels::LevelLibrary::folderOverride = std::string(PET_SOURCE_DIR) + "/data/clocklevels";
    RegisterGameScenes(e.scenes());
    e.LoadSceneNow(MiniGameScenes::ClockLevels);
    h.Frames(2);
    // Switches to survival before the warm-up, so the warmed frames show the same picture as the
    // measured ones.
    h.scene().FindComponent<clocklevels::UiControl>(true)->ShowSuvival(true);
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches
        h.Frames(1);
        frame.Render(e, 960, 540);
    }
    // Each frame is timed by hand because the library reports an average, which would hide single
    // slow frames.
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        frame.Render(e, 960, 540);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
}
// The running time decides how many frames the p99 rests on: at 10 ms a frame, one second gives
// about 100, and index 0.99 * 99 = 98 is then the second slowest.
BENCHMARK(BM_ClockSurvivalFrame)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
