// The microphone options: stored settings with their range checks, and the options panel.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "game/talking/MicPrefsManager.h"
#include "game/talking/OptionsController.h"

namespace {

// Zero sensitivity doubles as the sign of a setting never saved, since the smallest value the next
// test sees accepted is 1. A zero threshold carries no such sign, because 0 can also be stored.
TEST(MicPrefs, EverySettingReadsZeroAtFirstStart) {
    eng::testing::Harness h;
    EXPECT_EQ(MicPrefsManager::GetMicrophone(), 0);
    EXPECT_EQ(MicPrefsManager::GetSensitivity(), 0.0f);
    EXPECT_EQ(MicPrefsManager::GetThreshold(), 0.0f);
}

// Both ends of each range are accepted: 1 and 500 for sensitivity, 0 and 1 for threshold. Each row
// first stores a good value, 7 or 0.25, so a refused one must leave that in place and log a
// message. For example 500.5 leaves 7, while 500 replaces it.
TEST(MicPrefs, OnlyValuesInTheirRangeAreStored) {
    struct Case {
        bool sensitivity;
        float value;
        bool stored;
    };
    const Case cases[] = {{true, 0.5f, false},   {true, 1.0f, true},   {true, 500.0f, true},
                          {true, 500.5f, false}, {false, 1.5f, false}, {false, 0.0f, true},
                          {false, 1.0f, true},   {false, -0.1f, false}};
    for (const Case& c : cases) {
        // A new harness for each row keeps the logs apart. The refused 0.5 of the first row would
        // otherwise make the accepted 1.0 of the second seem to have logged an error.
        eng::testing::Harness h;
        if (c.sensitivity) {
            MicPrefsManager::SetSensitivity(7.0f);
            MicPrefsManager::SetSensitivity(c.value);
            EXPECT_EQ(MicPrefsManager::GetSensitivity(), c.stored ? c.value : 7.0f) << c.value;
            EXPECT_EQ(h.log().Contains("Sensitivity out of range"), !c.stored) << c.value;
        } else {
            MicPrefsManager::SetThreshold(0.25f);
            MicPrefsManager::SetThreshold(c.value);
            EXPECT_EQ(MicPrefsManager::GetThreshold(), c.stored ? c.value : 0.25f) << c.value;
            EXPECT_EQ(h.log().Contains("Threshold out of range"), !c.stored) << c.value;
        }
    }
    eng::testing::Harness h;
    MicPrefsManager::SetMicrophone(3);  // any index is kept as it is
    EXPECT_EQ(MicPrefsManager::GetMicrophone(), 3);
}

struct Panel {
    eng::testing::Harness h;
    OptionsController* options;
    eng::Dropdown* dropdown;
    eng::Slider* sensitivity;
    eng::Slider* threshold;
    eng::GameObject* panel;

    Panel() {
        eng::Scene& s = h.scene();
        dropdown = &s.CreateObject("dropdown").AddComponent<eng::Dropdown>();
        dropdown->SetOptions({"Built-in", "Headset"});
        sensitivity = &s.CreateObject("sensitivity").AddComponent<eng::Slider>();
        sensitivity->SetMinValue(1.0f);
        sensitivity->SetMaxValue(500.0f);
        // The starting 200 differs from the stored 300 and the default 100 used below, so a slider
        // still at 200 shows that nothing has written to it.
        sensitivity->SetValueWithoutNotify(200.0f);
        threshold = &s.CreateObject("threshold").AddComponent<eng::Slider>();
        panel = &s.CreateObject("panel");
        panel->SetActive(false);
        options = &s.CreateObject("options").AddComponent<OptionsController>();
        options->microphone = dropdown;
        options->sensitivitySlider = sensitivity;
        options->thresholdSlider = threshold;
        options->settingsPanel = panel;
    }
};

TEST(OptionsPanel, ShowsTheStoredSettingsAndStoresThemOnSave) {
    Panel p;
    MicPrefsManager::SetMicrophone(1);
    MicPrefsManager::SetSensitivity(300.0f);
    MicPrefsManager::SetThreshold(0.4f);
    // The settings are stored before this first frame, because it is the frame in which the
    // controller copies them into the widgets.
    p.h.Frames(1);
    EXPECT_EQ(p.dropdown->value(), 1);
    EXPECT_EQ(p.sensitivity->value(), 300.0f);
    EXPECT_FLOAT_EQ(p.threshold->value(), 0.4f);

    p.options->OpenSettings();
    EXPECT_TRUE(p.panel->activeSelf());
    p.options->SetDefaults();  // shown only
    EXPECT_EQ(p.dropdown->value(), 0);
    EXPECT_EQ(p.sensitivity->value(), 100.0f);
    EXPECT_FLOAT_EQ(p.threshold->value(), 0.5f);
    // The stored 300 survives while the slider already shows 100: the defaults change the widgets
    // and reach the settings only through a save.
    EXPECT_EQ(MicPrefsManager::GetSensitivity(), 300.0f);

    p.options->TogglePanel();  // open: saves and closes
    EXPECT_FALSE(p.panel->activeSelf());
    EXPECT_FALSE(p.options->panelActive);
    // The save takes what the widgets show at that moment, here the defaults 0, 100 and 0.5 in
    // place of the earlier 1, 300 and 0.4.
    EXPECT_EQ(MicPrefsManager::GetMicrophone(), 0);
    EXPECT_EQ(MicPrefsManager::GetSensitivity(), 100.0f);
    EXPECT_FLOAT_EQ(MicPrefsManager::GetThreshold(), 0.5f);
    p.options->TogglePanel();  // closed: opens
    EXPECT_TRUE(p.panel->activeSelf());
}

// With nothing stored, sensitivity reads 0, which lies below the slider's minimum of 1, so it is
// not copied and the scene's 200 stays. The threshold is 0 either way.
TEST(OptionsPanel, ANeverSavedSensitivityLeavesTheSliderAtItsSceneValue) {
    Panel p;
    p.h.Frames(1);
    EXPECT_EQ(p.sensitivity->value(), 200.0f);
    EXPECT_EQ(p.threshold->value(), 0.0f);
}

}  // namespace
