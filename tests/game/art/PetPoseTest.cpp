/*
 * Checks the pet's poses as plain functions of time and parameters, with no engine or scene
 * running. Idle is probed at chosen moments for blinking, breathing and each need, then the
 * library that maps state names to poses is tested with small made-up poses before the built-in
 * one is used. Time is counted in passes of a state, not in seconds, so the whole part picks the
 * pass and the fraction the moment within it.
 */
#include <gtest/gtest.h>

#include "game/art/PetController.h"
#include "game/art/PetPoses.h"

namespace {

using art::PetPart;
using art::PetPose;
using art::PetPoseParams;

// Reads the left eye's height scale: 1 is fully open and close to 0 is shut. The blink test checks
// that the right eye matches it.
float EyeOpen(const PetPose& p) {
    return p[PetPart::EyeLeft].scale.y;
}

TEST(PetPose, IdleBlinksAtSomeTimesAndNotAtOthers) {
    struct Case {
        double t;
        bool closed;
    };
    // One blink late in each pass; every other pass blinks twice.
    const Case cases[] = {{0.0, false},   {0.3, false}, {0.625, true}, {0.67, false},
                          {0.725, false}, {0.9, false}, {1.625, true}, {1.725, true}};
    // The pass matters as well as the moment: 0.625 and 1.625 are both shut, while 0.725 is open
    // and 1.725 is shut by the second blink of the odd pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const PetPose p = art::pose::Idle(c.t, PetPoseParams{});
        if (c.closed)
            EXPECT_LT(EyeOpen(p), 0.2f);
        else
            EXPECT_FLOAT_EQ(EyeOpen(p), 1.0f);
        EXPECT_FLOAT_EQ(p[PetPart::EyeRight].scale.y, EyeOpen(p));
    }
}

// Top and bottom lie a quarter of a pass apart, which is half a breath, so there are two breaths
// to each pass. The head rises and the belly widens along with the body.
TEST(PetPose, IdleBreathesInAndOut) {
    const PetPose in = art::pose::Idle(0.125, PetPoseParams{});   // top of a breath
    const PetPose out = art::pose::Idle(0.375, PetPoseParams{});  // bottom of a breath
    EXPECT_GT(in[PetPart::Body].scale.y, 1.02f);
    EXPECT_LT(out[PetPart::Body].scale.y, 0.98f);
    EXPECT_GT(in[PetPart::Head].offset.y, out[PetPart::Head].offset.y);
    EXPECT_GT(in[PetPart::Belly].scale.x, out[PetPart::Belly].scale.x);
}

TEST(PetPose, PressingNeedsShowInTheIdleFace) {
    PetPoseParams rested;
    // This moment is well away from the blink at 0.625, so narrowed eyes below come from tiredness
    // and not from a blink.
    const PetPose calm = art::pose::Idle(0.35, rested);
    EXPECT_EQ(calm.expression.mouth, art::MouthShape::Smile);

    PetPoseParams sleepy;
    sleepy.sleep = 1;
    // Sleepiness holds the eyes partly shut even between blinks, where the rested pet has them at
    // 1.
    EXPECT_LT(EyeOpen(art::pose::Idle(0.35, sleepy)), 0.6f);

    PetPoseParams hungry;
    hungry.food = 1;
    EXPECT_EQ(art::pose::Idle(0.35, hungry).expression.mouth, art::MouthShape::Tongue);
    // The hungry mouth changes during a pass: the tongue is out at 0.35 and gone again by 0.9.
    EXPECT_EQ(art::pose::Idle(0.9, hungry).expression.mouth, art::MouthShape::Flat);

    PetPoseParams bored;
    bored.play = 1;
    const PetPose sad = art::pose::Idle(0.35, bored);
    EXPECT_EQ(sad.expression.mouth, art::MouthShape::Frown);
    // A difference of more than 10 is asked for, so the ears have to droop visibly and not just
    // drift.
    EXPECT_LT(sad[PetPart::EarLeft].rotation, calm[PetPart::EarLeft].rotation - 10);

    PetPoseParams toilet;
    toilet.wc = 1;
    // The two moments are an eighth of a pass apart, and in that time the lifted foot changes from
    // the left to the right.
    const PetPose a = art::pose::Idle(1.0 / 16, toilet);
    const PetPose b = art::pose::Idle(3.0 / 16, toilet);
    EXPECT_GT(a[PetPart::FootLeft].offset.y, 0.02f);
    EXPECT_GT(b[PetPart::FootRight].offset.y, 0.02f);
}

TEST(PetPose, TheLibraryPicksTheRegisteredPoseOfAState) {
    art::PetPoseLibrary library;
    // The head rotation of 1 is a marker: seeing it later shows that the idle pose was the one
    // drawn.
    library.Register("1_Idle", [](double, const PetPoseParams&) {
        PetPose p;
        p[PetPart::Head].rotation = 1;
        return p;
    });
    library.Register("wave", [](double t, const PetPoseParams& prm) {
        PetPose p;
        // Uses both the time and a parameter, so the expected 100 * 0.5 + 3 = 53 comes out only if
        // the library passes both on.
        p[PetPart::HandLeft].rotation = static_cast<float>(100 * t + prm.random);
        return p;
    });
    PetPoseParams params;
    params.random = 3;
    EXPECT_FLOAT_EQ(library.Evaluate("wave", 0.5, params)[PetPart::HandLeft].rotation, 53.0f);
    // A state without a pose is drawn idle.
    EXPECT_FLOAT_EQ(library.Evaluate("yodel", 0.5, params)[PetPart::Head].rotation, 1.0f);
    EXPECT_TRUE(library.Has("wave"));
    // Falling back to idle does not add the state: the library still reports it as missing.
    EXPECT_FALSE(library.Has("yodel"));

    // A later registration replaces the earlier one.
    library.Register("wave", [](double, const PetPoseParams&) {
        PetPose p;
        p[PetPart::HandLeft].rotation = -7;
        return p;
    });
    EXPECT_FLOAT_EQ(library.Evaluate("wave", 0.5, params)[PetPart::HandLeft].rotation, -7.0f);
}

