// Playing states by name, the flow of time through a state, and follow-on states.
#include "AnimTestParts.h"

namespace animtest {
namespace {

// The lengths differ so that normalized time, seconds divided by length, shows which state was
// advanced: 0.125 s is 0.25 of "Sit" but 0.0625 of "Idle". "Blink" leads to "Wave" and that to
// "Idle", while "Sit" has nothing after it.
class AnimatorPlayTest : public AnimTest {
  protected:
    void SetUp() override {
        controller->AddState("Idle", 2.0).Loop();
        controller->AddState("Wave", 1.0).Then("Idle");
        controller->AddState("Sit", 0.5);
        controller->AddState("Blink", 0.25).Then("Wave");
    }
};

TEST_F(AnimatorPlayTest, StartsInTheFirstStateAdded) {
    Make();
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_TRUE(animator->IsName("Idle"));
    EXPECT_FALSE(animator->IsName("Wave"));
}

TEST_F(AnimatorPlayTest, DefaultStateCanBeChosen) {
    // Chosen before Make, so the animator starts in "Sit" although "Idle" was added first.
    controller->SetDefaultState("Sit");
    Make();
    EXPECT_EQ(animator->GetCurrentStateName(), "Sit");
}

TEST_F(AnimatorPlayTest, PlaySwitchesAtOnceAndTimeMovesFromZero) {
    Make();
    // Puts some time on "Idle" first, so the zero after Play shows a reset and not just a fresh
    // animator.
    Run(0.5);
    animator->Play("Sit");
    EXPECT_EQ(animator->GetCurrentStateName(), "Sit");
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 0.0);
    engine.Step(0.125);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorPlayTest, PlayingTheCurrentStateRestartsIt) {
    Make();
    animator->Play("Sit");
    engine.Step(0.25);
    ASSERT_NEAR(animator->GetNormalizedTime(), 0.5, 1e-9);
    animator->Play("Sit");
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 0.0);
    engine.Step(0.125);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorPlayTest, LoopingTimeCountsPasses) {
    Make();
    Run(5.0, 0.25);  // 2.5 passes of a 2 s loop
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    // The time of a looping state is not wrapped to the range 0 to 1: the whole part counts
    // finished passes and the fraction is the position in the current one.
    EXPECT_NEAR(animator->GetNormalizedTime(), 2.5, 1e-9);
}

TEST_F(AnimatorPlayTest, EndOfStateEntersTheFollowingStateWithTheTimeLeftOver) {
    Make();
    animator->Play("Wave");
    Run(0.75, 0.25);
    EXPECT_EQ(animator->GetCurrentStateName(), "Wave");
    engine.Step(0.3125);  // 0.0625 s past the end of Wave: 1/32 into the 2 s Idle
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.03125, 1e-9);
}

TEST_F(AnimatorPlayTest, OneStepCanRunThroughSeveralShortStates) {
    Make();
    animator->Play("Blink");
    engine.Step(0.3);  // Blink ends after 0.25 s, Wave has 0.05 s of its 1 s
    EXPECT_EQ(animator->GetCurrentStateName(), "Wave");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.05, 1e-9);
}

TEST_F(AnimatorPlayTest, StateWithNothingAfterItHoldsAtItsEnd) {
    Make();
    animator->Play("Sit");
    // 2 s is four times the length of "Sit", so the time must stop at exactly 1 and not run on to
    // 4.
    Run(2.0, 0.25);
    EXPECT_EQ(animator->GetCurrentStateName(), "Sit");
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 1.0);
}

TEST_F(AnimatorPlayTest, SpeedsMultiply) {
    controller->FindState("Sit")->Speed(2.0);
    Make();
    animator->speed = 0.5;
    animator->Play("Sit");
    engine.Step(0.125);  // 0.125 s x 2 x 0.5 of a 0.5 s state
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
    // A speed of zero freezes the state where it is; the later steps neither move nor restart it.
    animator->speed = 0.0;
    Run(1.0, 0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorPlayTest, UnknownStateDoesNothingAndIsLoggedOncePerName) {
    Make();
    animator->Play("Sit");
    engine.Step(0.125);
    // Capture starts after "Sit" is under way, and the failed calls must leave both its state and
    // its time of 0.25 alone.
    eng::LogCapture log;
    animator->Play("Dance");
    animator->Play("Dance");
    animator->Play("dance");  // names are exact: another unknown name
    EXPECT_EQ(animator->GetCurrentStateName(), "Sit");
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
    EXPECT_EQ(log.Count("no state named 'Dance'"), 1);
    EXPECT_EQ(log.Count("no state named 'dance'"), 1);
}

TEST_F(AnimatorPlayTest, FollowOnToAnUnknownStateHoldsAndIsLogged) {
    controller->AddState("Lost", 0.25).Then("Nowhere");
    Make();
    eng::LogCapture log;
    animator->Play("Lost");
    // The end is reached in the first of these four steps, and the missing state is still reported
    // once in total.
    Run(1.0, 0.25);
    EXPECT_EQ(animator->GetCurrentStateName(), "Lost");
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 1.0);
    EXPECT_EQ(log.Count("unknown state 'Nowhere'"), 1);
}

TEST_F(AnimatorPlayTest, StatesThatEndAtOnceInACircleDoNotHangTheStep) {
    // Two states of no length that lead to each other use up no time, so only a limit on states
    // entered can end the step. Where that limit falls is left open, which is why either name is
    // accepted. Both steps hit it, but one message is expected.
    controller->AddState("Ping", 0.0).Then("Pong");
    controller->AddState("Pong", 0.0).Then("Ping");
    Make();
    eng::LogCapture log;
    animator->Play("Ping");
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Ping") || animator->IsName("Pong"));
    EXPECT_EQ(log.Count("states entered in one step"), 1);
}

TEST_F(AnimatorPlayTest, AnimatorsSharingAControllerKeepTheirOwnState) {
    Make("A");
    // Make replaces the fixture's animator, so the first is kept by reference before the second is
    // created.
    eng::Animator& first = *animator;
    Make("B");
    eng::Animator& second = *animator;
    first.Play("Sit");
    engine.Step(0.125);
    EXPECT_EQ(first.GetCurrentStateName(), "Sit");
    EXPECT_EQ(second.GetCurrentStateName(), "Idle");
    // Only the first was told to play "Sit"; the second spent the same 0.125 s in the 2 s "Idle".
    EXPECT_NEAR(second.GetNormalizedTime(), 0.0625, 1e-9);
}

}  // namespace
}  // namespace animtest
