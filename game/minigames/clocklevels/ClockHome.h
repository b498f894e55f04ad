#pragma once
// The level list's decorative clock: its hand turns steadily.
#include "engine/core/Behaviour.h"

namespace clocklevels {

class ClockHome : public eng::Component<ClockHome> {
  public:
    float speed = 120.0f;  // degrees per second

    void Update() override;

  private:
    float angle_ = 0.0f;  // turns clockwise, as a clock's hand
};

}  // namespace clocklevels
