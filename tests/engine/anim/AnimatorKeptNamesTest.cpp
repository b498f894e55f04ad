// The animator keeps the places of the names it was last asked for. Whatever happens to its
// controller, every reading by name must be the value at the place the controller gives for that
// name, and transitions must lead where the controller's names say.
#include "AnimTestParts.h"

namespace animtest {
namespace {

// Every parameter read by name equals the value at the controller's place for it.
void ExpectNamesReadTheirPlaces(const eng::Animator& a, const std::string& when) {
    // The controller is dereferenced unchecked, so the animator passed in must have one. Names and
    // places both come from the controller it holds at this moment, so the check stays valid after
    // a swap.
    const eng::AnimatorController& c = *a.controller();
    for (const eng::AnimatorParameter& p : c.parameters()) {
        const int at = c.ParameterIndex(p.name);
        switch (p.type) {
            case eng::ParameterType::Float:
                EXPECT_EQ(a.GetFloat(p.name), a.GetFloatAt(at)) << when << ": " << p.name;
                break;
            case eng::ParameterType::Int:
                EXPECT_EQ(a.GetInteger(p.name), a.GetIntegerAt(at)) << when << ": " << p.name;
                break;
            case eng::ParameterType::Bool:
            // Triggers have no reader of their own here: a pending trigger reads as true through
            // GetBool, so they share the bool case.
            case eng::ParameterType::Trigger:
                EXPECT_EQ(a.GetBool(p.name), a.GetBoolAt(at)) << when << ": " << p.name;
                break;
        }
    }
}

class AnimatorKeptNamesTest : public AnimTest {};

// The steps run in order on a single animator, and each starts from the names, values and
// controller the step before it left behind. Moving or removing a step therefore changes what the
// later ones test.
TEST_F(AnimatorKeptNamesTest, NamesReadAndWriteTheControllersPlacesThroughEveryChange) {
    controller->AddState("Idle", 1.0).Loop();
    controller->AddFloat("Food", 0.25f);
    controller->AddInt("Mood", 2);
    Make();
    eng::LogCapture log;
    // The value at the place the animator's controller gives for a name.
    auto at = [&](const std::string& name) { return animator->controller()->ParameterIndex(name); };
    // Places follow the order of the list, so {"Mood", "Happy", "Food"} gives 0, 1 and 2. The
    // defaults 0.125 and 7 differ from the first controller's 0.25 and 2, which makes a value left
    // over from there visible. A type other than these three adds nothing.
    auto controllerOf = [](std::vector<std::pair<std::string, eng::ParameterType>> params) {
        auto c = std::make_shared<eng::AnimatorController>("other");
        c->AddState("Idle", 1.0).Loop();
        for (const auto& [name, type] : params) {
            if (type == eng::ParameterType::Float) c->AddFloat(name, 0.125f);
            if (type == eng::ParameterType::Int) c->AddInt(name, 7);
            if (type == eng::ParameterType::Bool) c->AddBool(name, false);
        }
        return c;
    };
    using T = eng::ParameterType;
    // Holds both replacement controllers until the test ends, so the second and third are distinct
    // objects at distinct addresses throughout.
    std::vector<std::shared_ptr<eng::AnimatorController>> held;
    // The change runs first, then its own expectation; the text labels failures from either one.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<void()> expect;
    };
    const std::vector<Step> steps = {
        {"set by name", [&] { animator->SetFloat("Food", 0.5f); },
         [&] { EXPECT_EQ(animator->GetFloatAt(at("Food")), 0.5f); }},
        {"the same names again",
         [&] {
             animator->SetFloat("Food", 0.75f);
             animator->SetInteger("Mood", 3);
         },
         [&] {
             EXPECT_EQ(animator->GetFloatAt(at("Food")), 0.75f);
             EXPECT_EQ(animator->GetIntegerAt(at("Mood")), 3);
         }},
        {"a name not there yet", [&] { animator->SetBool("Happy", true); },
         [&] { EXPECT_FALSE(animator->GetBool("Happy")); }},
        {"that name added to the controller in use",
         [&] {
             // The step before asked for "Happy" while it was missing. That miss must not stick:
             // once the parameter exists, the same name has to reach it without a change of
             // controller.
             controller->AddBool("Happy", false);
             animator->SetBool("Happy", true);
         },
         [&] { EXPECT_TRUE(animator->GetBoolAt(at("Happy"))); }},
        {"more names than are kept",
         [&] {
             // The defaults are i and the written values 10 + i, so "f3" starts at 3 and must read
             // 13; a lost write cannot pass. "Food" is set again after twelve other names have
             // been asked for.
             for (int i = 0; i < 12; ++i)
                 controller->AddFloat("f" + std::to_string(i), static_cast<float>(i));
             for (int i = 0; i < 12; ++i)
                 animator->SetFloat("f" + std::to_string(i), 10.0f + static_cast<float>(i));
             animator->SetFloat("Food", 1.0f);
         },
         [&] {
             for (int i = 0; i < 12; ++i)
                 EXPECT_EQ(animator->GetFloatAt(at("f" + std::to_string(i))),
                           10.0f + static_cast<float>(i));
             EXPECT_EQ(animator->GetFloatAt(at("Food")), 1.0f);
         }},
        {"another controller, the same names at other places",
         [&] {
             // The places are now Mood 0, Happy 1, Food 2. The expectations below use these
             // numbers directly instead of asking the controller.
             held.push_back(
                 controllerOf({{"Mood", T::Int}, {"Happy", T::Bool}, {"Food", T::Float}}));
             animator->SetController(held.back());
             animator->SetFloat("Food", 0.375f);
             animator->SetInteger("Mood", 5);
         },
         [&] {
             EXPECT_EQ(animator->GetFloatAt(2), 0.375f);
             EXPECT_EQ(animator->GetIntegerAt(0), 5);
         }},
        {"a third with as many parameters, at other places again",
         [&] {
             // Again three parameters, but Food moves from 2 to 0, Mood from 0 to 1 and Happy from
             // 1 to 2. The number of parameters alone cannot tell this controller from the last
             // one.
             held.push_back(
                 controllerOf({{"Food", T::Float}, {"Mood", T::Int}, {"Happy", T::Bool}}));
             animator->SetController(held.back());
             animator->SetFloat("Food", 0.625f);
             animator->SetBool("Happy", true);
         },
         [&] {
             EXPECT_EQ(animator->GetFloatAt(0), 0.625f);
             EXPECT_TRUE(animator->GetBoolAt(2));
             // "Mood" is not set after this swap, so it must show the new default 7 and not the 5
             // written before.
             EXPECT_EQ(animator->GetIntegerAt(1), 7);
         }},
        {"a name of another type", [&] { animator->SetInteger("Food", 4); },
         [&] { EXPECT_EQ(animator->GetFloatAt(0), 0.625f); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        step.expect();
        ExpectNamesReadTheirPlaces(*animator, step.what);
    }
    // The name was both written and read while it was missing, yet a single message is expected.
    EXPECT_EQ(log.Count("no parameter named 'Happy'"), 1) << "asked before it was added";
    EXPECT_EQ(log.Count("parameter 'Food' has type float, not int"), 1);
}

TEST_F(AnimatorKeptNamesTest, TransitionsFollowStatesAndParametersAddedLater) {
    controller->AddState("Idle", 1.0).Loop();
    // Both the target state and the parameter are named before the controller has them, so the
    // names must be looked up again once they are added.
    controller->AddTransition("Idle", "Jump").WhenTrue("go");
    Make();
    engine.Step(kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // neither "Jump" nor "go" exists yet
    controller->AddBool("go");
    animator->SetBool("go", true);
    engine.Step(kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");  // "Jump" still missing
    // "go" is still true from before, so adding the state is all the transition was waiting for.
    controller->AddState("Jump", 1.0).Loop();
    engine.Step(kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Jump");

    // Another controller with the same names at other places.
    auto other = std::make_shared<eng::AnimatorController>("other");
    other->AddState("Jump", 1.0).Loop();
    other->AddState("Idle", 1.0).Loop();
    other->AddFloat("pad");
    other->AddTrigger("go");
    other->AddTransition("Jump", "Idle").WhenTrigger("go");
    // "go" was left true as a bool in the old controller. If that value carried over to the
    // trigger of the same name, the next step would already lead to "Idle".
    animator->SetController(other);
    engine.Step(kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Jump");
    animator->SetTrigger("go");
    engine.Step(kFrame);
    EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("go")) << "the trigger is used up at its own place";
}

}  // namespace
}  // namespace animtest
