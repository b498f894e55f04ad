// Tap and jump at its busiest: the real scene of scene 3 being played with many bar groups in
// it, every one of them still swinging (as if the ball had never passed any), the ball tapped
// every tenth frame. Each iteration is one whole frame; "step" is the game's own logic (input,
// physics, components, tweens, sound mixing), the rest is the drawing of the 540x960 picture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Resources.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/tapjump/TapJumpScene.h"
#include "game/minigames/tapjump/barController.h"
#include "game/minigames/tapjump/playerController.h"
#include "game/scenes/GameScenes.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Climb {
  public:
    explicit Climb(int groups) {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        input_ = &e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics2D>();
        e.AddSubsystem<eng::Tweens>();
        e.AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(MiniGameScenes::TapAndJump);
        h.Frames(2);
        h.Find("PlayButton")->GetComponent<eng::Button>()->Click();
        h.Frames(1);
        // The groups a long climb leaves behind, placed as the game places them.
        for (int i = tapjump::FirstGroups; i < groups; ++i) {
            eng::GameObject& g = eng::Resources::Instantiate(tapjump::kBarGroupPrefab, h.scene());
            g.transform.localPosition = {
                -3.0f, tapjump::DistanceBetweenBarGroups * static_cast<float>(i), 0.0f};
        }
        ball_ = h.Find("Player");
        body_ = ball_->GetComponent<eng::Rigidbody2D>();
        body_->gravityScale = 0.0f;  // it hovers below the first bars, tapped now and then
        h.Frames(2);
    }

    // One frame, a tap every tenth; returns the step's share in ms.
    double Frame(eng::platform::FrameRenderer& frame) {
        ++frames_;
        const bool down = frames_ % 10 == 0;
        input_->SetPointer(down, {270.0f, 640.0f});
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const auto stepped = std::chrono::steady_clock::now();
        frame.Render(h.engine(), 540, 960);
        return std::chrono::duration<double, std::milli>(stepped - start).count();
    }
    // The ball back in its place, untimed.
    void Settle() {
        ball_->transform.SetPosition({0.0f, -2.0f, 0.0f});
        body_->Stop();
    }
    bool Alive() const {
        return tapjump::playerController::currentState ==
               tapjump::playerController::playerStates::alive;
    }
    int Groups() {
        return static_cast<int>(h.scene().FindComponents<tapjump::barController>().size());
    }

  private:
    eng::testing::Harness h;
    eng::Input* input_ = nullptr;
    eng::GameObject* ball_ = nullptr;
    eng::Rigidbody2D* body_ = nullptr;
    int frames_ = 0;
};

void BM_TapJumpFrame(benchmark::State& state) {
    Climb climb(static_cast<int>(state.range(0)));
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        climb.Frame(frame);
        climb.Settle();
    }
    std::vector<double> ms, step;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step.push_back(climb.Frame(frame));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        climb.Settle();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["step_median_ms"] = Quantile(step, 0.5);
    state.counters["step_p99_ms"] = Quantile(step, 0.99);
    state.counters["groups"] = climb.Groups();
    state.counters["alive"] = climb.Alive() ? 1 : 0;
}
// 4: the scene as it starts; 30: a score near 25; 200: a climb of 1,200 units, far beyond any
// game a child plays, every group still swinging.
BENCHMARK(BM_TapJumpFrame)->Arg(4)->Arg(30)->Arg(200)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
