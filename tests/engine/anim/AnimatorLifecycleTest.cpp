// Enter behaviours, disabled animators holding still, time sources, copies and destruction.
#include "AnimTestParts.h"

#include "engine/core/Scene.h"

namespace animtest {
namespace {

// The looping states last 1 s, so their normalized time equals the seconds spent in them and a
// step of 0.25 adds 0.25. "Greet" ends after 0.5 s and leads back to "Idle"; "Tick" raises "Ping"
// halfway through each pass.
class AnimatorLifecycleTest : public AnimTest {
  protected:
    void SetUp() override {
        controller->AddState("Idle", 1.0).Loop();
        controller->AddState("Greet", 0.5).Then("Idle");
        controller->AddState("Tick", 1.0).Loop().Event(0.5, "Ping");
        controller->AddTrigger("wave");
        controller->AddTransition("Idle", "Greet").WhenTrigger("wave");
    }
};

// Counts entries per animator and state name.
class EnterLog : public eng::StateBehaviour {
  public:
    // Appends in order of entry, for example "Pet:Idle". The object's name is part of the entry,
    // so a log shared by several animators can still tell them apart.
    void OnStateEnter(eng::Animator& animator, const eng::AnimatorState& state) override {
        entries.push_back(animator.gameObject().name + ":" + state.name);
    }
    std::vector<std::string> entries;
};

TEST_F(AnimatorLifecycleTest, EnterBehavioursRunOnEveryWayIntoAState) {
    auto log = std::make_shared<EnterLog>();
    controller->FindState("Greet")->OnEnter(log);
    controller->FindState("Idle")->OnEnter(log);
    Make();
    engine.Step(kFrame);  // the default state
    animator->SetTrigger("wave");
    engine.Step(kFrame);  // by transition
    // 0.6 s is longer than the 0.5 s of "Greet", so its follow-on has taken place by the end.
    Run(0.6);             // the follow-on back to Idle
    animator->Play("Greet");
    engine.Step(kFrame);  // by Play
    animator->Play("Greet");
    engine.Step(kFrame);  // restart
    EXPECT_EQ(log->entries, (std::vector<std::string>{"Pet:Idle", "Pet:Greet", "Pet:Idle",
                                                      "Pet:Greet", "Pet:Greet"}));
}

TEST_F(AnimatorLifecycleTest, CallbackBehaviourCanCallTheObjectsOperations) {
    // The way a greeting state plays a sound hook of a component on the object.
    controller->FindState("Greet")->OnEnter([](eng::Animator& a, const eng::AnimatorState&) {
        // The call goes to every component of the object, the animator among them, and the
        // recorder must still count exactly one "Ping".
        for (auto& c : a.gameObject().components())
            c->CallOperation("Ping");
    });
    Make();
    animator->Play("Greet");
    engine.Step(kFrame);
    EXPECT_EQ(recorder->Count("Ping"), 1);
}

TEST_F(AnimatorLifecycleTest, BehaviourThatPlaysAnotherStateWins) {
    controller->FindState("Greet")->OnEnter(
        [](eng::Animator& a, const eng::AnimatorState&) { a.Play("Tick"); });
    Make();
    animator->Play("Greet");
    engine.Step(0.25);
    EXPECT_TRUE(animator->IsName("Tick"));
    // None of the 0.25 s step is spent on "Tick": a state played from an enter behaviour begins at
    // zero and moves on with the next step.
    EXPECT_DOUBLE_EQ(animator->GetNormalizedTime(), 0.0);
}

TEST_F(AnimatorLifecycleTest, DisabledAnimatorHoldsStillAndGoesOnWhenEnabled) {
    Make();
    animator->Play("Tick");
    engine.Step(0.25);
    animator->SetEnabled(false);
    // These 2 s would be two passes of "Tick" and two pings if time were running. Nothing is
    // caught up later: the two steps after enabling lead from 0.25 to 0.75 and cross 0.5 once.
    Run(2.0, 0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
    EXPECT_EQ(recorder->Count("Ping"), 0);
    animator->SetEnabled(true);
    engine.Step(0.25);
    engine.Step(0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.75, 1e-9);
    EXPECT_EQ(recorder->Count("Ping"), 1);
}

TEST_F(AnimatorLifecycleTest, InactiveObjectHoldsStill) {
    Make();
    animator->Play("Tick");
    engine.Step(0.25);
    object->SetActive(false);
    Run(2.0, 0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
    // An inactive object is not counted by the service, and activating it is enough to have it
    // stepped again from the time it held.
    EXPECT_EQ(system.animatorCount(), 0u);
    object->SetActive(true);
    engine.Step(0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5, 1e-9);
}

// Play changes the current state even while disabled, but the enter behaviour waits for a step
// with the animator enabled. It then runs once, however many steps went by in between.
TEST_F(AnimatorLifecycleTest, PlayWhileDisabledSwitchesButEntersOnlyWhenEnabled) {
    auto log = std::make_shared<EnterLog>();
    controller->FindState("Greet")->OnEnter(log);
    Make();
    animator->SetEnabled(false);
    animator->Play("Greet");
    EXPECT_TRUE(animator->IsName("Greet"));
    Run(1.0, 0.25);
    EXPECT_TRUE(log->entries.empty());
    animator->SetEnabled(true);
    engine.Step(0.25);
    EXPECT_EQ(log->entries.size(), 1u);
}

TEST_F(AnimatorLifecycleTest, ScaledTimeStopsWithTheTimeScaleUnlessAskedOtherwise) {
    Make("Scaled");
    // Make points the fixture's animator at the newest object, so a reference to the first has to
    // be taken before the second call.
    eng::Animator& scaled = *animator;
    Make("Unscaled");
    eng::Animator& unscaled = *animator;
    unscaled.unscaledTime = true;
    engine.time().timeScale = 0.0;
    engine.Step(0.25);
    EXPECT_DOUBLE_EQ(scaled.GetNormalizedTime(), 0.0);
    EXPECT_NEAR(unscaled.GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorLifecycleTest, CopiedObjectGetsItsOwnAnimatorInTheSameState) {
    Make();
    animator->Play("Tick");
    engine.Step(0.25);
    // The copy takes over the state and the time reached, and is counted by the service as an
    // animator of its own.
    eng::GameObject& copy = engine.scene().Instantiate(*object);
    auto* copied = copy.GetComponent<eng::Animator>();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsName("Tick"));
    EXPECT_NEAR(copied->GetNormalizedTime(), 0.25, 1e-9);
    EXPECT_EQ(system.animatorCount(), 2u);
    // After this the two must drift apart: the same step takes the original from 0.25 to 0.5 in
    // "Tick" and the copy from 0 to 0.25 in "Idle".
    copied->Play("Idle");
    engine.Step(0.25);
    EXPECT_TRUE(animator->IsName("Tick"));
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.5, 1e-9);
    EXPECT_NEAR(copied->GetNormalizedTime(), 0.25, 1e-9);
}

TEST_F(AnimatorLifecycleTest, DestroyedObjectLeavesTheService) {
    Make();
    animator->Play("Tick");
    engine.scene().Destroy(object);
    engine.Step(kFrame);
    EXPECT_EQ(system.animatorCount(), 0u);
    Run(1.0);  // nothing left to step
}

TEST_F(AnimatorLifecycleTest, HookThatDestroysItsObjectStopsTheStep) {
    controller->FindState("Tick")->Event(0.75, "Say", "after");
    Make();
    // The list is shared with the recorder, so it outlives the object that the hook destroys and
    // can still be read afterwards.
    auto calls = std::make_shared<std::vector<std::string>>();
    recorder->sink = calls;
    recorder->onPing = [this] { engine.scene().Destroy(object); };
    animator->Play("Tick");
    // 0.3 s at speed 3 is 0.9 of the 1 s state, enough to pass both events in one step.
    animator->speed = 3.0;
    engine.Step(0.3);  // crosses 0.5 (destroys) and would cross 0.75
    EXPECT_EQ(*calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(system.animatorCount(), 0u);
    EXPECT_EQ(engine.scene().Find("Pet"), nullptr);
}

TEST_F(AnimatorLifecycleTest, HookThatRemovesItsObjectAtOnceIsSurvived) {
    controller->FindState("Tick")->Event(0.75, "Say", "after");
    Make();
    auto calls = std::make_shared<std::vector<std::string>>();
    recorder->sink = calls;
    // Here the object goes while the animator's own step is still calling the hook. The fixture's
    // object, animator and recorder must not be used after that step, so the checks go through the
    // shared list and the service.
    recorder->onPing = [this] { engine.scene().DestroyImmediate(object); };
    animator->Play("Tick");
    animator->speed = 3.0;
    engine.Step(0.3);
    EXPECT_EQ(*calls, std::vector<std::string>{"Ping"});
    EXPECT_EQ(system.animatorCount(), 0u);
    engine.Step(0.3);
}

TEST_F(AnimatorLifecycleTest, WithoutTheServiceAnAnimatorSaysSoOnce) {
    // A second engine with no animation service added to it; the fixture's own engine takes no
    // part.
    eng::Engine bare;
    eng::LogCapture log;
    eng::GameObject& o = bare.scene().CreateObject("Lonely");
    auto& a = o.AddComponent<eng::Animator>(controller);
    // Switching off and on gives the animator a second occasion to complain, and the message must
    // still appear once.
    a.SetEnabled(false);
    a.SetEnabled(true);
    bare.Step(0.25);
    EXPECT_DOUBLE_EQ(a.GetNormalizedTime(), 0.0);
    EXPECT_EQ(log.Count("no AnimationSystem"), 1);
}

TEST_F(AnimatorLifecycleTest, ControllerCanBeSwappedAndResetsTheParameters) {
    Make();
    // The trigger is left pending and the new controller has one of the same name, so reading
    // false afterwards shows that values are not carried over by name.
    animator->SetTrigger("wave");
    auto other = std::make_shared<eng::AnimatorController>("Other");
    other->AddState("Spin", 1.0).Loop();
    other->AddTrigger("wave");
    animator->SetController(other);
    EXPECT_TRUE(animator->IsName("Spin"));
    EXPECT_FALSE(animator->GetBool("wave"));
    engine.Step(0.25);
    EXPECT_NEAR(animator->GetNormalizedTime(), 0.25, 1e-9);
}

}  // namespace
}  // namespace animtest
