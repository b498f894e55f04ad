// A long bath: the real home scene in the bathroom with 500 live foam bubbles on the pet while the
// player holds the shower head, so every frame steps the 3D world with the bubbles and the water's
// trigger, pushes and shrinks every bubble at each rinse tick, melts those in the water and draws
// the whole 540x960 frame. Each iteration is one whole frame (the game's step and its drawing);
// bubbles the water took are made again between frames, untimed, so the count stays where it was
// (500 asked for is the soap's cap of live bubbles).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/fx/SeededRandom.h"
#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/render/Camera.h"
#include "engine/testing/Harness.h"
#include "engine/tween/Tweens.h"
#include "game/economy/DatabaseManager.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/Soap.h"
#include "game/needs/TimeStamp.h"
#include "game/scenes/GameScenes.h"

namespace {

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

class Bath {
  public:
    explicit Bath(int bubbles) : target_(std::min(bubbles, static_cast<int>(Soap::kMaxBubbles))) {
        DatabaseManager::catalogPath = std::string(PET_SOURCE_DIR) + "/data/Items.json";
        eng::Engine& e = h.engine();
        e.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
        input_ = &e.AddSubsystem<eng::Input>();
        eng::Physics3D* world = &e.AddSubsystem<eng::Physics3D>();
        e.AddSubsystem<eng::Tweens>();
        e.AddSubsystem<eng::AnimationSystem>();
        input_->AddPicker([world](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            auto hit = world->Raycast(ray.origin, ray.direction);
            if (!hit) return std::nullopt;
            return eng::PickHit{hit->object, hit->distance};
        });
        RegisterGameScenes(e.scenes());

        // A later run, awake in the bathroom, saved a moment ago.
        const eng::LocalDateTime now = *eng::LocalDateTime::Parse("2026-03-10T12:00:00");
        e.wallClock().Set(now, 0.0);
        eng::PrefsStore& s = h.store();
        s.SetInt("firstLaunch", 1);
        s.SetInt("lastLoadedRoom", 2);
        s.SetInt("isAwake", 1);
        s.SetInt("timeOnSave", TimeStamp::SecondsOfMonth(now));
        s.SetString("timeOnSaveEpoch", TimeStamp::FullText(now.ToEpochSeconds()));
        for (const char* key : {"eatValue", "playValue", "wcValue", "sleepValue"})
            s.SetFloat(key, 80.0f);
        e.LoadSceneNow(1);
        h.Seconds(0.5);

        soap_ = h.scene().FindIncludingInactive("Soap")->GetComponent<Soap>();
        pet_ = h.scene().FindIncludingInactive("Character");
        TopUp();
        h.Seconds(0.3);  // grown

        // The shower head held above the pet's head, the finger wiggling a little.
        eng::GameObject* tus = h.scene().FindIncludingInactive("Tus");
        tus->SetActive(true);
        h.Frames(1);
        input_->SetPointer(true, Screen(tus->transform.GetPosition()));
        h.Frames(1);
    }

    // One frame: the wiggle, the game's step and the drawing; returns the step's share in ms.
    double Frame(eng::platform::FrameRenderer& frame) {
        ++frames_;
        const glm::vec3 above =
            pet_->transform.GetPosition() +
            glm::vec3(0.3f * static_cast<float>(frames_ % 20) / 20.0f, 5.5f, 0.0f);
        input_->MovePointer(Screen(above));
        const auto start = std::chrono::steady_clock::now();
        h.Frames(1);
        const auto stepped = std::chrono::steady_clock::now();
        frame.Render(h.engine(), 540, 960);
        return std::chrono::duration<double, std::milli>(stepped - start).count();
    }

    // Makes bubbles over the pet's body until there are `target_`.
    void TopUp() {
        const glm::vec3 at = pet_->transform.GetPosition();
        int live = static_cast<int>(bath::Bubbles(h.scene()).size());
        for (; live < target_; ++live) {
            eng::GameObject* b = soap_->MakeBubble();
            b->transform.SetPosition(
                at + glm::vec3(random_.Range(-0.8f, 0.8f), random_.Range(0.2f, 2.6f), -1.6f));
            b->transform.localScale = glm::vec3(random_.Range(6.0f, 11.0f));
        }
    }
    int Live() { return static_cast<int>(bath::Bubbles(h.scene()).size()); }

  private:
    glm::vec2 Screen(glm::vec3 world) const {
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    eng::testing::Harness h;
    eng::Input* input_ = nullptr;
    Soap* soap_ = nullptr;
    eng::GameObject* pet_ = nullptr;
    int target_;
    int frames_ = 0;
    eng::SeededRandom random_{42};
};

void BM_BathFrame(benchmark::State& state) {
    const int bubbles = static_cast<int>(state.range(0));
    Bath bath(bubbles);
    eng::platform::FrameRenderer frame;
    for (int i = 0; i < 30; ++i) {  // warm the raster caches, as a running game has them
        bath.Frame(frame);
        bath.TopUp();
    }
    std::vector<double> ms, step;
    double live = 0.0;
    for (auto _ : state) {
        live += bath.Live();
        const auto start = std::chrono::steady_clock::now();
        step.push_back(bath.Frame(frame));
        const auto end = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        state.PauseTiming();
        bath.TopUp();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = Quantile(ms, 0.5);
    state.counters["p99_ms"] = Quantile(ms, 0.99);
    state.counters["step_median_ms"] = Quantile(step, 0.5);
    state.counters["bubbles"] = live / static_cast<double>(ms.size());
}
// 500 asked for: the soap keeps at most Soap::kMaxBubbles live, so that many are measured.
BENCHMARK(BM_BathFrame)->Arg(0)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
