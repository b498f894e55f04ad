// Transitions on parameters: bools, numbers, triggers (consumed when they fire) and exit times.
#include "AnimTestParts.h"

namespace animtest {
namespace {

using eng::ConditionMode;

// Only states and parameters are set up here. Each test adds the transitions it needs before Make,
// starting from "Idle" with "mood" at 1.
class AnimatorTransitionTest : public AnimTest {
  protected:
    void SetUp() override {
        controller->AddState("Idle", 1.0).Loop();
        controller->AddState("Walk", 1.0).Loop();
        controller->AddState("Hit", 0.5).Then("Idle");
        controller->AddBool("walking");
        controller->AddInt("mood", 1);
        controller->AddFloat("Food");
        controller->AddTrigger("hit");
    }
};

TEST_F(AnimatorTransitionTest, BoolMovesBetweenStatesBothWays) {
    controller->AddTransition("Idle", "Walk").WhenTrue("walking");
    controller->AddTransition("Walk", "Idle").WhenFalse("walking");
    Make();
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Idle"));
    animator->SetBool("walking", true);
    EXPECT_TRUE(animator->GetBool("walking"));
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Walk"));
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Walk"));  // no restart while the bool stays true
    // The step that enters "Walk" leaves its time at zero, so one further step gives exactly one
    // frame. A restart on each step would show zero here.
    EXPECT_NEAR(animator->GetNormalizedTime(), kFrame, 1e-9);
    animator->SetBool("walking", false);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Idle"));
}

// One comparison to try: the value is written to the named parameter and compared with the
// threshold under the mode. Both numbers are floats even for "mood", whose value is cast to int
// before it is set.
struct NumberCase {
    const char* parameter;
    ConditionMode mode;
    float threshold;
    float value;
    bool fires;
};

class AnimatorNumberConditionTest : public AnimatorTransitionTest,
                                    public ::testing::WithParamInterface<NumberCase> {};

TEST_P(AnimatorNumberConditionTest, ComparesAgainstTheThreshold) {
    const NumberCase& c = GetParam();
    controller->AddTransition("Idle", "Walk").When(c.parameter, c.mode, c.threshold);
    Make();
    // Converted to std::string because comparing two char pointers would compare addresses. Any
    // name other than "mood" is written to "Food".
    if (std::string(c.parameter) == "mood")
        animator->SetInteger("mood", static_cast<int>(c.value));
    else
        animator->SetFloat("Food", c.value);
    engine.Step(kFrame);
    EXPECT_EQ(animator->IsName("Walk"), c.fires);
}

// The cases with value and threshold alike fix the limits: "mood" at 2 is neither greater nor less
// than 2, so Greater and Less do not fire there, while Equals does.
INSTANTIATE_TEST_SUITE_P(
    Conditions, AnimatorNumberConditionTest,
    ::testing::Values(NumberCase{"mood", ConditionMode::Greater, 2, 3, true},
                      NumberCase{"mood", ConditionMode::Greater, 2, 2, false},
                      NumberCase{"mood", ConditionMode::Less, 2, 1, true},
                      NumberCase{"mood", ConditionMode::Less, 2, 2, false},
                      NumberCase{"mood", ConditionMode::Equals, 2, 2, true},
                      NumberCase{"mood", ConditionMode::Equals, 2, 3, false},
                      NumberCase{"mood", ConditionMode::NotEquals, 2, 3, true},
                      NumberCase{"mood", ConditionMode::NotEquals, 2, 2, false},
                      NumberCase{"Food", ConditionMode::Greater, 0.5f, 1.0f, true},
                      NumberCase{"Food", ConditionMode::Greater, 0.5f, 0.5f, false},
                      NumberCase{"Food", ConditionMode::Less, 0.5f, 0.0f, true},
                      NumberCase{"Food", ConditionMode::Equals, 1.0f, 1.0f, true},
                      NumberCase{"Food", ConditionMode::NotEquals, 1.0f, 1.0f, false}));

TEST_F(AnimatorTransitionTest, AllConditionsMustHold) {
    controller->AddTransition("Idle", "Walk")
        .WhenTrue("walking")
        .When("mood", ConditionMode::Equals, 2);
    Make();
    // One condition holds and the other does not, as "mood" is still at its default 1. The bool
    // stays set, so changing "mood" alone completes the pair.
    animator->SetBool("walking", true);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Idle"));
    animator->SetInteger("mood", 2);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Walk"));
}

TEST_F(AnimatorTransitionTest, TriggerFiresOnceAndIsConsumed) {
    controller->AddAnyStateTransition("Hit").WhenTrigger("hit");
    Make();
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool("hit"));
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Hit"));
    EXPECT_FALSE(animator->GetBool("hit"));
    // 0.6 s outlasts the 0.5 s of "Hit". A trigger still set would send the animator back into it
    // from "Idle", since the transition applies in any state.
    Run(0.6);
    EXPECT_TRUE(animator->IsName("Idle"));  // Hit ran out and was not entered again
}

TEST_F(AnimatorTransitionTest, TriggerWaitsUntilATransitionUsesIt) {
    controller->AddTransition("Idle", "Hit").WhenTrigger("hit");
    Make();
    // The only transition on "hit" starts from "Idle", so in "Walk" nothing uses the trigger. It
    // stays set for the whole 0.5 s and fires in the first step after the return to "Idle".
    animator->Play("Walk");
    animator->SetTrigger("hit");
    Run(0.5);
    EXPECT_TRUE(animator->IsName("Walk"));
    EXPECT_TRUE(animator->GetBool("hit"));
    animator->Play("Idle");
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Hit"));
    EXPECT_FALSE(animator->GetBool("hit"));
}

TEST_F(AnimatorTransitionTest, ResetTriggerClearsIt) {
    controller->AddAnyStateTransition("Hit").WhenTrigger("hit");
    Make();
    animator->SetTrigger("hit");
    // Cleared before any step has run, so no transition gets to see it.
    animator->ResetTrigger("hit");
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Idle"));
}

TEST_F(AnimatorTransitionTest, AnyStateTransitionRestartsItsTargetOnlyWhenAllowed) {
    // Without AllowSelf the transition is passed over while "Walk" is already the current state,
    // even though its condition stays true.
    controller->AddAnyStateTransition("Walk").WhenTrue("walking");
    controller->AddAnyStateTransition("Hit").WhenTrigger("hit").AllowSelf();
    Make();
    animator->SetBool("walking", true);
    Run(0.5);
    EXPECT_TRUE(animator->IsName("Walk"));
    EXPECT_GT(animator->GetNormalizedTime(), 0.45);  // not restarted every step
    // Cleared first, because the transition to "Walk" applies in any state and would otherwise
    // compete with the one to "Hit".
    animator->SetBool("walking", false);
    animator->SetTrigger("hit");
    engine.Step(kFrame);
    // Brings "Hit" about halfway through its 0.5 s, so the zero checked below can only come from a
    // restart.
    Run(0.25);
    ASSERT_TRUE(animator->IsName("Hit"));
    animator->SetTrigger("hit");
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Hit"));
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 0.0);  // restarted by the second trigger
}

