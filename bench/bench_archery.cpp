// Archery at play: the real scene 6 in landscape, an arrow always in the air (a new one drawn and
// shot whenever the last has landed), so every frame steps the 3D world with the flying arrow,
// turns it along its flight, moves the camera after it, drifts the clouds and floats the score
// texts, and draws the whole 960x540 frame. Each iteration is one whole frame (the game's step
// and its drawing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/archery/bowAndArrow.h"
#include "game/scenes/GameScenes.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Range {
  public:
    Range() {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        input_ = &e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(MiniGameScenes::Archery);
        h.Frames(2);
        bow_ = h.scene().FindComponent<archery::bowAndArrow>();
        bow_->startGame();
        h.Frames(1);
    }

    // One frame; returns the step's share in ms.
    double Frame(eng::platform::FrameRenderer& frame) {
        // Endless arrows: the count never runs out.
        bow_->arrows = 10;
        if (!bow_->arrowShot && !held_) {
            // A drawn bow, aimed up and far, let go two frames later.
            const glm::vec3 b = bow_->transform().GetPosition();
            const glm::vec3 s =
                eng::Camera::main()->WorldToScreenPoint(b - glm::vec3(2.4f, 1.6f, 0));
            input_->SetPointer(true, {s.x, s.y});
            held_ = 2;
        } else if (held_ && --held_ == 0) {
            input_->SetPointer(false, input_->mousePosition());
        }
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const auto stepped = std::chrono::steady_clock::now();
        frame.Render(h.engine(), 960, 540);
        return std::chrono::duration<double, std::milli>(stepped - start).count();
    }

  private:
    eng::testing::Harness h;
    eng::Input* input_ = nullptr;
    archery::bowAndArrow* bow_ = nullptr;
    int held_ = 0;
};

void BM_ArcheryFrame(benchmark::State& state) {
    Range range;
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i)  // warm the raster caches, as a running game has them
        range.Frame(frame);
    std::vector<double> ms, step;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step.push_back(range.Frame(frame));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["step_median_ms"] = Quantile(step, 0.5);
}
BENCHMARK(BM_ArcheryFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
