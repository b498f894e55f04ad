#pragma once
// The level on the display while playing, and a big "Level N!" across the middle of the
// screen for a moment each time it rises.
#include <cstdint>

#include "engine/core/Behaviour.h"

namespace eng {
class Text;
}

namespace mazeballs {

class LevelDisplay : public eng::Component<LevelDisplay> {
  public:
    eng::Text* levelText = nullptr;
    eng::Text* banner = nullptr;
    float bannerSeconds = 1.2f;

    void Start() override;
    void Update() override;

  private:
    std::int32_t shown_ = 0;
    float bannerLeft_ = 0.0f;
};

}  // namespace mazeballs
