#pragma once
// The ways out of a mini-game: home (scene 1) or the start scene (scene 0, which goes on home;
// straight home while the game has no start scene), and the back key rule of each game.
#include "engine/core/Behaviour.h"

namespace eng {
class Engine;
}

namespace minigame {

// Loads the home scene (at the end of this frame).
void LoadHome(eng::Engine& engine);
// Loads the start scene, or the home scene when there is none.
void LoadStart(eng::Engine& engine);
// Reloads the running scene (a game's restart).
void Restart(eng::Engine& engine);

// What the back key does in a mini-game scene.
enum class BackRule {
    None,             // nothing
    HeldGoesHome,     // every frame it is held: home at once
    PressedGoesHome,  // the frame it goes down: home
    ReleasedGoesHome  // the frame it comes up: home
};

}  // namespace minigame

// The back key of a mini-game scene, by its rule. Games whose back key does more (a menu, a
// pause panel) handle it themselves and use BackRule::None here.
class MiniGameBackKey : public eng::Component<MiniGameBackKey> {
  public:
    minigame::BackRule rule = minigame::BackRule::None;

    void Update() override;
};
