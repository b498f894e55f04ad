/*
 * Turns a clock's hand, recolours the clock for its idle and active looks, and pops its size when
 * it starts. Restart picks a random angle and speed and shows the idle look, while StartClock
 * fires the animator trigger and shows the active one. Update moves the hand by game time in both
 * looks, and ClockPop turns the animator's short start state into a scale.
 */
#include "game/minigames/clocklevels/ClockControl.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/PictureRenderer.h"
#include "game/minigames/clocklevels/ClockRules.h"
#include "game/minigames/clocklevels/GameManagerData.h"

namespace clocklevels {

void ColorClockData::SetIdle() {
    active_ = false;
    if (!colorData) return;
    const eng::Color detail = colorData->LevelColour();
    if (kim) {
        kim->picture = spriteTarget[0];
        kim->color = detail;
    }
    if (clock) clock->color = colorData->Clock;
    if (intClock) {
        intClock->color = detail;
        intClock->gameObject().SetActive(false);
    }
    if (center) center->color = detail;
}

void ColorClockData::SetActive() {
    active_ = true;
    if (!colorData) return;
    if (kim) {
        kim->picture = spriteTarget[1];
        kim->color = colorData->Clock;
    }
    if (intClock) {
        intClock->gameObject().SetActive(true);
        intClock->color = colorData->Clock;
    }
    if (clock) clock->color = colorData->ActiveClock;
    if (center) center->color = colorData->Clock;
}

void ColorClockData::TintDetails(eng::Color colour) {
    if (kim) kim->color = colour;
    if (intClock) intClock->color = colour;
    if (center) center->color = colour;
}

void ClockControl::Restart(eng::SeededRandom& random) {
    // Whole degrees from 0 to 359: a draw of 0.5 gives 180, and the remainder turns a product that
    // comes out as 360 into 0.
    SetHandAngle(static_cast<float>(static_cast<int>(random.Next01() * 360.0f) % 360));
    const float sign = random.Next01() - 0.5f >= 0.0f ? 1.0f : -1.0f;
    _speed = speed * sign * random.Range(randomSpeed.x, randomSpeed.y);
    if (clockData) clockData->SetIdle();
}

void ClockControl::StartClock() {
    if (anima) anima->SetTrigger("start");
    if (clockData) clockData->SetActive();
}

void ClockControl::Update() {
    SetHandAngle(angle_ + _speed * static_cast<float>(time().deltaTime()));
}

void ClockControl::SetHandAngle(float degrees) {
    // fmod keeps the sign, so a hand turned clockwise past 0 to -30 needs the full turn added
    // below and becomes 330.
    angle_ = std::fmod(degrees, 360.0f);
    if (angle_ < 0.0f) angle_ += 360.0f;
    if (hand) hand->transform.SetLocalEulerAngles({0.0f, 0.0f, angle_});
}

// The up vector (0, 1) turned anticlockwise by the hand's angle: 90 degrees gives (-1, 0),
// pointing left.
glm::vec2 ClockControl::HandUp() const {
    const float a = angle_ * std::numbers::pi_v<float> / 180.0f;
    return {-std::sin(a), std::cos(a)};
}

float ClockControl::TriggerRadius() const {
    return rules::kClockRadiusAtScale1 * std::abs(transform().localScale.x);
}

std::shared_ptr<const eng::AnimatorController> ClockAnimatorController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Clock");
        c->AddTrigger("start");
        c->AddState("Idle", 1.0, true);
        c->AddState("start", 0.3).Then("Idle");
        c->AddAnyStateTransition("start").WhenTrigger("start");
        return c;
    }();
    return controller;
}

void ClockPop::LateUpdate() {
    if (!anima) return;
    float scale = 1.0f;
    if (anima->IsName("start")) {
        // Capped at 1 so that the sine does not go negative and shrink the clock: the scale rises
        // to 1.22 halfway through the 0.3 seconds and is back at 1 at the end.
        const float t = static_cast<float>(std::fmin(anima->GetNormalizedTime(), 1.0));
        scale = 1.0f + 0.22f * std::sin(std::numbers::pi_v<float> * t);
    }
    transform().localScale = {scale, scale, 1.0f};
}

}  // namespace clocklevels
