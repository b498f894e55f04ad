#pragma once
// The level-up panel of the home scene: its objects, built in code, and the component on its
// canvas that closes it. The level manager fills and shows it; the panel's OK button closes it.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace eng

class LevelManager;

// What BuildLevelUpPanel made, by the level manager field each part fills.
struct LevelUpPanelParts {
    eng::GameObject* levelUpCanvas = nullptr;  // hidden until a level-up shows it
    eng::Text* levelUpLevel = nullptr;
    eng::Text* levelUpCoins = nullptr;
    eng::GameObject* ItemsGroupe = nullptr;  // a column of rows
    eng::GameObject* UIItem = nullptr;       // the hidden row template: "Image" and "Text"
    eng::AudioSource* LevelUpAudio = nullptr;
    eng::Button* okButton = nullptr;    // closes the panel
    eng::Button* levelBadge = nullptr;  // the level number; a tap makes the pet dance again
};

// Builds the panel as a canvas of its own, drawn over the HUD, hidden.
LevelUpPanelParts BuildLevelUpPanel(eng::Scene& scene);

// Points the manager's panel fields at the parts and gives it its pictures and fanfare.
void WireLevelUpPanel(LevelManager& manager, const LevelUpPanelParts& parts);

// On the panel's canvas. "Close" (the OK button) removes the rows, shows the banner again, runs
// the closing celebration and hides the panel; "Dance" (the level badge) makes the pet dance
// again in the living room.
class LevelUpPanel : public eng::Component<LevelUpPanel> {
  public:
    LevelUpPanel();
    void Close();
    void Dance();
};
