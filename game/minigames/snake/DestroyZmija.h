#pragma once
// On each deadly object (the four borders and every tail segment): the snake's head (tag
// "Zmija") meeting it is switched off and the restart panel shows.
#include "engine/core/Behaviour.h"

namespace snake {

class GameManagers;

class DestroyZmija : public eng::Component<DestroyZmija> {
  public:
    eng::GameObject* Restart = nullptr;  // the restart panel, hidden at start
    GameManagers* game = nullptr;        // told of the loss (may be none)

    static constexpr const char* kHeadTag = "Zmija";

    void Start() override;
    void OnTriggerEnter2D(const eng::Collision& collision) override;
};

// Marks the snake's own parts (head and segments); it has no behaviour.
class DestroyZmijaOwn : public eng::Component<DestroyZmijaOwn> {};

}  // namespace snake
