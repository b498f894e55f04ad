/*
 * Forwards a press on the field to the level control, and draws the star label from the progress
 * of its animator's state.
 */
#include "game/minigames/clocklevels/TapArea.h"

#include <cmath>
#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/clocklevels/LevelControl.h"

namespace clocklevels {

void TapArea::OnUiPointerDown(const eng::PointerEvent&) {
    if (control) control->InputControl();
}

void StarPop::Awake() {
    if (const auto* text = gameObject().GetComponent<eng::Text>()) restFont = text->fontSize;
}

void StarPop::LateUpdate() {
    auto* text = gameObject().GetComponent<eng::Text>();
    if (!text || !anima) return;
    if (!anima->IsName("setstar")) {
        text->color.a = 0.0f;
        return;
    }
    const float t = static_cast<float>(std::fmin(anima->GetNormalizedTime(), 1.0));
    // Full until 0.8, then fading: 0.9 gives 0.5, and 1 gives 0.
    text->color.a = t < 0.8f ? 1.0f : (1.0f - t) * 5.0f;
    // The size grows from 0.7 to 1.2 of restFont by t = 0.25 and then holds.
    text->fontSize =
        restFont * (0.7f + 0.5f * std::sin(std::numbers::pi_v<float> * std::fmin(t * 2.0f, 0.5f)));
}

}  // namespace clocklevels
