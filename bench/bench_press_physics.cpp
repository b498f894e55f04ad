// Routing one press (and its release) to one of 1,000 real 3D colliders, found by the same
// physics ray picker the game uses.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace {

// Counts what reaches one collider, so the benchmark can tell at its end whether the presses
// really arrived.
class PressCounter : public eng::Component<PressCounter> {
  public:
    void OnPointerDown() override { ++downs; }
    void OnPointerUp() override { ++ups; }
    int downs = 0, ups = 0;
};

// Interpolates between the two nearest sorted values: for 20 values and q = 0.99 the position is
// 18.81, so the result lies 81% of the way from element 18 to element 19. Clamping hi keeps q = 1
// inside the vector.
double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const double at = q * static_cast<double>(v.size() - 1);
    const auto lo = static_cast<std::size_t>(at);
    const std::size_t hi = std::min(lo + 1, v.size() - 1);
    return v[lo] + (v[hi] - v[lo]) * (at - static_cast<double>(lo));
}

void BM_RoutePressThrough1000PhysicsColliders(benchmark::State& state) {
    eng::Screen::Reset();
    eng::Engine engine;
    auto& input = engine.AddSubsystem<eng::Input>();
    auto& physics = engine.AddSubsystem<eng::Physics3D>();
    input.AddPicker([&physics](const eng::Ray& ray, glm::vec2) -> std::optional<eng::PickHit> {
        auto hit = physics.Raycast(ray.origin, ray.direction);
        if (!hit) return std::nullopt;
        return eng::PickHit{hit->object, hit->distance};
    });
    eng::GameObject& cam = engine.scene().CreateObject("Main Camera");
    cam.tag = "MainCamera";
    auto& camera = cam.AddComponent<eng::Camera>();
    const int side = 32;
    eng::GameObject* target = nullptr;
    for (int i = 0; i < 1000; ++i) {
        eng::GameObject& o = engine.scene().CreateObject("ball");
        // Rows of 32 at 0.5 spacing: 31 full rows and a last one of 8. Neighbouring spheres of
        // radius 0.2 leave a gap of 0.1, so they do not overlap.
        o.transform.localPosition = {(i % side - side / 2) * 0.5f, (i / side - side / 2) * 0.5f,
                                     20.0f};
        o.AddComponent<eng::SphereCollider>().radius = 0.2f;
        o.AddComponent<PressCounter>();
        // Index 16 * 32 + 16 = 528, which stands at (0, 0, 20).
        if (i == side / 2 * side + side / 2) target = &o;
    }
    engine.Step(1.0 / 60);
    const glm::vec2 press(camera.WorldToScreenPoint(target->transform.GetPosition()));
    auto* counter = target->GetComponent<PressCounter>();
    for (auto _ : state) {
        // Press and release each get their own BeginFrame, so one iteration measures two input
        // frames.
        input.SetPointer(true, press);
        input.BeginFrame(engine);
        input.SetPointer(false, press);
        input.BeginFrame(engine);
    }
    // A press that missed would still yield a time, so unequal or zero counts turn the result into
    // an error.
    if (counter->downs == 0 || counter->downs != counter->ups) state.SkipWithError("press missed");
}
BENCHMARK(BM_RoutePressThrough1000PhysicsColliders)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Percentile(v, 0.99); });

}  // namespace
