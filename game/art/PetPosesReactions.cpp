// Reactions and activities: eating, touches, moods, talking, dancing, the toilet, the shower,
// the gym, the stage and the xylophone. Each starts from the idle breathing so the pet never
// freezes.
#include <algorithm>
#include <cmath>

#include "game/art/PetPoses.h"

namespace art {
namespace {

using P = PetPart;
using pose::Bump;
using pose::Phase;
using pose::Wave;

// Default parameters keep pressing needs out of reactions: a hungry pet does not lick its lips
// while dancing. The result already carries breathing, tail sway, an ear twitch and blinks, so
// poses add to the head's y with += to keep the breathing and use = where they replace a movement.
PetPose Base(double t) {
    return pose::Idle(t, PetPoseParams{});
}

// Replaces the blink that came with Base. Poses that do not call this, such as Talk or Run, go on
// blinking as in idle.
void Eyes(PetPose& p, float openness) {
    p[P::EyeLeft].scale.y = openness;
    p[P::EyeRight].scale.y = openness;
}

// Raises a hand: 0 hangs down, 180 points straight up (outwards first).
void RaiseHand(PetPose& p, P hand, float degrees) {
    // Positive angles turn anticlockwise, which swings the left hand, on the viewer's right,
    // outwards; the right hand needs the opposite sign.
    p[hand].rotation = (hand == P::HandLeft) ? degrees : -degrees;
}

// Tilts the inner ends of the brows down, the reverse of the sad idle's tilt, and lowers both.
void AngryBrows(PetPose& p) {
    p[P::BrowLeft].rotation = 20.0f;
    p[P::BrowRight].rotation = -20.0f;
    p[P::BrowLeft].offset.y = p[P::BrowRight].offset.y = -0.04f;
}

// A held pose: apart from the fixed changes here, the movement comes from Base, so it can loop for
// as long as the food is offered.
PetPose OpenForFood(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    p[P::Head].offset.y += 0.04f;
    p[P::Head].rotation = -4.0f;
    p[P::Mouth].scale = glm::vec2(1.25f);
    RaiseHand(p, P::HandLeft, 35);
    RaiseHand(p, P::HandRight, 35);
    Eyes(p, 1.1f);
    p.expression = {MouthShape::Grin, 0.6f};
    return p;
}

PetPose Chew(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // Five chewing waves fit a pass, so 0.8 falls at the end of the fourth: four chews of 0.2
    // each, open for the first half and closed for the second, then the swallow. Change the
    // threshold and the wave count together.
    const bool swallowing = ph > 0.8;
    const bool open = !swallowing && Wave(ph, 5) > 0.0f;
    p[P::CheekLeft].scale = p[P::CheekRight].scale = glm::vec2(swallowing ? 1.0f : 1.2f);
    p[P::Head].offset.y += 0.02f * Wave(ph, 5);
    Eyes(p, swallowing ? 0.35f : 0.9f);
    p.expression = {swallowing ? MouthShape::Smile : (open ? MouthShape::Open : MouthShape::Chew),
                    swallowing ? 0.8f : 0.5f};
    return p;
}

// Shakes the head three times a pass, with both hands raised and shifted inwards in front of the
// body.
PetPose Full(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    p[P::Head].rotation = 12.0f * Wave(ph, 3);
    RaiseHand(p, P::HandLeft, 70);
    RaiseHand(p, P::HandRight, 70);
    p[P::HandLeft].offset.x = -0.12f;
    p[P::HandRight].offset.x = 0.12f;
    p.expression = {MouthShape::Flat, 0.2f};
    return p;
}

PetPose Angry(double t, const PetPoseParams& prm) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // The larger variant sets how hard the pet shakes: 2 gives 1.5, a sway of 0.03 units to each
    // side. There is no upper limit, so larger values shake it further.
    const float strength = 1.0f + 0.25f * static_cast<float>(std::max(prm.stomak, prm.random));
    p[P::Rig].offset.x = 0.02f * strength * Wave(ph, 8);
    p[P::EarLeft].rotation = -30.0f;
    p[P::EarRight].rotation = 30.0f;
    AngryBrows(p);
    p[P::HandLeft].rotation = 25.0f * Bump(ph, 0.1, 0.8);
    p[P::HandRight].rotation = -25.0f * Bump(ph, 0.1, 0.8);
    Eyes(p, 0.7f);
    p.expression = {MouthShape::Angry, 0.95f};
    return p;
}

PetPose Swing(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // The lean turns the whole rig about its origin at the feet. The tail hangs from the rig, so
    // its own faster swing comes on top.
    p[P::Rig].rotation = 7.0f * Wave(ph, 1);
    p[P::Tail].rotation = 20.0f * Wave(ph, 2);
    Eyes(p, 0.5f);
    p.expression = {MouthShape::Grin, 0.85f};
    return p;
}

// Plays once over the clamped time, with the yawn widest at the middle; mouth, head and hands all
// follow the same curve, so they open and settle together.
PetPose Yawn(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    const float wide = Bump(u, 0.15, 0.7);
    p[P::Head].offset.y += 0.05f * wide;
    p[P::Head].rotation = -6.0f * wide;
    p[P::Mouth].scale = glm::vec2(1.0f + 0.4f * wide);
    RaiseHand(p, P::HandLeft, 150.0f * wide);
    RaiseHand(p, P::HandRight, 150.0f * wide);
    // The factor shuts the eyes before the mouth is widest: from 0.625 on they stay at 0.1.
    Eyes(p, 1.0f - 0.9f * std::min(1.0f, wide * 1.6f));
    p.expression = {wide > 0.2f ? MouthShape::Yawn : MouthShape::Flat, 0.4f};
    return p;
}

PetPose Talk(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // Twelve mouth steps per pass, cycling through three shapes: phase 0.30 gives step 3, which is
    // Open again. The divisor must match the length of the shapes array.
    const int syllable = static_cast<int>(ph * 12) % 3;
    const MouthShape shapes[] = {MouthShape::Open, MouthShape::Smile, MouthShape::Grin};
    p[P::Head].rotation = 4.0f * Wave(ph, 2);
    RaiseHand(p, P::HandLeft, 40.0f + 25.0f * Wave(ph, 3));
    p.expression = {shapes[syllable], 0.45f};
    return p;
}

// The head tips towards the pet's left, where the hand is held up near the ear.
PetPose Listen(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    p[P::Head].rotation = -12.0f;
    p[P::EarLeft].rotation = 10.0f * Bump(ph, 0.3, 0.1);
    RaiseHand(p, P::HandLeft, 150);
    // Assigning the whole offset drops the lift from breathing, so the raised hand stays still.
    p[P::HandLeft].offset = {-0.05f, 0.2f};
    p[P::Eyes].offset.x = 0.04f;
    p.expression = {MouthShape::Flat, 0.35f};
    return p;
}

PetPose Dance(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    p[P::Rig].rotation = 10.0f * Wave(ph, 2);
    // The absolute value makes a hop at both ends of the sway: two sways a pass give four hops.
    p[P::Rig].offset.y = 0.08f * std::fabs(Wave(ph, 2));
    RaiseHand(p, P::HandLeft, 140.0f + 20.0f * Wave(ph, 4));
    RaiseHand(p, P::HandRight, 140.0f - 20.0f * Wave(ph, 4));
    // The foot that lifts is on the side the rig leans away from, so this wave must keep the same
    // cycle count as the lean.
    p[P::FootLeft].offset.y = 0.05f * std::max(0.0f, Wave(ph, 2));
    p[P::FootRight].offset.y = 0.05f * std::max(0.0f, -Wave(ph, 2));
    Eyes(p, 0.45f);
    p.expression = {MouthShape::Grin, 0.8f};
    return p;
}

PetPose LevelUp(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    // The jump starts at 0.15, just as the crouch below ends, and lands at 0.6, with its top of
    // 0.3 units at 0.375.
    const float jump = Bump(u, 0.15, 0.45);
    p[P::Rig].offset.y = 0.3f * jump;
    p[P::Rig].scale = {1.0f + 0.05f * Bump(u, 0.05, 0.1), 1.0f - 0.06f * Bump(u, 0.05, 0.1)};
    // Taking the larger curve raises the arms before the jump and keeps them up after the landing,
    // until 0.9.
    RaiseHand(p, P::HandLeft, 160.0f * std::max(jump, Bump(u, 0.1, 0.8)));
    RaiseHand(p, P::HandRight, 160.0f * std::max(jump, Bump(u, 0.1, 0.8)));
    Eyes(p, 0.45f);
    p.expression = {MouthShape::Grin, 0.9f};
    return p;
}

PetPose Defend(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    // Scaling past 1 and capping turns the bump into a hold: the guard is fully up from about 0.21
    // to 0.79 and gone at both ends.
    const float guard = std::min(1.0f, Bump(u, 0.0, 1.0) * 1.6f);
    RaiseHand(p, P::HandLeft, 110.0f * guard);
    RaiseHand(p, P::HandRight, 110.0f * guard);
    p[P::HandLeft].offset.x = -0.15f * guard;
    p[P::HandRight].offset.x = 0.15f * guard;
    p[P::Head].offset.y -= 0.06f * guard;
    AngryBrows(p);
    Eyes(p, 1.0f - 0.7f * guard);
    p.expression = {MouthShape::Frown, 0.6f};
    return p;
}

PetPose HeadHit(double t, const PetPoseParams& prm) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    const float hit = Bump(u, 0.0, 0.6);
    // The double remainder keeps the variant within 0 to 3 even for negative values: -1 becomes 3.
    const int variant = ((prm.random % 4) + 4) % 4;
    const float direction = (variant % 2) ? -1.0f : 1.0f;
    const float amount = 14.0f + 5.0f * static_cast<float>(variant);
    // Odd variants turn the other way and higher ones turn further: a random of 5 is variant 1,
    // which peaks at -19 degrees. The rig leans 4 degrees against it, so the head ends up 15 from
    // upright.
    p[P::Head].rotation = direction * amount * hit;
    p[P::Head].offset.y -= 0.08f * hit;
    p[P::Rig].rotation = -direction * 4.0f * hit;
    Eyes(p, 1.0f - 0.9f * std::min(1.0f, hit * 2.0f));
    p.expression = {MouthShape::Open, 0.5f};
    return p;
}

