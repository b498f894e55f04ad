#pragma once
// Tap and jump's display: the main menu, the short tutorial, the score and coins while playing
// and the score board with the best score. Its coin counter is what the coin relay pays; it is
// carried across the scene's reloads under "CircleCoins".
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/minigames/tapjump/GameEvent.h"

namespace eng {
class Text;
}

namespace tapjump {

class UIController : public eng::Component<UIController> {
  public:
    eng::Text* scoreTextMesh = nullptr;
    eng::Text* finalScoreTextMesh = nullptr;
    eng::Text* BestScoreTextMesh = nullptr;
    eng::Text* CoinsMenu = nullptr;
    std::int32_t inGameScore = 0;
    eng::ObjectRef ScoreBoard;
    eng::ObjectRef MainMenuContainer;
    eng::ObjectRef Tutorial;
    eng::ObjectRef hudmenu;
    bool readyToPlay = false;
    float tutorialSeconds = 3.0f;

    // The next load of the scene starts playing at once ("Restart").
    static inline bool isRestartPressed = false;
    // The coins of this visit, relayed to the home scene.
    static inline std::int32_t CoinsNumber = 0;

    UIController();
    void OnEnable() override;
    void OnDisable() override;

    // Every menu button calls this with its own name: "Play", "Home", "Restart", "Quit" (any
    // other name only clicks).
    void OnButtonClicks(const std::string& incomingName);

    void OnScoreIncrease();
    void OnPlayerDead();

    // The stored best score ("BestScore", 0 when none).
    static std::int32_t Best();

  private:
    eng::Sequence HideTutorial();
    void ShowCoins();
    GameEvent::Token scoreToken_ = 0;
    GameEvent::Token deadToken_ = 0;
};

}  // namespace tapjump
