/*
 * Carries the three microphone settings between the stored preferences and the panel's controls,
 * and shows or hides the panel. Start loads the controls, SetDefaults changes only the controls,
 * and SaveAndExit is the one method here that stores them. A control that is not set is skipped,
 * and its stored value stays as it was.
 */
#include "game/talking/OptionsController.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/talking/MicPrefsManager.h"

OptionsController::OptionsController() {
    Expose("SaveAndExit", &OptionsController::SaveAndExit);
    Expose("SetDefaults", &OptionsController::SetDefaults);
    Expose("OpenSettings", &OptionsController::OpenSettings);
    Expose("TogglePanel", &OptionsController::TogglePanel);
}

void OptionsController::Start() {
    if (microphone) microphone->SetValue(MicPrefsManager::GetMicrophone());
    // A sensitivity never saved (0, outside its range) leaves the slider at its scene value, so
    // the bars keep their default height on a first run.
    const float sensitivity = MicPrefsManager::GetSensitivity();
    if (sensitivitySlider && sensitivity >= MicPrefsManager::kMinSensitivity)
        sensitivitySlider->SetValue(sensitivity);
    if (thresholdSlider) thresholdSlider->SetValue(MicPrefsManager::GetThreshold());
}

void OptionsController::SetDefaults() {
    if (microphone) microphone->SetValue(0);
    if (sensitivitySlider) sensitivitySlider->SetValue(kDefaultSensitivity);
    if (thresholdSlider) thresholdSlider->SetValue(kDefaultThreshold);
}

void OptionsController::SaveAndExit() {
    if (microphone) MicPrefsManager::SetMicrophone(microphone->value());
    if (sensitivitySlider) MicPrefsManager::SetSensitivity(sensitivitySlider->value());
    if (thresholdSlider) MicPrefsManager::SetThreshold(thresholdSlider->value());
    panelActive = !panelActive;
    ShowPanel();
}

// Flips the panel, so calling it on an open panel closes it without storing anything.
void OptionsController::OpenSettings() {
    panelActive = !panelActive;
    ShowPanel();
}

void OptionsController::TogglePanel() {
    // Closing by the toggle goes through SaveAndExit, so the changes are kept.
    if (panelActive)
        SaveAndExit();
    else
        OpenSettings();
}

// Only passes `panelActive` on, so callers change the flag first.
void OptionsController::ShowPanel() {
    if (settingsPanel) settingsPanel->SetActive(panelActive);
}