// Goes down and gets up again in one pass: the pet lies flat from about 0.19 to 0.81 and is back
// on its feet at the end.
PetPose Fall(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    const float down = std::min(1.0f, Bump(u, 0.0, 1.0) * 1.8f);
    p[P::Rig].rotation = 80.0f * down;
    // The rig turns about its feet and tips to the viewer's left; the shift to the right brings it
    // back towards the middle.
    p[P::Rig].offset = {0.5f * down, -0.05f * down};
    RaiseHand(p, P::HandLeft, 60.0f * down);
    RaiseHand(p, P::HandRight, 100.0f * down);
    Eyes(p, 1.0f - 0.92f * down);
    p.expression = {MouthShape::Open, 0.3f};
    return p;
}

// The direction is 1 or -1 and flips the whole reaction: the head turns one way while the body and
// the eyes move the other. The blush peaks at 0.95 with the hit, at 0.35 of the pass.
PetPose Slap(double t, float direction) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    const float hit = Bump(u, 0.0, 0.7);
    p[P::Head].rotation = direction * 22.0f * hit;
    p[P::Rig].offset.x = direction * -0.06f * hit;
    p[P::Eyes].offset.x = direction * -0.03f * hit;
    Eyes(p, 1.0f - 0.8f * hit);
    p.expression = {MouthShape::Frown, 0.35f + 0.6f * hit};
    return p;
}
PetPose SlapRight(double t, const PetPoseParams&) {
    return Slap(t, -1.0f);
}
PetPose SlapLeft(double t, const PetPoseParams&) {
    return Slap(t, 1.0f);
}

