#pragma once
// On each oncoming car or coin: it comes down its lane toward y = -3 at the traffic speed.
#include "engine/core/Behaviour.h"

namespace cardodge {

class Kretnja : public eng::Component<Kretnja> {
  public:
    static constexpr float kEndY = -3.0f;
    void Update() override;
};

}  // namespace cardodge
