// Without focus the game is paused like a phone app in the background: no hook, sequence,
// delayed call or service step runs and no game time passes; only the real clock and the wall
// clock that follows it move on. With the focus back, everything resumes where it stopped.
#include "CoreTestParts.h"
#include "engine/core/Subsystem.h"

namespace coretest {
namespace {

using FocusPauseTest = EngineTest;

class PausedService : public eng::Subsystem {
  public:
    void BeginFrame(eng::Engine&) override { ++frames; }
    void PausedFrame(eng::Engine&) override { ++pausedFrames; }
    int frames = 0;
    int pausedFrames = 0;
};

class Waiter : public eng::Component<Waiter> {
  public:
    Waiter() { Expose("Called", &Waiter::Called); }
    void Start() override {
        StartSequence(Wait());
        Invoke("Called", 1.0);
    }
    void Update() override { ++updates; }
    void Called() { called = true; }
    eng::Sequence Wait() {
        co_await eng::WaitSeconds(1.0);
        waited = true;
    }
    int updates = 0;
    bool waited = false;
    bool called = false;
};

TEST_F(FocusPauseTest, NothingIsSimulatedWithoutFocusAndTheRealClockGoesOn) {
    auto& service = engine.AddSubsystem<PausedService>();
    auto& waiter = Make("Waiter").AddComponent<Waiter>();
    engine.wallClock().Set(*eng::LocalDateTime::Parse("2026-03-10T12:00:00"), 0.0);
    Frames(25);  // 0.5 s
    const int updates = waiter.updates;
    const double gameTime = engine.time().time;
    const auto frameCount = engine.time().frameCount;

    engine.SetFocus(false);
    engine.Step(3600.0);  // an hour in the background
    Frames(100);

    EXPECT_EQ(waiter.updates, updates);
    EXPECT_FALSE(waiter.waited);
    EXPECT_FALSE(waiter.called);
    EXPECT_DOUBLE_EQ(engine.time().time, gameTime);
    EXPECT_EQ(engine.time().frameCount, frameCount);
    EXPECT_EQ(service.frames, 25);
    EXPECT_EQ(service.pausedFrames, 101);
    EXPECT_NEAR(engine.time().realtimeSinceStartup, 0.5 + 3600.0 + 2.0, 1e-6);
    EXPECT_EQ(engine.wallClock().Now().ToString(), "2026-03-10T13:00:02");

    engine.SetFocus(true);
    Frames(20);  // 0.4 s: the waits, paused half-way, are not over yet
    EXPECT_FALSE(waiter.waited);
    EXPECT_FALSE(waiter.called);
    EXPECT_GT(waiter.updates, updates);
    Frames(10);
    EXPECT_TRUE(waiter.waited);
    EXPECT_TRUE(waiter.called);
}

}  // namespace
}  // namespace coretest
