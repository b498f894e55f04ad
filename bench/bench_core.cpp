// Frame cost of the runtime core: Engine::Step over scenes of many small components, and the
// resumption of many waiting sequences. Each repetition times one frame, so the median and p99
// below are per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesSampled = 300;

double Percentile99(const std::vector<double>& samples) {
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.99 * static_cast<double>(sorted.size() - 1))];
}

// A small per-frame job: drift along a velocity and bounce inside a box.
class Drifter : public eng::Component<Drifter> {
  public:
    explicit Drifter(float vx) : velocity(vx, 0.5f, 0.0f) {}
    void Update() override {
        glm::vec3& p = transform().localPosition;
        p += velocity * static_cast<float>(time().deltaTime());
        if (p.x > 10.0f || p.x < -10.0f) velocity.x = -velocity.x;
        if (p.y > 10.0f || p.y < -10.0f) velocity.y = -velocity.y;
    }
    glm::vec3 velocity;
};

// Waits one frame, forever, counting its resumptions.
class Ticker : public eng::Component<Ticker> {
  public:
    eng::Sequence Tick() {
        for (;;) {
            ++ticks;
            co_await eng::NextFrame();
        }
    }
    long ticks = 0;
};

// Engines are built once per size and reused by every repetition (each repetition is one frame).
eng::Engine& DrifterScene(int objects) {
    static std::map<int, std::unique_ptr<eng::Engine>> engines;
    auto& e = engines[objects];
    if (!e) {
        e = std::make_unique<eng::Engine>();
        for (int i = 0; i < objects; ++i)
            e->scene().CreateObject("Drifter").AddComponent<Drifter>(static_cast<float>(i % 7) -
                                                                     3.0f);
        e->Step(kFrame);  // Start everything outside the timing
    }
    return *e;
}

void BM_StepDrifters(benchmark::State& state) {
    eng::Engine& engine = DrifterScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine.Step(kFrame);
    state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StepDrifters)
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(kFramesSampled)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

eng::Engine& TickerScene(int sequences) {
    static std::map<int, std::unique_ptr<eng::Engine>> engines;
    auto& e = engines[sequences];
    if (!e) {
        e = std::make_unique<eng::Engine>();
        constexpr int kPerObject = 10;
        for (int i = 0; i < sequences / kPerObject; ++i) {
            Ticker& t = e->scene().CreateObject("Ticker").AddComponent<Ticker>();
            for (int k = 0; k < kPerObject; ++k)
                t.StartSequence(t.Tick());
        }
        e->Step(kFrame);
    }
    return *e;
}

void BM_ResumeWaitingSequences(benchmark::State& state) {
    eng::Engine& engine = TickerScene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        engine.Step(kFrame);
    state.counters["sequences"] = static_cast<double>(engine.sequences().Size());
}
BENCHMARK(BM_ResumeWaitingSequences)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(kFramesSampled)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Building and then destroying a scene of many objects, each with a running sequence and a
// repeated call: the cost of the end-of-frame removal.
class Busy : public eng::Component<Busy> {
  public:
    Busy() { Expose("Tock", &Busy::Tock); }
    void Tock() {}
    eng::Sequence Wait() {
        for (;;)
            co_await eng::WaitSeconds(1.0);
    }
};

void BM_DestroyBusyObjects(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_unique<eng::Engine>();
        std::vector<eng::GameObject*> objects;
        eng::GameObject& parent = engine->scene().CreateObject("Parent");
        for (int i = 0; i < n; ++i) {
            eng::GameObject& o = engine->scene().CreateObject("Busy", &parent);
            Busy& b = o.AddComponent<Busy>();
            b.StartSequence(b.Wait());
            b.InvokeRepeating("Tock", 1.0, 1.0);
            objects.push_back(&o);
        }
        engine->Step(kFrame);
        for (eng::GameObject* o : objects)
            engine->scene().Destroy(o);
        state.ResumeTiming();
        engine->Step(kFrame);  // the removal happens at the end of this frame
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DestroyBusyObjects)
    ->Arg(10000)
    ->Iterations(1)
    ->Repetitions(20)
    ->ComputeStatistics("p99", Percentile99)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
