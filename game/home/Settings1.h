#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

// The settings popup of the home scene.
class Settings1 : public eng::Component<Settings1> {
  public:
    Settings1() { Expose("QuitSettings", &Settings1::QuitSettings); }

    // The settings popup.
    eng::ObjectRef SetPopUp;

    void Start() override {
        if (SetPopUp) SetPopUp->SetActive(false);
    }
    // Closes the settings popup.
    void QuitSettings() {
        if (SetPopUp) SetPopUp->SetActive(false);
    }
};