// One body serves both feet; a foot other than FootLeft is mirrored as the right one.
PetPose FootTouched(double t, const PetPoseParams& prm, P foot) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    const float lift = Bump(u, 0.0, 0.8);
    // Three lift heights, 0.12, 0.16 and 0.20, chosen by the wrapped variant; -1 counts as 2.
    const float height = 0.12f + 0.04f * static_cast<float>(((prm.noga % 3) + 3) % 3);
    p[foot].offset.y = height * lift;
    p[foot].rotation = (foot == P::FootLeft ? 15.0f : -15.0f) * lift;
    p[P::Rig].rotation = (foot == P::FootLeft ? -5.0f : 5.0f) * lift;
    RaiseHand(p, P::HandLeft, 60.0f * lift);
    RaiseHand(p, P::HandRight, 60.0f * lift);
    Eyes(p, 1.0f + 0.15f * lift);
    p.expression = {MouthShape::Open, 0.6f};
    return p;
}
PetPose LeftFoot(double t, const PetPoseParams& prm) {
    return FootTouched(t, prm, P::FootLeft);
}
// The bare name means the pet's right foot, on the viewer's left.
PetPose Foot(double t, const PetPoseParams& prm) {
    return FootTouched(t, prm, P::FootRight);
}

PetPose WantsToilet(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // Positive half waves lift one foot and negative ones the other, six steps each per pass, with
    // the sway below in time with them.
    p[P::FootLeft].offset.y = 0.05f * std::max(0.0f, Wave(ph, 6));
    p[P::FootRight].offset.y = 0.05f * std::max(0.0f, -Wave(ph, 6));
    p[P::Rig].offset.x = 0.02f * Wave(ph, 6);
    RaiseHand(p, P::HandLeft, 25);
    RaiseHand(p, P::HandRight, 25);
    p[P::HandLeft].offset.x = -0.1f;
    p[P::HandRight].offset.x = 0.1f;
    Eyes(p, 1.1f);
    p.expression = {MouthShape::Flat, 0.5f};
    return p;
}