// The last resort after the idle fallback: with nothing registered, each part keeps its default of
// no offset, no rotation and a scale of 1.
TEST(PetPose, WithNoIdlePoseAnUnknownStateStandsAtRest) {
    art::PetPoseLibrary empty;
    const PetPose p = empty.Evaluate("anything", 0.3, PetPoseParams{});
    for (const art::PartPose& part : p.parts) {
        EXPECT_EQ(part.offset, glm::vec2(0.0f));
        EXPECT_EQ(part.rotation, 0.0f);
        EXPECT_EQ(part.scale, glm::vec2(1.0f));
    }
}

TEST(PetPose, EveryStateOfThePetHasAPoseOfItsOwn) {
    const auto library = art::PetPoseLibrary::BuiltIn();
    const auto controller = art::PetController();
    for (int i = 0; i < controller->StateCount(); ++i) {
        const std::string& name = controller->State(i).name;
        if (name == "bdsf") continue;                    // only ever compared by name
        // A state without length is left as soon as it is entered, so it needs no pose.
        if (controller->State(i).length <= 0) continue;  // passes straight on
        EXPECT_TRUE(library->Has(name)) << name;
    }
}

TEST(PetPose, ReactionsMoveThePetAwayFromIdle) {
    const auto library = art::PetPoseLibrary::BuiltIn();
    // Evaluated at the same moment and with the same parameters as the reactions below, so that
    // only the state makes the difference.
    const PetPose idle = library->Evaluate("1_Idle", 0.3, PetPoseParams{});
    struct Case {
        const char* state;
        PetPart part;
    };
    // Each state is paired with the part that should show it; those that move the pet as a whole
    // are checked on the rig itself.
    const Case cases[] = {
        {"24_Zeva", PetPart::HandLeft},       {"15_1_Udari_u_vugla", PetPart::Head},
        {"15_2_Kad_padne", PetPart::Rig},     {"5_12_kad_se_udari_na_desno", PetPart::Head},
        {"03_2_leva", PetPart::FootLeft},     {"3_Dodirene_noga", PetPart::FootRight},
        {"2_2_brani_se", PetPart::HandRight}, {"12_2_Njise", PetPart::Rig}};
    for (const Case& c : cases) {
        const PetPose p = library->Evaluate(c.state, 0.3, PetPoseParams{});
        const art::PartPose& a = p[c.part];
        const art::PartPose& b = idle[c.part];
        // Adds turning and shifting into one number, with offsets scaled up because they are
        // small: a turn of 3 and a shift of 0.03 make 3 + 3 = 6, enough to pass.
        const float moved =
            std::abs(a.rotation - b.rotation) + 100.0f * glm::length(a.offset - b.offset);
        EXPECT_GT(moved, 5.0f) << c.state;
    }
    EXPECT_EQ(library->Evaluate("24_Zeva", 0.5, PetPoseParams{}).expression.mouth,
              art::MouthShape::Yawn);
    EXPECT_EQ(library->Evaluate("16_Ljuti_se", 0.5, PetPoseParams{}).expression.mouth,
              art::MouthShape::Angry);
}

TEST(PetPose, VariantParametersChangeTheReaction) {
    const auto library = art::PetPoseLibrary::BuiltIn();
    // The same state at the same moment, with only the random variant changed, must tip the head
    // to opposite sides.
    PetPoseParams left, right;
    left.random = 0;
    right.random = 1;
    const float a = library->Evaluate("15_1_Udari_u_vugla", 0.3, left)[PetPart::Head].rotation;
    const float b = library->Evaluate("15_1_Udari_u_vugla", 0.3, right)[PetPart::Head].rotation;
    EXPECT_GT(a, 0.0f);
    EXPECT_LT(b, 0.0f);
}

TEST(PetPose, HelpersShapeTime) {
    // Keeps the fraction of the time and drops the whole passes: 2.25 gives 0.25.
    EXPECT_DOUBLE_EQ(art::pose::Phase(2.25), 0.25);
    EXPECT_DOUBLE_EQ(art::pose::Phase(0.0), 0.0);
    // The bump starts at 0.4 and lasts 0.2, so it peaks halfway at 0.5 and is flat at 0.3 and 0.7.
    EXPECT_FLOAT_EQ(art::pose::Bump(0.5, 0.4, 0.2), 1.0f);
    EXPECT_FLOAT_EQ(art::pose::Bump(0.3, 0.4, 0.2), 0.0f);
    EXPECT_FLOAT_EQ(art::pose::Bump(0.7, 0.4, 0.2), 0.0f);
    // The second argument is the number of waves per pass. One wave peaks a quarter of the way in,
    // and two waves peak first at half that time, 0.125.
    EXPECT_NEAR(art::pose::Wave(0.25, 1), 1.0f, 1e-6f);
    EXPECT_NEAR(art::pose::Wave(0.125, 2), 1.0f, 1e-6f);
}

}  // namespace
