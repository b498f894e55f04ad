#pragma once
// The colour circle's display: the start panel, the count text and the end panel.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"

namespace eng {
class Animator;
class Text;
}  // namespace eng

namespace colourcircle {

class MainMenu : public eng::Component<MainMenu> {
  public:
    eng::Text* countDownTxt = nullptr;
    eng::ObjectRef UI;        // the start panel
    eng::ObjectRef GameOver;  // the end panel
    eng::Animator* countDownAnim = nullptr;
    // Scene values of the end panel (not in the record's logic): its title and lines.
    eng::Text* resultTitle = nullptr;
    eng::Text* resultLine = nullptr;

    static inline MainMenu* instance = nullptr;

    MainMenu();
    void Awake() override;
    void OnDestroy() override;

    // Buttons.
    void Play();
    void Restart();    // reloads the scene
    void CloseGame();  // home

    // The count text shows the count in the wanted colour and pulses.
    void CorrectPick(eng::Color color);
    void ShowGameOver();
};

}  // namespace colourcircle
