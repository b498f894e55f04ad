/*
 * Keeps bedtime and bath visuals in step with state held elsewhere. Two components poll in
 * LateUpdate: a glow follows its light, and the bedroom swaps windows on the scene-wide ambient
 * intensity. The floating letter runs on its own age from the place Start records, and the curtain
 * follows its animator's current state name.
 */
#include "game/art/NightLook.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

namespace art {

void LightGlow::LateUpdate() {
    eng::Renderer* r = gameObject().GetComponent<eng::Renderer>();
    if (r != nullptr) r->SetEnabled(light != nullptr && light->IsLit());
}

bool NightRoom::IsNight() {
    return eng::RenderSettings::ambientIntensity < kNightBelow;
}

void NightRoom::LateUpdate() {
    const bool night = IsNight();
    if (dayWindow) dayWindow->SetEnabled(!night);
    if (nightWindow) nightWindow->SetEnabled(night);
    if (moonOverShade) moonOverShade->SetActive(night);
}

void NightRoom::OnDisable() {
    // Other rooms have no window over the shade.
    if (moonOverShade) moonOverShade->SetActive(false);
}

void FloatingLetter::Start() {
    from_ = transform().GetPosition();
}

void FloatingLetter::Update() {
    age_ += static_cast<float>(time().deltaTime());
    // Testing the age first keeps share below 1, and a zero lifetime never reaches the division.
    if (age_ >= lifetime) {
        scene().Destroy(&gameObject());
        return;
    }
    const float share = age_ / lifetime;
    transform().SetPosition(
        from_ + glm::vec3(0.25f * std::sin(age_ * 3.0f) + 0.3f * share, riseSpeed * age_, 0.0f));
    transform().localScale = glm::vec3(0.6f + 0.6f * share);
    // Opaque up to a share of 0.75, then fading: 0.9 gives 0.4.
    if (auto* r = gameObject().GetComponent<eng::Renderer>())
        r->SetAlpha(std::min(1.0f, 4.0f * (1.0f - share)));
}

void CurtainSlide::Awake() {
    anim_ = gameObject().GetComponent<eng::Animator>();
}

void CurtainSlide::Update() {
    if (anim_ == nullptr || !anim_->enabled()) return;
    const std::string state = anim_->GetCurrentStateName();
    float target;
    if (state == "zavesaOtvori")
        target = openX;
    else if (state == "zavesaZatvori")
        target = closedX;
    else
        return;
    glm::vec3 p = transform().GetPosition();
    const float step = speed * static_cast<float>(time().deltaTime());
    // The clamp stops the step at the target, so a long frame can't overshoot; 0.66 units at speed
    // 2 take 0.33 s.
    p.x = p.x < target ? std::min(p.x + step, target) : std::max(p.x - step, target);
    transform().SetPosition(p);
}

}  // namespace art
