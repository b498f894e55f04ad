#pragma once
// The microphone options panel: the device dropdown, the sensitivity and threshold sliders,
// defaults, and save-and-exit (stored through MicPrefsManager's range checks).
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace eng {
class Dropdown;
class Slider;
}  // namespace eng

class OptionsController : public eng::Component<OptionsController> {
  public:
    static constexpr float kDefaultSensitivity = 100.0f;
    static constexpr float kDefaultThreshold = 0.5f;

    // Scene values.
    eng::Dropdown* microphone = nullptr;
    eng::Slider* sensitivitySlider = nullptr;
    eng::Slider* thresholdSlider = nullptr;
    eng::ObjectRef settingsPanel;
    eng::ObjectRef openButton;
    bool panelActive = false;

    OptionsController();
    void Start() override;

    // Shows the defaults (nothing is stored until saved).
    void SetDefaults();
    // Stores the three settings, then closes the panel (or opens it when it was closed).
    void SaveAndExit();
    void OpenSettings();
    void TogglePanel();

  private:
    void ShowPanel();
};
