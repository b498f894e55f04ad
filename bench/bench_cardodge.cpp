// The car dodge at its busiest: the traffic at its top speed (40 points: 11 units a second, the
// road at its fastest rate) with as many cars on the road as the game ever has (three: one on its
// way down, one just called, one leaving), and, for headroom, far more than it ever has. The
// player's car keeps to the left lane and the cars come down the other two, so every frame moves
// the cars, steps the 2D world with their sensors and score markers, scores, and draws the whole
// 540x960 frame. Each iteration is one frame; the step (the game's logic) is timed on its own.
// Cars that left the road are made again between frames, untimed, so the count stays.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/SeededRandom.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/testing/Harness.h"
#include "game/minigames/cardodge/CarControl.h"
#include "game/minigames/cardodge/CarDodgeScene.h"
#include "game/minigames/cardodge/PutSkripta.h"
#include "game/scenes/GameScenes.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Road {
  public:
    explicit Road(int cars) : target_(cars) {
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::Input>();
        e.AddSubsystem<eng::Physics2D>();
        e.AddSubsystem<eng::AnimationSystem>();
        RegisterGameScenes(e.scenes());
        e.LoadSceneNow(5);
        h.Frames(2);
        game_ = h.scene().FindComponent<cardodge::CarControl>();
        game_->PozMain = 0;
        // Cars the game calls come down lanes 1 and 2 only.
        game_->ProtivniciPozicija[0] = game_->ProtivniciPozicija[2];
        h.Seconds(0.5);
        cardodge::CarControl::plusjedan = 40;
        cardodge::CarControl::SpeedPr = 3.0f + 0.2f * 40;
        cardodge::PutSkripta::Speed = 1.5f;
        // Only the other two lanes carry traffic.
        for (eng::GameObject* o : Traffic())
            h.scene().Destroy(o);
        h.Frames(1);
        TopUp();
    }

    std::vector<eng::GameObject*> Traffic() const {
        std::vector<eng::GameObject*> out = h.scene().FindAllWithTag("protivnik");
        for (eng::GameObject* c : h.scene().FindAllWithTag("novac"))
            out.push_back(c);
        return out;
    }

    // Cars in lanes 1 and 2 spread over the screen until there are `target_`.
    void TopUp() {
        int live = static_cast<int>(Traffic().size());
        for (; live < target_; ++live) {
            const int kind = static_cast<int>(random_.Range(0.0f, 4.0f)) % 4;
            eng::GameObject& car =
                h.scene().Instantiate(*game_->Protivnici[kind], game_->Traffic.get());
            const float x = cardodge::LaneX[1 + live % 2];
            car.transform.SetPosition({x, random_.Range(-1.5f, cardodge::SpawnY), 0.2f});
        }
    }
    // One frame: the game's step and the drawing; returns the step's share in ms.
    double Frame(eng::platform::FrameRenderer& frame) {
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const auto stepped = std::chrono::steady_clock::now();
        frame.Render(h.engine(), 540, 960);
        return std::chrono::duration<double, std::milli>(stepped - start).count();
    }
    int Live() const { return static_cast<int>(Traffic().size()); }
    bool Driving() const { return game_->phase() == cardodge::CarControl::Phase::Driving; }

  private:
    mutable eng::testing::Harness h;
    cardodge::CarControl* game_ = nullptr;
    int target_;
    eng::SeededRandom random_{7};
};

void BM_CarDodgeFrame(benchmark::State& state) {
    Road road(static_cast<int>(state.range(0)));
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        road.Frame(frame);
        road.TopUp();
    }
    std::vector<double> ms, step;
    double live = 0.0;
    for (auto _ : state) {
        live += road.Live();
        const auto start = std::chrono::steady_clock::now();
        step.push_back(road.Frame(frame));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        road.TopUp();
        state.ResumeTiming();
    }
    if (!road.Driving()) state.SkipWithError("the player's car crashed");
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["step_median_ms"] = Quantile(step, 0.5);
    state.counters["step_p99_ms"] = Quantile(step, 0.99);
    state.counters["cars"] = live / static_cast<double>(ms.size());
}
// 3: the most the game ever has on the road; 30: headroom.
BENCHMARK(BM_CarDodgeFrame)->Arg(3)->Arg(30)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
