// The real home scene's frame as the window runs it: the game's step at 1/60 s and the drawing
// of its 540x960 picture with change tracking on (only what changed is drawn again). Two ways:
//   BM_HomeFrame       frames back to back (what one frame costs)
//   BM_HomeFramePaced  frames at 60 per second, sleeping between them as the window does; the
//                      "core" counter is the share of one core the process used meanwhile
// Both with the pet idle in the living room, and with the pointer stroking the pet.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsKeys.h"
#include "game/economy/DatabaseManager.h"
#include "game/scenes/GameScenes.h"

namespace {

class Home {
  public:
    Home() {
        eng::Screen::Reset();
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        input = &e.AddSubsystem<eng::Input>();
        eng::Physics3D* world = &e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::Tweens>();
        e.AddSubsystem<eng::AnimationSystem>();
        input->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Raycast(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
        RegisterGameScenes(e.scenes());
        h.store().SetInt(PrefsKeys::firstLaunch, 1);
        h.store().SetInt(PrefsKeys::isAwake, 1);
        e.LoadSceneNow(SceneNumbers::Home);
        frame.TrackChanges(true);
        for (int i = 0; i < 120; ++i)  // past the start-up and the first pictures
            Frame(false);
    }
    void Frame(bool stroking) {
        if (stroking) {
            const float x = 220.0f + 100.0f * static_cast<float>(n % 60) / 60.0f;
            if (!input->GetMouseButton(0))
                input->SetPointer(true, {x, 420.0f});
            else
                input->MovePointer({x, 420.0f});
        }
        ++n;
        h.Frames(1);
        frame.Render(h.engine(), 540, 960);
    }

    eng::testing::Harness h;
    eng::Input* input = nullptr;
    eng::platform::FrameRenderer frame;
    long n = 0;
};

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void BM_HomeFrame(benchmark::State& state) {
    Home home;
    const bool stroking = state.range(0) != 0;
    const std::int64_t painted = home.frame.pictures().rasterizations();
    const std::int64_t walks = home.frame.sceneWalks();
    for (auto _ : state)
        home.Frame(stroking);
    // Pictures painted into rasters, and walks of the scene for its renderers, per frame.
    const auto perFrame = [&](std::int64_t n) {
        return static_cast<double>(n) / static_cast<double>(state.iterations());
    };
    state.counters["rasters"] = perFrame(home.frame.pictures().rasterizations() - painted);
    state.counters["walks"] = perFrame(home.frame.sceneWalks() - walks);
    state.SetLabel(stroking ? "stroking the pet" : "idle");
}
BENCHMARK(BM_HomeFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HomeFramePaced(benchmark::State& state) {
    Home home;
    const bool stroking = state.range(0) != 0;
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::microseconds(16667);
    const double cpu0 = CpuSeconds();
    const auto wall0 = Clock::now();
    auto next = wall0;
    for (auto _ : state) {
        home.Frame(stroking);
        next += period;
        std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall0).count();
    state.counters["core"] = (CpuSeconds() - cpu0) / wall;
    state.SetLabel(stroking ? "stroking the pet" : "idle");
}
BENCHMARK(BM_HomeFramePaced)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
