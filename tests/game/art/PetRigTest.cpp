/*
 * Checks the pet that art::BuildPet assembles: its tree of parts, touch colliders, eye materials,
 * idle motion, fur and the poses its rig applies. Animator states and parameters go in, frames or
 * a direct Refresh() make the rig pose, and results are read back from part transforms, pictures
 * or a recording pose function. The tests that exchange the pose library or the controller set the
 * new one first and pose afterwards, since what they check is that the rig follows the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/testing/Harness.h"
#include "game/art/PetBuilder.h"
#include "game/art/PetController.h"
#include "game/art/PetRig.h"

namespace {

using art::PetPart;

// gtest builds a new fixture for each test, so a test may repaint, replay or rewire its pet
// without touching the others. The raw pointers refer to objects in the harness's scene and are
// good only as long as h lives.
class PetRigTest : public ::testing::Test {
  protected:
    // The animation subsystem is in the engine before the pet is built and before any frame runs.
    // The first test asserts that rig and animator were found; the others rely on it and use both
    // directly.
    PetRigTest() {
        h.engine().AddSubsystem<eng::AnimationSystem>();
        pet = &art::BuildPet(h.scene(), nullptr);
        rig = pet->GetComponent<art::PetRig>();
        animator = pet->GetComponent<eng::Animator>();
    }
    // Looks among inactive objects too, because the soap and toilet colliders start switched off
    // and a search of active objects alone would miss them.
    eng::GameObject* Named(const std::string& name) {
        return h.scene().FindIncludingInactive(name);
    }

    eng::testing::Harness h;
    eng::GameObject* pet = nullptr;
    art::PetRig* rig = nullptr;
    eng::Animator* animator = nullptr;
};

TEST_F(PetRigTest, TheCharacterCarriesAnimatorRigAndVoice) {
    EXPECT_EQ(pet->name, "Character");
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(animator, nullptr);
    EXPECT_NE(pet->GetComponent<eng::AudioSource>(), nullptr);
    h.Frames(1);
    EXPECT_EQ(animator->GetCurrentStateName(), "1_Idle");
}

TEST_F(PetRigTest, EveryPartIsANamedObjectUnderItsParent) {
    for (std::size_t i = 0; i < art::kPetPartCount; ++i) {
        const PetPart part = static_cast<PetPart>(i);
        SCOPED_TRACE(art::PetPartName(part));
        eng::GameObject* o = rig->Part(part);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name, art::PetPartName(part));
        // PetPart::Count stands for "no parent part": such a part must hang directly on the pet
        // object, and any other on the object of its parent part.
        const PetPart up = art::PetPartParent(part);
        EXPECT_EQ(o->GetParent(), up == PetPart::Count ? pet : rig->Part(up));
        // Every part but the two groups shows something.
        const bool drawn =
            o->GetComponent<eng::PictureRenderer>() || o->GetComponent<eng::QuadRenderer>();
        // An equality rather than a plain check, so it fails both ways: a part that shows nothing
        // is wrong, and so is a group that has gained a renderer.
        EXPECT_EQ(drawn, part != PetPart::Rig && part != PetPart::Eyes);
    }
    for (const char* slot : {art::kHatSlot, art::kGlassesSlot, art::kClothesSlot})
        EXPECT_NE(Named(slot), nullptr) << slot;
}

TEST_F(PetRigTest, TouchAreasAreCollidersOnTheirParts) {
    struct Case {
        const char* name;
        PetPart part;
        bool trigger;
        bool active;
    };
    // Each row gives the part that must be the collider's direct parent, then whether it is a
    // trigger and whether it starts active. Only the mouth's is a trigger, and only the last two
    // start inactive.
    const Case cases[] = {
        {"headCollider", PetPart::Head, false, true},
        {"playCollider", PetPart::Belly, false, true},
        {"eatCollider", PetPart::Mouth, true, true},
        {"footCollider", PetPart::FootRight, false, true},
        {"leftFootCollider", PetPart::FootLeft, false, true},
        {"handCollider", PetPart::HandRight, false, true},
        {"leftHandCollider", PetPart::HandLeft, false, true},
        {"rightCheekCollider", PetPart::CheekRight, false, true},
        {"leftCheekCollider", PetPart::CheekLeft, false, true},
        {"soap-collider", PetPart::Body, false, false},
        {"WcCollider", PetPart::Body, false, false},
    };
    // Collected from the table and later compared with the names in PetTouchAreas(), so an area
    // added to or dropped from just one of the two lists fails the test.
    std::set<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expected.insert(c.name);
        eng::GameObject* o = Named(c.name);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetParent(), rig->Part(c.part));
        auto* collider = o->GetComponent<eng::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->isTrigger, c.trigger);
        EXPECT_EQ(o->activeSelf(), c.active);
    }
    std::set<std::string> listed;
    std::map<std::string, float> front;  // the nearest z of each area, in the pet's space
    for (const art::PetTouchArea& a : art::PetTouchAreas()) {
        listed.insert(a.name);
        const float z = Named(a.name)->transform.GetPosition().z;
        // Smaller z is nearer the viewer, so the front is the centre minus the radius for a
        // sphere, or minus half the depth for a box. A sphere at z -0.2 with size.x 0.3 has its
        // front at -0.5; a box there with size.z 0.4 has it at -0.4.
        front[a.name] = z - (a.sphere ? a.size.x : a.size.z / 2);
        EXPECT_LT(front[a.name], -0.3f) << a.name;
    }
    EXPECT_EQ(listed, expected);
    // A ray from the viewer meets the small areas before the head and belly behind them.
    for (const char* small : {"eatCollider", "rightCheekCollider", "leftCheekCollider"})
        EXPECT_LT(front[small], front["headCollider"]) << small;
    // The hands are compared with the belly's area, which a ray must not reach first where the two
    // overlap on screen.
    for (const char* small : {"handCollider", "leftHandCollider"})
        EXPECT_LT(front[small], front["playCollider"]) << small;
    // The mouth's trigger carries its own body, so a food without one still reports.
    auto* body = Named("eatCollider")->GetComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
}

TEST_F(PetRigTest, EachEyeHasItsOwnMaterial) {
    const eng::MaterialPtr left = rig->leftEye();
    const eng::MaterialPtr right = rig->rightEye();
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    EXPECT_EQ(left->name, "leftEye");
    EXPECT_EQ(right->name, "rightEye");
    ASSERT_TRUE(left->mainTexture && right->mainTexture);
    EXPECT_EQ(left->TextureName(), "eye-0-left");
    EXPECT_EQ(right->TextureName(), "eye-0-right");

    // Changing one eye leaves the other alone.
    left->mainTexture = eng::Texture::Solid("patch", 4, 4, eng::Color::Black());
    EXPECT_EQ(right->TextureName(), "eye-0-right");

    // left and right were fetched before this call, so the new names appear only if SetEyes
    // changes the textures of these same materials instead of making new ones. It also has to
    // replace the patch just put on the left eye.
    rig->SetEyes(3);
    EXPECT_EQ(left->TextureName(), "eye-3-left");
    EXPECT_EQ(right->TextureName(), "eye-3-right");
    ASSERT_NE(left->mainTexture->picture, nullptr);
    EXPECT_NE(left->mainTexture->picture, right->mainTexture->picture);
}

TEST_F(PetRigTest, IdleBlinksAndBreathesAsTimeGoesOn) {
    // The starting bounds lie far outside the scales expected, so the first sample replaces both
    // the minimum and the maximum.
    float eyeMin = 10, eyeMax = -10, bodyMin = 10, bodyMax = -10;
    // 480 frames read one at a time, because a blink is short and could fall between coarser
    // samples.
    for (int i = 0; i < 8 * 60; ++i) {
        h.Frames(1);
        const float eye = rig->Part(PetPart::EyeLeft)->transform.localScale.y;
        const float body = rig->Part(PetPart::Body)->transform.localScale.y;
        eyeMin = std::min(eyeMin, eye);
        eyeMax = std::max(eyeMax, eye);
        bodyMin = std::min(bodyMin, body);
        bodyMax = std::max(bodyMax, body);
    }
    EXPECT_EQ(animator->GetCurrentStateName(), "1_Idle");
    EXPECT_LT(eyeMin, 0.4f);
    // The eye has to open fully and never stretch past its normal height, while the body must
    // swing more than 1.5 percent to both sides of 1.
    EXPECT_FLOAT_EQ(eyeMax, 1.0f);
    EXPECT_LT(bodyMin, 0.985f);
    EXPECT_GT(bodyMax, 1.015f);
}

// Half a second into the yawn both the mouth picture and the raised hand must show it. The return
// to idle has to come from the animator itself, as nothing here plays the idle state again.
TEST_F(PetRigTest, APlayedStateIsPosedAndTheExpressionFollows) {
    h.Frames(2);
    animator->Play("24_Zeva");
    h.Seconds(0.5);
    EXPECT_EQ(rig->posedState(), "24_Zeva");
    auto* mouth = rig->Part(PetPart::Mouth)->GetComponent<eng::PictureRenderer>();
    ASSERT_NE(mouth->picture, nullptr);
    EXPECT_EQ(mouth->picture->name, "pet-mouth-yawn");
    EXPECT_GT(rig->Part(PetPart::HandLeft)->transform.GetLocalEulerAngles().z, 60.0f);
    // The yawn ends in idle again.
    h.Seconds(2.0);
    EXPECT_EQ(animator->GetCurrentStateName(), "1_Idle");
    EXPECT_EQ(mouth->picture->name, "pet-mouth-smile");
}

// Plays a state again in every Update, as a drag over a cheek does.
class PlayEveryFrame : public eng::Component<PlayEveryFrame> {
  public:
    std::string state;
    // The object must carry an Animator as well, which is looked up anew in each Update.
    void Update() override { gameObject().GetComponent<eng::Animator>()->Play(state); }
};

// Playing the state each frame keeps its normalized time under 0.05, yet the head must still turn
// more than 10 degrees at some point in the 30 frames.
TEST_F(PetRigTest, AStatePlayedEveryFrameKeepsMoving) {
    pet->AddComponent<PlayEveryFrame>().state = "5_12_kad_se_udari_na_desno";
    float strongest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        h.Frames(1);
        const float z = rig->Part(PetPart::Head)->transform.GetLocalEulerAngles().z;
        // Euler angles may come back as 0 to 360, so those above 180 are folded to negative before
        // the size is taken: 350 becomes -10, a turn of 10 and not of 350.
        const float turn = std::abs(z > 180 ? z - 360 : z);
        strongest = std::max(strongest, turn);
    }
    EXPECT_LT(animator->GetNormalizedTime(), 0.05);
    EXPECT_GT(strongest, 10.0f);
}

// A copied rig must find its parts below the copy. If it kept pointing at the original's parts,
// animating one pet would move the other.
TEST_F(PetRigTest, ACopiedPetPosesItsOwnParts) {
    eng::GameObject& copy = h.scene().Instantiate(*pet);
    auto* copyRig = copy.GetComponent<art::PetRig>();
    ASSERT_NE(copyRig, nullptr);
    eng::GameObject* head = copyRig->Part(PetPart::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(head->IsChildOf(&copy));
    EXPECT_NE(head, rig->Part(PetPart::Head));
}

TEST_F(PetRigTest, ANewLookRepaintsTheFur) {
    auto* body = rig->Part(PetPart::Body)->GetComponent<eng::PictureRenderer>();
    // Kept as a string of its own, since SetLook may put another picture in the renderer.
    const std::string before = body->picture->name;
    rig->SetLook(art::FurLook(2));
    EXPECT_NE(body->picture->name, before);
    EXPECT_EQ(rig->look(), art::FurLook(2));
    // The mouth keeps its own pictures.
    EXPECT_EQ(rig->Part(PetPart::Mouth)
                  ->GetComponent<eng::PictureRenderer>()
                  ->picture->name.rfind("pet-mouth-", 0),
              0u);
}

// The parameters as a pose read them by name before the rig kept their places.
art::PetPoseParams ByName(const eng::Animator& a) {
    art::PetPoseParams p;
    // A missing parameter reads as 0. HasParameter is asked by name alone, so one of another type
    // still goes on to the typed getter.
    auto f = [&a](const char* n) { return a.HasParameter(n) ? a.GetFloat(n) : 0.0f; };
    auto i = [&a](const char* n) { return a.HasParameter(n) ? a.GetInteger(n) : 0; };
    p.food = f("Food");
    p.wc = f("Wc");
    p.play = f("Play");
    p.sleep = f("Spavaj");
    p.random = i("Random");
    p.noga = i("noga");
    p.stomak = i("stomak");
    p.toLoveYou = a.HasParameter("toLoveYou") && a.GetBool("toLoveYou");
    return p;
}

// Uses EXPECT throughout, so one run reports all the fields that differ, with the step named in
// the trace. The floats are compared exactly because both sides should be the same stored value,
// not a computed one.
void ExpectSameParams(const art::PetPoseParams& seen, const art::PetPoseParams& want,
                      const std::string& step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(seen.food, want.food);
    EXPECT_EQ(seen.wc, want.wc);
    EXPECT_EQ(seen.play, want.play);
    EXPECT_EQ(seen.sleep, want.sleep);
    EXPECT_EQ(seen.random, want.random);
    EXPECT_EQ(seen.noga, want.noga);
    EXPECT_EQ(seen.stomak, want.stomak);
    EXPECT_EQ(seen.toLoveYou, want.toLoveYou);
}

TEST_F(PetRigTest, PosesReadTheAnimatorsParametersThroughControllerChanges) {
    // The pose function writes here by reference and the rig belongs to the fixture, so nothing
    // may be posed with this library once the test body has ended.
    art::PetPoseParams seen;
    auto library = std::make_shared<art::PetPoseLibrary>();
    library->Register("1_Idle", [&seen](double, const art::PetPoseParams& p) {
        seen = p;
        return art::PetPose{};
    });
    rig->SetLibrary(library);
    h.Frames(1);
    ExpectSameParams(seen, ByName(*animator), "the pet's own defaults");

    animator->SetFloat("Food", 1.0f);
    animator->SetFloat("Wc", 0.25f);
    animator->SetFloat("Spavaj", 0.75f);
    animator->SetInteger("Random", 2);
    animator->SetInteger("noga", 3);
    animator->SetInteger("stomak", 1);
    h.Frames(1);
    ExpectSameParams(seen, ByName(*animator), "set by name");
    // Fixed values as well, in case the rig and ByName both read the same wrong thing and still
    // agree.
    EXPECT_EQ(seen.food, 1.0f);
    EXPECT_EQ(seen.noga, 3);
    // (A frame with "toLoveYou" set would swing the pet and use the wish up.)
    animator->SetBool("toLoveYou", true);
    rig->Refresh();
    EXPECT_TRUE(seen.toLoveYou);

    // Another controller: other places, a parameter missing, one of another type, a trigger.
    auto other = std::make_shared<eng::AnimatorController>("other");
    // The state keeps the name "1_Idle" because that is the only pose in the library; under
    // another name the recorder would run only as a fallback. The parameters come in a new order,
    // so a place remembered from the first controller would now give a different one.
    other->AddState("1_Idle", 1.0, true);
    other->AddInt("stomak", 4);
    other->AddInt("Wc", 7);  // not a float: reads as 0, as GetFloat would
    other->AddFloat("Food", 0.5f);
    other->AddTrigger("toLoveYou");
    other->AddFloat("Spavaj");
    animator->SetController(other);
    animator->SetTrigger("toLoveYou");
    rig->Refresh();  // posed at once, before a step can use the trigger up
    ExpectSameParams(seen, ByName(*animator), "another controller");
    EXPECT_EQ(seen.stomak, 4);
    EXPECT_EQ(seen.wc, 0.0f);
    EXPECT_TRUE(seen.toLoveYou);

    // Parameters added to the controller in use are found too.
    other->AddInt("Random", 9);
    h.Frames(1);
    ExpectSameParams(seen, ByName(*animator), "a parameter added later");
    EXPECT_EQ(seen.random, 9);
}

// The rig keeps the pose it found for the state; whatever changes, it must pose with the one the
// library gives by name: after a state is played, registered again, first registered after it
// fell back to the idle pose, or another library (even a fresh one at a freed one's address) is
// set.
TEST_F(PetRigTest, PosesAreTheLibrarysForTheStateThroughEveryChange) {
    std::string called;
    // Makes a pose function whose only effect is to write its tag into called, which then tells
    // whose registration the rig used. Each function owns a copy of its tag; called is shared by
    // them all.
    auto pose = [&called](std::string tag) {
        return [&called, tag](double, const art::PetPoseParams&) {
            called = tag;
            return art::PetPose{};
        };
    };
    auto library = std::make_shared<art::PetPoseLibrary>();
    library->Register("1_Idle", pose("idle"));
    library->Register("Jump", pose("jump"));
    rig->SetLibrary(library);
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* state;  // played before posing
        const char* expected;
    };
    // The steps run in order on one rig and build on each other. "Sleep" first falls back to
    // "idle", then gets its own pose in the same library and must give "sleep", so a remembered
    // fallback has to be dropped too.
    const std::vector<Step> steps = {
        {"the default state", [] {}, "1_Idle", "idle"},
        {"a state with a pose", [] {}, "Jump", "jump"},
        {"the same state again", [] {}, "Jump", "jump"},
        {"its pose registered again", [&] { library->Register("Jump", pose("jump 2")); }, "Jump",
         "jump 2"},
        {"a state without a pose", [] {}, "Sleep", "idle"},
        {"that state given a pose", [&] { library->Register("Sleep", pose("sleep")); }, "Sleep",
         "sleep"},
        {"another library",
         [&] {
             auto other = std::make_shared<art::PetPoseLibrary>();
             other->Register("Sleep", pose("other sleep"));
             rig->SetLibrary(other);
         },
         "Sleep", "other sleep"},
        {"a fresh library after the last one went",
         [&] {
             // Each SetLibrary lets go of the library set before it, so a new one may land at the
             // freed address and look unchanged to a comparison of pointers. Only the last of the
             // four is in place when the rig poses, hence "fresh sleep 3".
             for (int i = 0; i < 4; ++i) {
                 auto fresh = std::make_shared<art::PetPoseLibrary>();
                 fresh->Register("Sleep", pose("fresh sleep " + std::to_string(i)));
                 rig->SetLibrary(fresh);
             }
         },
         "Sleep", "fresh sleep 3"},
        {"a library without the state or an idle pose",
         [&] { rig->SetLibrary(std::make_shared<art::PetPoseLibrary>()); }, "Sleep", ""},
    };
    auto controller = std::make_shared<eng::AnimatorController>("poses");
    for (const char* state : {"1_Idle", "Jump", "Sleep"})
        controller->AddState(state, 1.0, true);
    animator->SetController(controller);
    for (const Step& step : steps) {
        step.change();
        animator->Play(step.state);
        // Cleared after Play and just before Refresh(), so the tag can only come from this pose.
        // An empty string means no pose function ran, which is what the last step expects.
        called.clear();
        rig->Refresh();
        EXPECT_EQ(called, step.expected) << step.what;
    }
}

TEST_F(PetRigTest, TheMouthHoldsOpenForFoodUntilItIsLetGo) {
    // This first wish for idle comes before the eating state is played and must not end it: two
    // seconds later the state still holds. Only the one set during eating lets go.
    animator->SetBool("toIdle", true);
    h.Frames(1);
    animator->Play("10_2_zvace 1");
    h.Seconds(2.0);
    EXPECT_EQ(animator->GetCurrentStateName(), "10_2_zvace 1");
    animator->SetBool("toIdle", true);
    h.Frames(2);
    EXPECT_EQ(animator->GetCurrentStateName(), "1_Idle");
}

}  // namespace
