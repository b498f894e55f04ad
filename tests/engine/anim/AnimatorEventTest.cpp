// Timed events: once per pass, also across big steps, at 0 on entering and at 1 at the end;
// hooks that play another state or throw.
#include "AnimTestParts.h"

namespace animtest {
namespace {

// Checks when animation events fire and in what order, by reading the calls a Recorder on the
// animated object has noted. A test usually adds a state with events, calls Make to build the
// object, plays the state and steps the engine by chosen amounts. Event times are fractions of the
// state's length, so 0.5 in a state of 0.5 s falls at 0.25 s. The shared state "Other" notes its
// own entry through an event at 0, which lets tests see when a switch happened.
class AnimatorEventTest : public AnimTest {
  protected:
    void SetUp() override {
        controller->AddState("Idle", 1.0).Loop();
        controller->AddState("Other", 1.0).Loop().Event(0.0, "Say", "other");
    }
};

TEST_F(AnimatorEventTest, LoopingStateFiresEachEventOncePerPass) {
    controller->AddState("Dance", 1.0)
        .Loop()
        .Event(0.0, "Say", "start")
        .Event(0.5, "Say", "mid")
        .Event(1.0, "Say", "end");
    Make();
    animator->Play("Dance");
    Run(2.4);
    // Start on entering and at the start of passes 2 and 3; mid and end in passes 1 and 2.
    EXPECT_EQ(recorder->Count("Say:start"), 3);
    EXPECT_EQ(recorder->Count("Say:mid"), 2);
    EXPECT_EQ(recorder->Count("Say:end"), 2);
    // Four calls reach over the seam between passes: the end event at 1 must come before the next
    // pass's event at 0. The range needs at least four recorded calls.
    const std::vector<std::string> firstPass(recorder->calls.begin(), recorder->calls.begin() + 4);
    EXPECT_EQ(firstPass,
              (std::vector<std::string>{"Say:start", "Say:mid", "Say:end", "Say:start"}));
}

TEST_F(AnimatorEventTest, BigStepFiresEveryEventItCrossesInOrder) {
    controller->AddState("Tap", 1.0).Loop().Event(0.25, "Say", "a").Event(0.75, "Say", "b");
    Make();
    animator->Play("Tap");
    animator->speed = 10.0;
    engine.Step(0.3);  // three passes in one step
    EXPECT_EQ(recorder->calls,
              (std::vector<std::string>{"Say:a", "Say:b", "Say:a", "Say:b", "Say:a", "Say:b"}));
    // Normalized time goes on counting whole passes in a looping state instead of wrapping to 0.
    EXPECT_NEAR(animator->GetNormalizedTime(), 3.0, 1e-9);
}

TEST_F(AnimatorEventTest, NonLoopingStateFiresItsEndEventOnceAndThenHolds) {
    // The end event is added first, so the order of adding differs from the order in time.
    controller->AddState("Sit", 0.5).Event(1.0, "Ping").Event(0.5, "Say", "half");
    Make();
    animator->Play("Sit");
    // Four times the state's length, so a state that wrongly looped would ping more than once.
    Run(2.0);
    EXPECT_EQ(recorder->Count("Ping"), 1);
    EXPECT_EQ(recorder->Count("Say:half"), 1);
    EXPECT_TRUE(animator->IsName("Sit"));
}

TEST_F(AnimatorEventTest, EndEventFiresBeforeTheFollowingStateIsEntered) {
    controller->AddState("Sit", 0.5).Then("Other").Event(1.0, "Say", "sat");
    Make();
    animator->Play("Sit");
    engine.Step(0.3);
    // The first step stops at 0.3 s; this one passes the end at 0.5 s, so the end event and the
    // entry of "Other" fall in the same step.
    engine.Step(0.3);
    EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Say:sat", "Say:other"}));
    EXPECT_TRUE(animator->IsName("Other"));
}

TEST_F(AnimatorEventTest, EventsAtZeroFireOnEveryEntry) {
    Make();
    animator->Play("Other");
    engine.Step(kFrame);
    // Playing the state that is already current enters it anew. One frame is far too short for the
    // 1 s loop to come round, so the second call must come from this entry.
    animator->Play("Other");
    engine.Step(kFrame);
    EXPECT_EQ(recorder->Count("Say:other"), 2);
}

TEST_F(AnimatorEventTest, EventGoesToEveryComponentThatHasTheOperation) {
    controller->AddState("Beep", 1.0).Event(0.5, "Ping");
    Make();
    // Added after the animator, and still found when the event fires.
    Recorder& second = object->AddComponent<Recorder>();
    animator->Play("Beep");
    Run(0.6);
    EXPECT_EQ(recorder->Count("Ping"), 1);
    EXPECT_EQ(second.Count("Ping"), 1);
}

TEST_F(AnimatorEventTest, HookThatPlaysAnotherStateEndsTheOldStateSafely) {
    controller->AddState("Jump", 1.0).Event(0.5, "Ping").Event(0.75, "Say", "late");
    Make();
    recorder->onPing = [this] { animator->Play("Other"); };
    animator->Play("Jump");
    animator->speed = 3.0;
    engine.Step(0.3);  // would cross 0.5 and 0.75 in one step
    animator->speed = 1.0;
    EXPECT_TRUE(animator->IsName("Other"));
    EXPECT_EQ(recorder->Count("Say:late"), 0);
    EXPECT_EQ(recorder->Count("Say:other"), 1);  // the new state is entered in the same step
    // The old step had 0.4 s left after the event at 0.5; none of it is carried into the new
    // state.
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 0.0);
    engine.Step(0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorEventTest, HookThatRestartsItsOwnStateRunsItAgain) {
    controller->AddState("Again", 1.0).Event(0.5, "Ping");
    Make();
    int restarts = 0;
    recorder->onPing = [&] {
        // The first two pings restart the state and the third lets it run out, hence three in all.
        if (restarts++ < 2) animator->Play("Again");
    };
    animator->Play("Again");
    Run(3.0, 0.25);
    EXPECT_EQ(recorder->Count("Ping"), 3);
}

TEST_F(AnimatorEventTest, ThrowingHookIsLoggedAndTheStepGoesOn) {
    controller->AddState("Risky", 1.0).Event(0.25, "Boom").Event(0.5, "Ping");
    Make();
    eng::LogCapture log;
    animator->Play("Risky");
    // Steps of 0.25 land exactly on both events: "Boom" throws in the first step and "Ping" must
    // still arrive in the second.
    Run(0.75, 0.25);
    EXPECT_EQ(recorder->Count("Boom"), 1);
    EXPECT_EQ(recorder->Count("Ping"), 1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.75, 1e-9);
}

TEST_F(AnimatorEventTest, EventWithoutReceiverIsLoggedOnce) {
    controller->AddState("Mute", 0.5).Loop().Event(0.5, "PlayAnim_2");
    Make();
    eng::LogCapture log;
    animator->Play("Mute");
    // The event is crossed four times, at 0.25, 0.75, 1.25 and 1.75 s, but reported once.
    Run(2.0);
    EXPECT_EQ(log.Count("animation event 'PlayAnim_2' has no receiver"), 1);
}

TEST_F(AnimatorEventTest, HookSeesTheTimeOfItsEvent) {
    controller->AddState("Clock", 1.0).Event(0.4, "Ping");
    Make();
    double seen = -1.0;
    recorder->onPing = [&] { seen = animator->GetNormalizedTime(); };
    animator->Play("Clock");
    engine.Step(0.3);
    // Moves from 0.3 to 0.6 across the event at 0.4. The hook must read 0.4, and the time reaches
    // 0.6 once the step is done.
    engine.Step(0.3);
    EXPECT_DOUBLE_EQ(seen, 0.4);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.6, 1e-9);
}

}  // namespace
}  // namespace animtest