PetPose OnToilet(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    p[P::FootLeft].offset = {0.04f, 0.08f};
    p[P::FootRight].offset = {-0.04f, 0.08f};
    // The feet hang from the rig and sink with it, so their lift of 0.08 shows as 0.04.
    p[P::Rig].offset.y = -0.04f;
    Eyes(p, 0.7f);
    p.expression = {MouthShape::Flat, 0.6f};
    return p;
}

// Builds on the seated pose, so brows and expression must be set after that call or it would
// overwrite the expression.
PetPose AngryOnToilet(double t, const PetPoseParams& prm) {
    PetPose p = OnToilet(t, prm);
    AngryBrows(p);
    p[P::Head].rotation = 6.0f * Wave(Phase(t), 4);
    p.expression = {MouthShape::Angry, 0.9f};
    return p;
}

// A single hop between 0.2 and 0.6 of the pass; before and after it only the idle movement shows.
PetPose Hop(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    p[P::Rig].offset.y = 0.15f * Bump(u, 0.2, 0.4);
    p.expression = {MouthShape::Smile, 0.5f};
    return p;
}

PetPose Shower(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    p[P::Head].offset.y += 0.03f;
    p[P::Head].rotation = 5.0f * Wave(ph, 1);
    // The opposite signs make one hand rise as the other falls, between 110 and 150 degrees.
    RaiseHand(p, P::HandLeft, 130.0f + 20.0f * Wave(ph, 4));
    RaiseHand(p, P::HandRight, 130.0f - 20.0f * Wave(ph, 4));
    Eyes(p, 0.1f);
    p.expression = {MouthShape::Grin, 0.7f};
    return p;
}

PetPose Thinking(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    RaiseHand(p, P::HandRight, 140);
    // The right hand is moved inwards, towards the face, and loses its breathing lift because the
    // whole offset is assigned.
    p[P::HandRight].offset = {0.2f, 0.05f};
    p[P::Head].rotation = 8.0f;
    p[P::Eyes].offset = {-0.03f, 0.03f};
    p.expression = {MouthShape::Flat, 0.35f};
    return p;
}

PetPose Twirl(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double u = std::clamp(t, 0.0, 1.0);
    // The width follows a cosine, so the flat picture seems to turn: edge-on at a sixth of the
    // pass, mirrored at a third, facing front again at two thirds. The cap then holds it there,
    // and the eyes and the grin change at 0.7, once the turn is over.
    p[P::Rig].scale.x = static_cast<float>(std::cos(2.0 * 3.14159265 * std::min(1.0, u * 1.5)));
    Eyes(p, u > 0.7 ? 0.45f : 1.0f);
    p.expression = {u > 0.7 ? MouthShape::Grin : MouthShape::Smile, 0.7f};
    return p;
}

PetPose LiftWeights(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // Shifts the wave to 0..1, so the arms move between 90 and 170 degrees twice a pass, while the
    // body is pressed down a little at the top of each lift.
    const float up = 0.5f + 0.5f * Wave(ph, 2);
    RaiseHand(p, P::HandLeft, 90.0f + 80.0f * up);
    RaiseHand(p, P::HandRight, 90.0f + 80.0f * up);
    p[P::Rig].scale.y = 1.0f - 0.03f * up;
    AngryBrows(p);
    Eyes(p, 0.4f);
    p.expression = {MouthShape::Angry, 0.6f + 0.3f * up};
    return p;
}

PetPose Run(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    p[P::FootLeft].offset.y = 0.08f * std::max(0.0f, Wave(ph, 4));
    p[P::FootRight].offset.y = 0.08f * std::max(0.0f, -Wave(ph, 4));
    // Both hands get the same sign here, not the mirrored one of RaiseHand, so one swings out
    // while the other swings in.
    p[P::HandLeft].rotation = 30.0f * Wave(ph, 4);
    p[P::HandRight].rotation = 30.0f * Wave(ph, 4);
    p[P::Rig].offset.y = 0.03f * std::fabs(Wave(ph, 4));
    p.expression = {MouthShape::Open, 0.6f};
    return p;
}

