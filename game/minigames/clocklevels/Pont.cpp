/*
 * Moves the launched point along _axis each frame and decides how the flight ends. Outside the
 * view it switches itself off and reports LoadGameOver; otherwise the first active clock it
 * touches goes to the control's Arrive. The edge is tested before the clocks, so a point that has
 * left the view can no longer arrive.
 */
#include "game/minigames/clocklevels/Pont.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/minigames/clocklevels/ClockControl.h"
#include "game/minigames/clocklevels/ClockRules.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelControl.h"
#include "game/minigames/clocklevels/SoundManager1.h"

namespace clocklevels {

void Pont::OnEnable() {
    if (soungMana && soungMana->gameData) soungMana->PlayAudio(soungMana->gameData->pointClip);
}

bool Pont::Touches(const ClockControl& clock) const {
    const glm::vec3 gap = clock.transform().GetPosition() - transform().GetPosition();
    const float reach = clock.TriggerRadius() + rules::kPointRadius;
    // Comparing squares saves the root; depth is ignored, and an exact touch counts.
    return gap.x * gap.x + gap.y * gap.y <= reach * reach;
}

void Pont::Update() {
    transform().localPosition += _axis * speed * static_cast<float>(time().deltaTime());
    const glm::vec3 at = transform().localPosition;
    const eng::Camera* camera = eng::Camera::Main(scene());
    // The edges are counted from the origin: a half-height of 5 on a 1600 by 800 screen gives a
    // half-width of 10.
    const float halfHeight = camera ? camera->orthographicSize : rules::kHalfHeight;
    const float halfWidth = halfHeight * static_cast<float>(eng::Screen::width()) /
                            static_cast<float>(eng::Screen::height());
    if (std::abs(at.x) > halfWidth || std::abs(at.y) > halfHeight) {
        gameObject().SetActive(false);
        if (control) control->LoadGameOver();
        return;
    }
    if (!control) return;
    // The clocks' round triggers: the first one touched (the clock just left is switched off).
    for (ClockControl* clock : control->ActiveClocks()) {
        if (clock == currenClock || !Touches(*clock)) continue;
        // Returning here allows one arrival a frame.
        control->Arrive(*clock);
        return;
    }
}

}  // namespace clocklevels