TEST_F(AnimatorTransitionTest, ExitTimeWaitsForTheNormalizedTime) {
    // With no condition added, the exit time alone decides: at 0.25 the state stays, and the step
    // that reaches 0.5 leaves it.
    controller->AddTransition("Idle", "Walk").SetExitTime(0.5);
    controller->AddTransition("Walk", "Idle").SetExitTime(0.5).WhenTrue("walking");
    Make();
    Run(0.25, 0.25);
    EXPECT_TRUE(animator->IsName("Idle"));
    engine.Step(0.25);
    EXPECT_TRUE(animator->IsName("Walk"));
    Run(0.75, 0.25);  // past the exit time, but the condition does not hold
    EXPECT_TRUE(animator->IsName("Walk"));
    animator->SetBool("walking", true);
    // The exit time is a lower bound and not a single moment. "Walk" passed 0.5 some steps ago,
    // and the transition is still taken as soon as its condition holds.
    engine.Step(0.25);
    EXPECT_TRUE(animator->IsName("Idle"));
}

TEST_F(AnimatorTransitionTest, TransitionsFromAnyStateComeFirst) {
    // Both transitions become possible in the same step, and this one was added first, so the
    // order of adding does not decide between them.
    controller->AddTransition("Idle", "Walk").WhenTrue("walking");
    controller->AddAnyStateTransition("Hit").WhenTrue("walking");
    Make();
    animator->SetBool("walking", true);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Hit"));
}

TEST_F(AnimatorTransitionTest, UnknownParametersAreLoggedOnceAndChangeNothing) {
    Make();
    eng::LogCapture log;
    // Setting and reading an unknown name count together for the log: three calls with "running"
    // and two with "Fod" give one message each. The reads return false and 0.
    animator->SetBool("running", true);
    animator->SetBool("running", true);
    EXPECT_FALSE(animator->GetBool("running"));
    animator->SetFloat("Fod", 1.0f);
    EXPECT_EQ(animator->GetFloat("Fod"), 0.0f);
    EXPECT_EQ(log.Count("no parameter named 'running'"), 1);
    EXPECT_EQ(log.Count("no parameter named 'Fod'"), 1);
}

TEST_F(AnimatorTransitionTest, WrongTypeIsLoggedAndChangesNothing) {
    controller->AddTransition("Idle", "Walk").WhenTrue("walking");
    Make();
    eng::LogCapture log;
    // The 1 is not converted to true. If it were, the transition to "Walk" would fire in the step
    // below.
    animator->SetInteger("walking", 1);
    animator->SetFloat("mood", 5.0f);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Idle"));
    EXPECT_EQ(animator->GetInteger("mood"), 1);
    EXPECT_EQ(log.Count("'walking' has type bool, not int"), 1);
    EXPECT_EQ(log.Count("'mood' has type int, not float"), 1);
}

TEST_F(AnimatorTransitionTest, ParametersStartFromTheirDefaults) {
    Make();
    EXPECT_EQ(animator->GetInteger("mood"), 1);
    EXPECT_FALSE(animator->GetBool("walking"));
    EXPECT_TRUE(animator->HasParameter("Food"));
    // Parameter names are case-sensitive, so "food" is not "Food".
    EXPECT_FALSE(animator->HasParameter("food"));
}

TEST_F(AnimatorTransitionTest, TransitionToAnUnknownStateIsSkipped) {
    // Shares its condition with the transition after it and comes first. Its missing target must
    // not use up the step: the next transition is still taken in that same step.
    controller->AddTransition("Idle", "Run").WhenTrue("walking");
    controller->AddTransition("Idle", "Walk").WhenTrue("walking");
    Make();
    eng::LogCapture log;
    animator->SetBool("walking", true);
    engine.Step(kFrame);
    EXPECT_TRUE(animator->IsName("Walk"));
    EXPECT_EQ(log.Count("unknown state 'Run'"), 1);
}

}  // namespace
}  // namespace animtest
