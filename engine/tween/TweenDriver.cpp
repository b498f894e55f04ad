/*
 * Adds each punch offset to the value read by Begin, not to the current one, so steps do not add
 * up and offset 0 restores the start.
 */
#include "engine/tween/TweenDriver.h"

#include "engine/tween/Ease.h"

namespace eng {

PunchDriver::PunchDriver(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                         glm::vec3 punch, int vibrato, float elasticity)
    : get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(vibrato),
      elasticity_(elasticity) {}

void PunchDriver::Apply(float share) {
    set_(start_ + punch_ * PunchOffset(share, vibrato_, elasticity_));
}

}  // namespace eng