PetPose Guitar(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    RaiseHand(p, P::HandLeft, 80);
    // The strumming hand moves between 40 and 70 degrees eight times a pass while the other stays
    // put.
    RaiseHand(p, P::HandRight, 55.0f + 15.0f * Wave(ph, 8));
    p[P::Head].rotation = 6.0f * Wave(ph, 2);
    p[P::Rig].offset.y = 0.02f * std::fabs(Wave(ph, 2));
    Eyes(p, 0.5f);
    p.expression = {MouthShape::Grin, 0.6f};
    return p;
}

// Striking drums or a xylophone: which hands strike and how many times per pass.
PetPose Strike(double t, bool left, bool right, double hits) {
    PetPose p = Base(t);
    const double ph = Phase(t);
    // Cutting off the negative half leaves a pause between blows: with one hit the hand drops from
    // 100 to 40 degrees at a quarter of the pass and waits through the second half.
    const float down = std::max(0.0f, Wave(ph, hits));
    // A hand that does not strike keeps the hanging position from Base.
    if (left) RaiseHand(p, P::HandLeft, 100.0f - 60.0f * down);
    if (right) RaiseHand(p, P::HandRight, 100.0f - 60.0f * down);
    p[P::Head].offset.y -= 0.02f * down;
    p.expression = {MouthShape::Grin, 0.6f};
    return p;
}

PetPose DrumsArrive(double t, const PetPoseParams&) {
    PetPose p = Base(t);
    RaiseHand(p, P::HandLeft, 60);
    RaiseHand(p, P::HandRight, 60);
    Eyes(p, 1.1f);
    p.expression = {MouthShape::Grin, 0.7f};
    return p;
}

}  // namespace

// The names are matched exactly, case included, which is why some poses are registered under two
// spellings. Registering a name again would replace the earlier pose.
void AddReactionPoses(PetPoseLibrary& library) {
    library.Register("10_2_zvace 1", &OpenForFood);
    library.Register("23_Zvace_proguta", &Chew);
    library.Register("8_Kad_je_sit", &Full);
    library.Register("16_Ljuti_se", &Angry);
    library.Register("12_2_Njise", &Swing);
    library.Register("24_Zeva", &Yawn);
    library.Register("Prica", &Talk);
    library.Register("prica", &Talk);
    library.Register("25_slusa", &Listen);
    library.Register("slusa", &Listen);
    library.Register("024_twist", &Dance);
    library.Register("level up", &LevelUp);
    library.Register("2_2_brani_se", &Defend);
    library.Register("15_1_Udari_u_vugla", &HeadHit);
    library.Register("15_Kad_se_udari", &HeadHit);
    library.Register("15_2_Kad_padne", &Fall);
    library.Register("15_2_Padne_ustane", &Fall);
    library.Register("5_12_kad_se_udari_na_desno", &SlapRight);
    library.Register("5_21_kad_se_udari_na_levo_N", &SlapLeft);
    library.Register("03_2_leva", &LeftFoot);
    library.Register("3_Dodirene_noga", &Foot);
    library.Register("7_Hoce_u_wc", &WantsToilet);
    library.Register("wc", &OnToilet);
    library.Register("pisa i ljuti se", &AngryOnToilet);
    library.Register("10_Izadje_iz_wc", &Hop);
    library.Register("13_Kupa_se", &Shower);
    library.Register("9_Namestaj", &Thinking);
    library.Register("19_Odeca_prom", &Twirl);
    library.Register("DizeTegove", &LiftWeights);
    library.Register("traka", &Run);
    library.Register("Gitara", &Guitar);
    library.Register("bubnjevi dolaze", &DrumsArrive);
    // Arriving and leaving share one pose, since only the pet is posed here.
    library.Register("bubnjevi odlaze", &DrumsArrive);
    library.Register("tufko svira 1",
                     [](double t, const PetPoseParams&) { return Strike(t, true, false, 1); });
    library.Register("tufko svira 2",
                     [](double t, const PetPoseParams&) { return Strike(t, true, true, 2); });
    library.Register("ksilofon udarac1",
                     [](double t, const PetPoseParams&) { return Strike(t, true, false, 1); });
    library.Register("ksilofon udarac2",
                     [](double t, const PetPoseParams&) { return Strike(t, false, true, 1); });
    // Half a wave per pass gives one slow dip of both hands that is back up at the end, so the
    // loop joins smoothly.
    library.Register("ksilofon ajdl",
                     [](double t, const PetPoseParams&) { return Strike(t, true, true, 0.5); });
}

}  // namespace art
