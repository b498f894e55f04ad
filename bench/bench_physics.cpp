// Cost of one physics fixed step with many bodies falling onto a floor, piling up and settling.
// Each repetition drops a fresh pile and runs kStepsPerDrop steps of it, kDrops times; besides the
// mean per step, every repetition reports the median and 99th percentile of single steps.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

constexpr int kStepsPerDrop = 150;  // 3 s: the fall, the impacts and the settling
constexpr int kDrops = 4;
constexpr double kDt = eng::Time::kFixedDeltaTime;

// Sorts a copy and takes the element at the truncated index q * (n - 1), without interpolating:
// for 600 samples and q = 0.99 that is 593.01, so element 593. The input must not be empty,
// because size() - 1 would wrap around.
double Quantile(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(q * static_cast<double>(s.size() - 1))];
}

// A 2D pile: circles and boxes on a grid above a wide floor, staggered so they tumble.
std::unique_ptr<eng::Engine> Pile2D(int bodies) {
    auto engine = std::make_unique<eng::Engine>();
    engine->AddSubsystem<eng::Physics2D>();
    auto& floor = engine->scene().CreateObject("floor");
    floor.AddComponent<eng::BoxCollider2D>(glm::vec2(80.0f, 1.0f));
    const int columns = 25;
    for (int i = 0; i < bodies; ++i) {
        std::string name = "body ";
        name += std::to_string(i);
        auto& o = engine->scene().CreateObject(name);
        int row = i / columns;
        // Body 30 is in row 1, column 5, which gives x = (5 - 12) * 1.2 + 0.3 = -8.1 and y = 3.2.
        // The 0.3 shift of odd rows keeps bodies from standing exactly on top of each other.
        o.transform.localPosition = {(i % columns - columns / 2) * 1.2f + (row % 2) * 0.3f,
                                     2.0f + row * 1.2f, 0.0f};
        // The column count is odd, so shapes alternate along a row and also from one row to the
        // next: body 0 is a box and body 25, above it, a circle.
        if (i % 2)
            o.AddComponent<eng::CircleCollider2D>(0.45f);
        else
            o.AddComponent<eng::BoxCollider2D>(glm::vec2(0.9f));
        o.AddComponent<eng::Rigidbody2D>();
    }
    return engine;
}

// A 3D pile: spheres and boxes on a grid above a floor.
std::unique_ptr<eng::Engine> Pile3D(int bodies) {
    auto engine = std::make_unique<eng::Engine>();
    engine->AddSubsystem<eng::Physics3D>();
    auto& floor = engine->scene().CreateObject("floor");
    floor.AddComponent<eng::BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
    const int side = 10;
    for (int i = 0; i < bodies; ++i) {
        std::string name = "body ";
        name += std::to_string(i);
        auto& o = engine->scene().CreateObject(name);
        int layer = i / (side * side);
        int x = i % side;
        int z = (i / side) % side;
        // Body 123 has layer 1, x = 3 and z = 2, and starts at (-2.3, 3.5, -3.9). Each layer is
        // shifted 0.3 further along x than the one below.
        o.transform.localPosition = {(x - side / 2) * 1.3f + layer * 0.3f, 2.0f + layer * 1.5f,
                                     (z - side / 2) * 1.3f};
        if (i % 2)
            o.AddComponent<eng::SphereCollider>(0.5f);
        else
            o.AddComponent<eng::BoxCollider>(glm::vec3(0.9f));
        o.AddComponent<eng::Rigidbody>();
    }
    return engine;
}

// Service must be the subsystem type that the pile function installs, since the pointer looked up
// for it is used without a check.
template <class Service>
void RunPiles(benchmark::State& state, std::unique_ptr<eng::Engine> (*pile)(int)) {
    const int bodies = static_cast<int>(state.range(0));
    std::vector<double> steps;
    // Room for all 600 samples up front, so that no push_back reallocates inside the benchmark's
    // timed loop.
    steps.reserve(kStepsPerDrop * kDrops);
    std::unique_ptr<eng::Engine> engine;
    Service* physics = nullptr;
    // Starting at the full count makes the first iteration build a pile; with 600 iterations the
    // rebuilds come at 0, 150, 300 and 450.
    int done = kStepsPerDrop;
    for (auto _ : state) {
        if (done == kStepsPerDrop) {
            state.PauseTiming();
            // The old engine goes first, so two piles never exist at once. It owns the service, so
            // the physics pointer must be fetched again from the new engine.
            engine.reset();
            engine = pile(bodies);
            physics = engine->template GetSubsystem<Service>();
            done = 0;
            state.ResumeTiming();
        }
        // This clock covers one step alone, leaving out the pause and resume calls and the
        // bookkeeping around it.
        auto start = std::chrono::steady_clock::now();
        physics->FixedStep(*engine, kDt);
        auto end = std::chrono::steady_clock::now();
        steps.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++done;
    }
    state.counters["step_p50_us"] = Quantile(steps, 0.5);
    state.counters["step_p99_us"] = Quantile(steps, 0.99);
    state.counters["step_max_us"] = Quantile(steps, 1.0);
}

void BM_Physics2DFixedStep(benchmark::State& state) {
    RunPiles<eng::Physics2D>(state, &Pile2D);
}
void BM_Physics3DFixedStep(benchmark::State& state) {
    RunPiles<eng::Physics3D>(state, &Pile3D);
}

// The iteration count is a whole number of drops, so falling, impact and settling weigh the same
// in each repetition's mean. Over 5 repetitions the "p99" statistic takes index 3, the second
// highest value.
BENCHMARK(BM_Physics2DFixedStep)
    ->Arg(500)
    ->Iterations(kStepsPerDrop* kDrops)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

BENCHMARK(BM_Physics3DFixedStep)
    ->Arg(200)
    ->Iterations(kStepsPerDrop* kDrops)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

}  // namespace
