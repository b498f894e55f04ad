/*
 * Turns the current animator state and its progress into a scale and a sideways shift, applied
 * each frame to the rest look stored in Awake. The controller built below supplies the matching
 * states and triggers.
 */
#include "game/minigames/kit/PulseLook.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace minigame {

void PulseLook::Awake() {
    restScale_ = transform().localScale;
    restPosition_ = transform().localPosition;
    if (const auto* text = gameObject().GetComponent<eng::Text>()) restFont_ = text->fontSize;
}

void PulseLook::LateUpdate() {
    const eng::Animator* anim = gameObject().GetComponent<eng::Animator>();
    if (!anim) return;
    // Capped at 1 so that a finished "Hide", which has no following state, stays at scale 0.
    const float t = static_cast<float>(std::fmin(anim->GetNormalizedTime(), 1.0));
    float scale = 1.0f;
    float shake = 0.0f;
    if (anim->IsName("Correct")) {
        // Half a sine wave: scale 1 at both ends, 1.3 at t = 0.5.
        scale = 1.0f + 0.3f * std::sin(std::numbers::pi_v<float> * t);
    } else if (anim->IsName("Wrong")) {
        // Three full swings that die away, since the factor 1 - t reaches 0 at the end.
        shake = 0.12f * std::sin(6.0f * std::numbers::pi_v<float> * t) * (1.0f - t);
    } else if (anim->IsName("Hide")) {
        scale = 1.0f - t;
    }
    // Text takes the scale through its font size and leaves the transform alone.
    if (auto* text = gameObject().GetComponent<eng::Text>()) {
        text->fontSize = restFont_ * scale;
        return;
    }
    transform().localScale = restScale_ * scale;
    transform().localPosition = restPosition_ + glm::vec3(shake, 0.0f, 0.0f);
}

std::shared_ptr<const eng::AnimatorController> ReactionController() {
    // Built on the first call and then shared by every caller.
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Reaction");
        c->AddTrigger("Correct");
        c->AddTrigger("Wrong");
        c->AddTrigger("Hide");
        c->AddState("Idle", 1.0, true);
        c->AddState("Correct", 0.25).Then("Idle");
        c->AddState("Wrong", 0.45).Then("Idle");
        c->AddState("Hide", 0.3);
        c->AddAnyStateTransition("Correct").WhenTrigger("Correct");
        c->AddAnyStateTransition("Wrong").WhenTrigger("Wrong");
        c->AddAnyStateTransition("Hide").WhenTrigger("Hide");
        return c;
    }();
    return controller;
}

}  // namespace minigame
