/*
 * Holds the scene loads that leave or restart a mini-game, and a component that turns the back key
 * into the home load when its rule matches the key's state this frame.
 */
#include "game/minigames/kit/MiniGameExits.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {
constexpr int kStartScene = 0;
constexpr int kHomeScene = 1;
}  // namespace

namespace minigame {

void LoadHome(eng::Engine& engine) {
    engine.scenes().LoadScene(kHomeScene);
}

void LoadStart(eng::Engine& engine) {
    // Asking for the start scene first keeps the call valid in a build without one.
    engine.scenes().LoadScene(engine.scenes().Has(kStartScene) ? kStartScene : kHomeScene);
}

void Restart(eng::Engine& engine) {
    engine.scenes().ReloadActive();
}

}  // namespace minigame

void MiniGameBackKey::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (!input) return;
    using minigame::BackRule;
    // With BackRule::None no term matches, so the key does nothing here.
    const bool leave = (rule == BackRule::HeldGoesHome && input->GetBackKey()) ||
                       (rule == BackRule::PressedGoesHome && input->GetBackKeyDown()) ||
                       (rule == BackRule::ReleasedGoesHome && input->GetBackKeyUp());
    if (leave) minigame::LoadHome(engine());
}
