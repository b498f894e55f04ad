// The resting poses: idle, sad idle, sleepy, asleep, waking up.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "game/art/PetPoses.h"

namespace art {
namespace pose {

// Subtracting the floor also handles negative times: 2.25 gives 0.25 and -0.25 gives 0.75. A time
// of exactly 1 gives 0, so poses that must hold their end clamp the time instead.
double Phase(double normalizedTime) {
    const double f = normalizedTime - std::floor(normalizedTime);
    return std::clamp(f, 0.0, 1.0);
}

// Half a sine wave over the window: Bump(0.625, 0.60, 0.05) has u = 0.5 and gives 1. The length
// test also keeps the division from dividing by zero.
float Bump(double phase, double start, double length) {
    if (length <= 0 || phase < start || phase > start + length) return 0.0f;
    const double u = (phase - start) / length;
    return static_cast<float>(std::sin(u * glm::pi<double>()));
}

float Wave(double phase, double cycles, double shift) {
    return static_cast<float>(std::sin(2.0 * glm::pi<double>() * (cycles * phase + shift)));
}

namespace {

using P = PetPart;

// Head and hands hang from the rig, not the body, so they have to be lifted along with the chest
// here. The scales are overwritten but the offsets are added to.
void Breathe(PetPose& p, float breath, float depth) {
    p[P::Body].scale = {1.0f - 0.5f * depth * breath, 1.0f + depth * breath};
    p[P::Belly].scale = glm::vec2(1.0f + 0.8f * depth * breath);
    p[P::Head].offset.y += 0.8f * depth * breath;
    p[P::HandLeft].offset.y += 0.5f * depth * breath;
    p[P::HandRight].offset.y += 0.5f * depth * breath;
}

void SetEyes(PetPose& p, float openness) {
    p[P::EyeLeft].scale.y = openness;
    p[P::EyeRight].scale.y = openness;
}

}  // namespace

PetPose Idle(double t, const PetPoseParams& prm) {
    PetPose p;
    const double ph = Phase(t);
    Breathe(p, Wave(ph, 2), 0.025f);
    p[P::Tail].rotation = 8.0f * Wave(ph, 1);
    p[P::EarLeft].rotation = -10.0f * Bump(ph, 0.25, 0.08);
    // A blink late in every pass, and a double blink every other pass.
    const bool oddPass = static_cast<long long>(std::floor(t)) % 2 != 0;
    const float blink = std::max(Bump(ph, 0.60, 0.05), oddPass ? Bump(ph, 0.70, 0.05) : 0.0f);
    // A full blink leaves 0.08 of the eye's height, or 0.044 under the heavy lids below.
    float open = 1.0f - 0.92f * blink;

    // Needs can press together and are applied in this order, so the last one decides the mouth:
    // with play and wc both set the mouth is flat, but the drooping ears and pale cheeks of play
    // remain.
    if (prm.sleep > 0.5f) {  // heavy lids and a nodding head
        open *= 0.55f;
        p[P::Head].rotation = 4.0f * Wave(ph, 1);
        p.expression.mouth = MouthShape::Flat;
    }
    if (prm.food > 0.5f) {  // licks its lips now and then
        p.expression.mouth = (ph > 0.3 && ph < 0.45) ? MouthShape::Tongue : MouthShape::Flat;
    }
    if (prm.play > 0.5f) {  // bored: ears down, a frown
        p[P::EarLeft].rotation -= 18.0f;
        p[P::EarRight].rotation += 18.0f;
        p.expression.mouth = MouthShape::Frown;
        p.expression.blush = 0.1f;
    }
    if (prm.wc > 0.5f) {  // shifts from foot to foot
        p[P::FootLeft].offset.y = 0.03f * std::max(0.0f, Wave(ph, 4));
        // The negated wave lifts this foot in the half cycle when the other is down.
        p[P::FootRight].offset.y = 0.03f * std::max(0.0f, -Wave(ph, 4));
        p.expression.mouth = MouthShape::Flat;
    }
    SetEyes(p, open);
    return p;
}

namespace {

PetPose SadIdle(double t, const PetPoseParams&) {
    PetPose p;
    const double ph = Phase(t);
    Breathe(p, Wave(ph, 1), 0.03f);
    p[P::Head].offset.y -= 0.04f;
    p[P::Head].rotation = 5.0f;
    p[P::EarLeft].rotation = -22.0f;
    p[P::EarRight].rotation = 22.0f;
    p[P::BrowLeft].rotation = -14.0f;
    p[P::BrowRight].rotation = 14.0f;
    p[P::Tail].rotation = -10.0f + 3.0f * Wave(ph, 1);
    // The blink lowers the lids from 0.8 to 0.08, at phase 0.54.
    SetEyes(p, 0.8f - 0.72f * Bump(ph, 0.5, 0.08));
    p.expression = {MouthShape::Frown, 0.05f};
    return p;
}

PetPose Asleep(double t, const PetPoseParams&) {
    PetPose p;
    const double ph = Phase(t);
    Breathe(p, Wave(ph, 1), 0.045f);
    p[P::Head].rotation = 8.0f;
    p[P::Head].offset.y -= 0.05f;
    p[P::EarLeft].rotation = -8.0f;
    p[P::EarRight].rotation = 8.0f;
    p[P::Tail].rotation = -15.0f;
    SetEyes(p, 0.08f);
    p.expression = {MouthShape::Flat, 0.55f};
    return p;
}

PetPose Sleepy(double t, const PetPoseParams&) {
    PetPose p;
    const double ph = Phase(t);
    Breathe(p, Wave(ph, 1), 0.03f);
    // One nod per pass, from phase 0.4 to 0.75; at its deepest, 0.575, the eyes are down to 0.1.
    const float nod = Bump(ph, 0.4, 0.35);
    p[P::Head].offset.y -= 0.06f * nod;
    p[P::Head].rotation = 6.0f * nod;
    SetEyes(p, 0.45f - 0.35f * nod);
    p.expression = {MouthShape::Flat, 0.4f};
    return p;
}

PetPose WakeUp(double t, const PetPoseParams&) {
    PetPose p;
    const double u = std::clamp(t, 0.0, 1.0);
    const float stretch = Bump(u, 0.25, 0.6);
    p[P::HandLeft].rotation = 150.0f * stretch;
    p[P::HandRight].rotation = -150.0f * stretch;
    p[P::Rig].scale.y = 1.0f + 0.06f * stretch;
    // Starts at 0.1 and is fully open two thirds of the way through.
    SetEyes(p, static_cast<float>(0.1 + 0.9 * std::clamp(u * 1.5, 0.0, 1.0)));
    p.expression = {stretch > 0.5f ? MouthShape::Yawn : MouthShape::Smile, 0.35f};
    return p;
}

}  // namespace
}  // namespace pose

// Names are matched exactly, so a misspelt one shows only as the pet falling back to idle.
void AddIdlePoses(PetPoseLibrary& library) {
    library.Register(kIdleState, &pose::Idle);
    library.Register("14_Idle_tuzan", &pose::SadIdle);
    library.Register("18_2_Spava", &pose::Asleep);
    library.Register("018_5_spava", &pose::Asleep);
    library.Register("20_Spava_mu_se", &pose::Sleepy);
    library.Register("21_Kad_ustane", &pose::WakeUp);
}

}  // namespace art
