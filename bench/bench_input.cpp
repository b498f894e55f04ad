// Routing one press (and its release) through the input service when the world holds 1,000
// colliders: a picker stands in for the physics and tests 1,000 spheres along the camera ray;
// a HUD canvas with a row of buttons is checked first, as in the home scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

struct Ball {
    eng::GameObject* object;
    float radius;
};

class PressCounter : public eng::Component<PressCounter> {
  public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0;
    int ups = 0;
};

struct World {
    World(int colliders, int buttons) {
        eng::Screen::Reset();
        input = &engine.AddSubsystem<eng::Input>();
        eng::GameObject& cam = engine.scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<eng::Camera>();
        // A grid of balls in front of the camera, the one in the middle nearest.
        const int side = static_cast<int>(std::ceil(std::sqrt(colliders)));
        for (int i = 0; i < colliders; ++i) {
            eng::GameObject& o = engine.scene().CreateObject("ball");
            const float x = static_cast<float>(i % side - side / 2);
            const float y = static_cast<float>(i / side - side / 2);
            o.transform.localPosition = {x * 0.5f, y * 0.5f, 20.0f + 0.01f * i};
            o.AddComponent<PressCounter>();
            balls.push_back({&o, 0.2f});
        }
        target = balls[static_cast<std::size_t>(side / 2 * side + side / 2)].object;
        input->AddPicker([this](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
            std::optional<eng::PickHit> best;
            for (const Ball& b : balls) {
                const glm::vec3 oc = ray.origin - b.object->transform.GetPosition();
                const float h = glm::dot(oc, ray.direction);
                const float disc = h * h - (glm::dot(oc, oc) - b.radius * b.radius);
                if (disc < 0) continue;
                const float t = -h - std::sqrt(disc);
                if (t >= 0 && (!best || t < best->distance)) best = eng::PickHit{b.object, t};
            }
            return best;
        });
        // HUD buttons along the bottom, none under the press.
        eng::GameObject& canvas = eng::CreateCanvas(engine.scene(), "HudCanvas");
        for (int i = 0; i < buttons; ++i) {
            eng::GameObject& b = eng::CreateUiObject(engine.scene(), "button", &canvas);
            eng::UiRect& r = *b.GetComponent<eng::UiRect>();
            r.anchorMin = r.anchorMax = {0, 0};
            r.sizeDelta = {60, 60};
            r.SetAnchoredPosition({40.0f + 70.0f * (i % 15), 40.0f + 70.0f * (i / 15)});
            b.AddComponent<eng::Image>();
            b.AddComponent<eng::Button>();
        }
        press = glm::vec2(camera->WorldToScreenPoint(target->transform.GetPosition()));
        engine.Step(1.0 / 60);
    }

    eng::Engine engine;
    eng::Input* input = nullptr;
    eng::Camera* camera = nullptr;
    std::vector<Ball> balls;
    eng::GameObject* target = nullptr;
    glm::vec2 press{0.0f};
};

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(at);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

// One press frame and one release frame of the input service (its BeginFrame), nothing else.
void BM_RoutePressThrough1000Colliders(benchmark::State& state) {
    World world(1000, static_cast<int>(state.range(0)));
    PressCounter* counter = world.target->GetComponent<PressCounter>();
    for (auto _ : state) {
        world.input->SetPointer(true, world.press);
        world.input->BeginFrame(world.engine);
        world.input->SetPointer(false, world.press);
        world.input->BeginFrame(world.engine);
    }
    if (counter->downs != counter->ups || counter->downs == 0) state.SkipWithError("press missed");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoutePressThrough1000Colliders)
    ->Arg(0)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });

// The same press as a whole engine frame would pay for it (1,000 objects also get Update).
void BM_FullFramesWithAPress(benchmark::State& state) {
    World world(1000, 30);
    for (auto _ : state) {
        world.input->SetPointer(true, world.press);
        world.engine.Step(1.0 / 60);
        world.input->SetPointer(false, world.press);
        world.engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_FullFramesWithAPress)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });

}  // namespace
