/*
 * Animates objects from frame time multiplied by a speed. The slide and the stamp note the built
 * position or scale in Start and blend back to it, so Start has to run before Update; the swing
 * and the pulse write the curve's value outright and begin again once their counter passes 1.
 */
#include "game/minigames/tapjump/CurveEffects.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiRect.h"

namespace tapjump {

namespace {
// An interface object is placed by its rectangle; a world object by its transform.
glm::vec3 PlaceOf(eng::GameObject& o) {
    if (auto* rect = o.GetComponent<eng::UiRect>()) {
        const glm::vec2 at = rect->anchoredPosition();
        return {at.x, at.y, o.transform.localPosition.z};
    }
    return o.transform.localPosition;
}
void Place(eng::GameObject& o, const glm::vec3& at) {
    if (auto* rect = o.GetComponent<eng::UiRect>())
        rect->SetAnchoredPosition({at.x, at.y});
    else
        o.transform.localPosition = at;
}
}  // namespace

void curveMove::Start() {
    target_ = PlaceOf(gameObject());
    if (QuickSlideOnEnable) {
        // Along the object's own axes, as it is turned.
        const glm::vec3 slide = transform().localRotation * quickSlideDistance;
        Place(gameObject(), target_ + slide);
    }
    delayLeft_ = move_delay_time;
}

void curveMove::Update() {
    // The frame that uses up the delay still returns, so the slide begins on the next one.
    if (delayLeft_ > 0.0) {
        delayLeft_ -= time().deltaTime();
        return;
    }
    const glm::vec3 at = PlaceOf(gameObject());
    // Blends from the current place, so steps add up: a curve value of 0.5 in two frames running
    // covers three quarters of the way.
    Place(gameObject(),
          glm::mix(at, target_, std::clamp(curve.Evaluate(incrementStep), 0.0f, 1.0f)));
    incrementStep += speed * static_cast<float>(time().deltaTime());
    if (incrementStep >= 1.0f) {
        Place(gameObject(), target_);
        SetEnabled(false);  // done: the effect takes itself off
    }
}

void curveRotation::Update() {
    increment += speed * static_cast<float>(time().deltaTime());
    transform().SetLocalEulerAngles({0.0f, 0.0f, curve.Evaluate(increment)});
    // The excess is dropped: 1.03 becomes 0, not 0.03.
    if (increment > 1.0f) increment = 0.0f;
}

void curveScale::Update() {
    increment += speed * static_cast<float>(time().deltaTime());
    const float c = curve.Evaluate(increment);
    transform().localScale = {c, c, 0.0f};
    if (increment > 1.0f) increment = 0.0f;
}

void lerpScaleStamping::Start() {
    rest_ = transform().localScale;
    transform().localScale = rest_ * ScaleRation;
}

void lerpScaleStamping::Update() {
    glm::vec3& s = transform().localScale;
    // The first frame blends by 0 and changes nothing; once `increment` reaches 1, after about a
    // third of a second at speed 3, the scale is exactly `rest_`.
    s = glm::mix(s, rest_, std::clamp(increment, 0.0f, 1.0f));
    increment += scaleSpeed * static_cast<float>(time().deltaTime());
}

}  // namespace tapjump
