#pragma once
// A cloud of the archery sky: it drifts along by `speed` each frame and comes back in from the
// far left once it passes x = 12.
#include "engine/core/Behaviour.h"

namespace archery {

class cloudMove : public eng::Component<cloudMove> {
  public:
    static constexpr float kWrapX = 12.0f;
    float speed = 0.01f;  // world units per frame

    void Update() override;
};

}  // namespace archery
