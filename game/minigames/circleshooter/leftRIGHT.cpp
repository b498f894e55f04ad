/*
 * Starts and draws the sideways swing. Once the score passes the limit, leftRIGHT sets the
 * animator's float, the controller moves from Still to Sway, and SwayLook turns the time in that
 * state into an offset from the resting position.
 */
#include "game/minigames/circleshooter/leftRIGHT.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/minigames/circleshooter/RotateCircle.h"

namespace circleshooter {

void leftRIGHT::Update() {
    if (RotateCircle::Score <= kAfterPoints || !anim) return;
    anim->SetFloat("Start", 1.0f);
    // The float is set again on each update, but the fanfare plays only once.
    if (!announced_) {
        announced_ = true;
        if (Sound && StartClip) Sound->PlayOneShot(StartClip);
    }
}

float SwayOffset(double normalizedTime) {
    // Keeps the fraction of the current pass: 2.25 gives 0.25, where the sine is 1 and the offset
    // +0.5. At 0 the offset is 0, so the swing starts without a jump.
    const double phase = normalizedTime - std::floor(normalizedTime);
    return SwayLook::kAmplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
}

void SwayLook::Awake() {
    rest_ = transform().localPosition;
}

void SwayLook::LateUpdate() {
    const eng::Animator* anim = gameObject().GetComponent<eng::Animator>();
    float offset = 0.0f;
    if (anim && anim->IsName("Sway")) offset = SwayOffset(anim->GetNormalizedTime());
    transform().localPosition = rest_ + glm::vec3(offset, 0.0f, 0.0f);
}

std::shared_ptr<const eng::AnimatorController> SwayController() {
    static const auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("CircleSway");
        c->AddFloat("Start");
        c->AddState("Still", 1.0, true);
        c->AddState("Sway", SwayLook::kPeriod, true);
        c->AddTransition("Still", "Sway").When("Start", eng::ConditionMode::Greater, 0.5f);
        return c;
    }();
    return controller;
}

}  // namespace circleshooter
