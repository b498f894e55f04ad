/*
 * Swings a pair of bars towards and away from each other along a sine of the level time, until the
 * ball has passed. The group's trigger starts a delayed stop, and the bars keep swinging through
 * the delay.
 */
#include "game/minigames/tapjump/barController.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace tapjump {

ENG_STATIC_RESET(TapJumpBars) {
    barController::seed = 18;
}

void barController::OnEnable() {
    if (leftBar) Left_originalXPosition = leftBar->transform.localPosition.x;
    if (rightBar) Right_originalXPosition = rightBar->transform.localPosition.x;
    eng::SeededRandom random(seed++);
    // An integer from -5 to 4 above 3: one group in ten.
    const int draw = -5 + static_cast<int>(random.Next01() * 10.0f);
    // Only a draw of 4 passes, from a random value of 0.9 or more; other groups keep their speed.
    if (draw > 3) speed = random.Range(3.0f, 5.0f);
}

float barController::Swing() const {
    const double t = time().timeSinceLevelLoad();
    // The divider bounds the swing: 1 / 1.25 gives 0.8 at most.
    return static_cast<float>(std::sin(t * speed)) / distanceDivider;
}

void barController::Update() {
    const float w = Swing();
    if (leftBar) {
        glm::vec3& p = leftBar->transform.localPosition;
        // The bars take opposite signs, so the gap changes by twice the swing: 1.6 at rest, 0 at w
        // = 0.8 and 3.2 at w = -0.8.
        p = {Left_originalXPosition + w, p.y, 0.0f};
    }
    if (rightBar) {
        glm::vec3& p = rightBar->transform.localPosition;
        p = {Right_originalXPosition - w, p.y, 0.0f};
    }
}

void barController::OnTriggerEnter2D(const eng::Collision& collision) {
    // A ball that falls back through the trigger does not start a second countdown.
    if (stopping_ || !collision.other) return;
    if (collision.other->name.find("Player") == std::string::npos) return;
    stopping_ = true;
    StartSequence(StopLater());
}

eng::Sequence barController::StopLater() {
    co_await eng::WaitSeconds(3.0);
    // Only the per-frame movement stops; the trigger and the bars stay.
    SetEnabled(false);
}

}  // namespace tapjump
