// Delayed and repeated calls of exposed operations by name.
#include "CoreTestParts.h"

namespace coretest {
namespace {

using InvokeTest = EngineTest;

class Bell : public eng::Component<Bell> {
  public:
    // Registering in the constructor makes both names available as soon as AddComponent returns.
    Bell() {
        Expose("Ring", &Bell::Ring);
        Expose("Chime", &Bell::Chime);
    }
    // Keeps the frame number rather than a count, so a call that comes a frame early or late is
    // noticed. The first frame is number 1.
    void Ring() { ringFrames.push_back(time().frameCount); }
    void Chime() { ++chimes; }
    std::vector<std::int64_t> ringFrames;
    int chimes = 0;
};

struct InvokeCase {
    const char* name;
    double delay;
    double rate;  // 0: once
    int frames;   // of 0.02 s
    std::vector<std::int64_t> ringFrames;
};

class Invokes : public ::testing::TestWithParam<InvokeCase> {};

// Each case runs in an engine of its own, so its frame numbers start from 1.
TEST_P(Invokes, CallsComeInTheirFrames) {
    const InvokeCase& c = GetParam();
    eng::Engine engine;
    Bell& bell = engine.scene().CreateObject("Bell").AddComponent<Bell>();
    if (c.rate > 0)
        bell.InvokeRepeating("Ring", c.delay, c.rate);
    else
        bell.Invoke("Ring", c.delay);
    for (int i = 0; i < c.frames; ++i)
        engine.Step(0.02);
    EXPECT_EQ(bell.ringFrames, c.ringFrames);
    // A one-shot call is forgotten once it has run, while a repeating one stays registered until
    // it is cancelled.
    EXPECT_EQ(bell.IsInvoking("Ring"), c.rate > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Timings, Invokes,
    ::testing::Values(InvokeCase{"OnceAfterATenth", 0.1, 0, 10, {5}},
                      InvokeCase{"OnceAtOnceMeansThisFrame", 0.0, 0, 3, {1}},
                      InvokeCase{"RepeatingFromAtOnce", 0.0, 0.1, 11, {1, 5, 10}},
                      InvokeCase{"RepeatingAfterDelay", 0.1, 0.2, 30, {5, 15, 25}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both calls run in two frames, then Ring is cancelled: it stays at 2 while Chime goes on to 4.
// CancelInvoke without a name then ends whatever the component has left.
TEST_F(InvokeTest, CancelAllOrOneByName) {
    Bell& bell = Make("Bell").AddComponent<Bell>();
    bell.InvokeRepeating("Ring", 0.0, 0.02);
    bell.InvokeRepeating("Chime", 0.0, 0.02);
    Frames(2);
    bell.CancelInvoke("Ring");
    EXPECT_FALSE(bell.IsInvoking("Ring"));
    EXPECT_TRUE(bell.IsInvoking("Chime"));
    Frames(2);
    EXPECT_EQ(bell.ringFrames.size(), 2u);
    EXPECT_EQ(bell.chimes, 4);
    bell.CancelInvoke();
    Frames(2);
    EXPECT_FALSE(bell.IsInvoking("Chime"));
    EXPECT_EQ(bell.chimes, 4);
}

// An unknown name is refused when the call is requested, so nothing is queued that could fail
// later.
TEST_F(InvokeTest, UnregisteredNameDoesNothing) {
    Bell& bell = Make("Bell").AddComponent<Bell>();
    bell.Invoke("Slip", 0.0);
    bell.InvokeRepeating("Slip", 0.0, 0.7);
    EXPECT_FALSE(bell.IsInvoking("Slip"));
    EXPECT_EQ(engine.invoker().Size(), 0u);
    Frames(3);
    EXPECT_TRUE(bell.ringFrames.empty());
}

TEST_F(InvokeTest, PausedTimeHoldsDelayedCalls) {
    Bell& bell = Make("Bell").AddComponent<Bell>();
    bell.Invoke("Chime", 0.04);
    engine.time().timeScale = 0.0;
    Frames(10);
    EXPECT_EQ(bell.chimes, 0);
    engine.time().timeScale = 1.0;
    // The delay still needs its full 0.04 s, two frames, because the paused frames counted for
    // nothing.
    Frames(2);
    EXPECT_EQ(bell.chimes, 1);
}

// Disabling stops the frame hooks but not invoked calls; these end with the component or by a
// cancel.
TEST_F(InvokeTest, DisabledComponentStillGetsItsCallsButDestroyedOneDoesNot) {
    eng::GameObject& a = Make("A");
    Bell& disabled = a.AddComponent<Bell>();
    disabled.SetEnabled(false);
    disabled.InvokeRepeating("Chime", 0.0, 0.02);
    eng::GameObject& b = Make("B");
    b.AddComponent<Bell>().InvokeRepeating("Chime", 0.0, 0.02);
    Frames(2);
    EXPECT_EQ(disabled.chimes, 2);
    scene.Destroy(&b);
    Frames(3);  // no call reaches the removed component
    // The disabled component's call is the one left.
    EXPECT_EQ(engine.invoker().Size(), 1u);
}

// Re-arms a one-shot call from inside it, and ends its repeated call after three rounds.
class Metronome : public eng::Component<Metronome> {
  public:
    Metronome() {
        Expose("Again", &Metronome::Again);
        Expose("Beat", &Metronome::Beat);
    }
    void Again() {
        // The first and second calls each queue another, and the third doesn't, so the chain ends
        // at 3.
        if (++agains < 3) Invoke("Again", 0.02);
    }
    void Beat() {
        // Cancels the very call that is running. It must not be queued again when it returns.
        if (++beats == 3) CancelInvoke("Beat");
    }
    int agains = 0, beats = 0;
};

TEST_F(InvokeTest, CallsMayRearmOrCancelThemselves) {
    Metronome& m = Make("M").AddComponent<Metronome>();
    m.Invoke("Again", 0.0);
    m.InvokeRepeating("Beat", 0.0, 0.02);
    // Far more frames than three calls need, so a call that failed to stop would push its count
    // past 3.
    Frames(10);
    EXPECT_EQ(m.agains, 3);
    EXPECT_EQ(m.beats, 3);
    EXPECT_FALSE(m.IsInvoking("Beat"));
    EXPECT_EQ(engine.invoker().Size(), 0u);
}

}  // namespace
}  // namespace coretest
