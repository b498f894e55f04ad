#pragma once
// The gift icon of the home scene and its panel: a tap on the icon (shown while a rewarded video
// is ready) opens the panel, which offers the video for 100 coins or lets the player say no.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Gift : public eng::Component<Gift> {
  public:
    // The gift panel.
    eng::ObjectRef Gift1;

    Gift();
    void Start() override;

    // The player pressed the gift icon: the panel opens, unless another panel is up.
    void Press();
    // The panel's buttons: watch the video, or close the panel without it.
    void ShowVideo1();
    void NoPress();
    bool panelShown() const { return Gift1 && Gift1->activeSelf(); }

  private:
    // Both buttons close the panel the same way; the video button also starts the video.
    void ClosePanel(bool withVideo);
};
