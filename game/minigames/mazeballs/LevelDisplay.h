#pragma once
// The level and the seconds of the game on the display while playing ("Level 2 · 14 s"), and a
// big "Level N!" across the middle of the screen for a moment each time the level rises.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
}

namespace mazeballs {

class LevelDisplay : public eng::Component<LevelDisplay> {
  public:
    eng::ObjectRef game;  // the object of the GameController1
    eng::Text* levelText = nullptr;
    eng::Text* banner = nullptr;
    float bannerSeconds = 1.2f;

    void Start() override;
    void Update() override;

  private:
    void ShowLevel();
    std::int32_t shown_ = 0;
    float bannerLeft_ = 0.0f;
};

}  // namespace mazeballs
