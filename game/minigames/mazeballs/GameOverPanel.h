#pragma once
// The game-over panel's texts: how long the game lasted and the level reached, and the record
// (the longest game, "MazeBallsBest"), brought up to date when the panel shows.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Text;
}

namespace mazeballs {

class GameOverPanel : public eng::Component<GameOverPanel> {
  public:
    eng::ObjectRef game;  // the object of the GameController1
    eng::Text* resultLine = nullptr;
    eng::Text* recordLine = nullptr;

    void OnEnable() override;

    static std::int32_t Best();
    // Whole seconds of the last game shown.
    std::int32_t seconds() const { return seconds_; }

  private:
    std::int32_t seconds_ = 0;
};

}  // namespace mazeballs
