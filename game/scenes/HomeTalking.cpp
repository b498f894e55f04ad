// The talking's scene content: the voice repeat "MikrofonPonavljac" with its playback source, the
// master sound switch "MIC", the level monitor with its bars beside the microphone icon, the
// microphone options panel, the recording permission and the microphone check.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/host/HostObjects.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeTouches.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MicrophoneAgain.h"
#include "game/talking/MicrophoneInput.h"
#include "game/talking/MikControl.h"
#include "game/talking/OptionsController.h"
#include "game/talking/PremisijeZaTalkinga.h"

namespace {

namespace pal = art::pal;
using home::UiBox;

// The pet's voice is the player's raised by a fifth: clearly higher, still clear words.
constexpr float kPetVoicePitch = 1.5f;
constexpr int kBars = 12;
constexpr float kMaxBarHeight = 56.0f;
// The monitor's source plays the live microphone into this group, which is silent.
constexpr const char* kMonitorGroup = "MicMonitor";

eng::GameObject& Need(eng::Scene& scene, const char* name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error(std::string("home scene: no object named \"") + name + "\"");
    return *o;
}

// An icon with a tick box: the tick shows `tickedIcon` over it.
eng::Toggle& IconToggle(eng::Scene& scene, eng::GameObject& icon, const char* tickedIcon) {
    eng::GameObject& tick = home::UiFill(scene, icon.name + "Off", &icon);
    home::AddImage(tick, art::IconPicturePtr(tickedIcon)).raycastTarget = false;
    auto& toggle = icon.AddComponent<eng::Toggle>();
    toggle.SetCheckmark(&tick);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                 glm::vec2 offset, glm::vec2 size, const std::string& text, float fontSize) {
    return home::AddText(UiBox(scene, name, parent, {0.5f, 1}, {0.5f, 1}, offset, size), text,
                         fontSize, pal::Ink);
}

eng::Slider& OptionSlider(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                          float y, float min, float max, float value) {
    eng::GameObject& o = UiBox(scene, name, parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {360, 36});
    home::AddImage(o, nullptr, pal::Sand);
    eng::GameObject& area = home::UiFill(scene, name + "FillArea", &o);
    eng::GameObject& fill = home::UiFill(scene, name + "Fill", &area);
    home::AddImage(fill, nullptr, pal::Teal).raycastTarget = false;
    eng::GameObject& handleArea = home::UiFill(scene, name + "HandleArea", &o);
    eng::GameObject& handle =
        UiBox(scene, name + "Handle", &handleArea, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {48, 48});
    home::AddImage(handle, art::IconPicturePtr("button"));
    auto& slider = o.AddComponent<eng::Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValueWithoutNotify(value);
    return slider;
}

eng::Button& TextButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        glm::vec2 offset, const std::string& text) {
    eng::GameObject& o = UiBox(scene, name, parent, {0.5f, 0}, {0.5f, 0}, offset, {180, 64});
    home::AddImage(o, nullptr, pal::Mint);
    home::AddText(home::UiFill(scene, name + "Text", &o), text, 26, pal::Ink).raycastTarget = false;
    return o.AddComponent<eng::Button>();
}

struct OptionsParts {
    eng::GameObject* panel;
    eng::Dropdown* dropdown;
    eng::Slider* sensitivity;
    eng::Slider* threshold;
    eng::Image* checkIcon;
    eng::Button* check;
};

// The microphone options: device, sensitivity of the bars, threshold of the pitch estimate,
// the microphone check, defaults and save.
OptionsParts OptionsPanel(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& panel =
        UiBox(scene, "MicOptionsPanel", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {470, 640});
    // The card fills the panel (it is a stretchable frame, not a picture to keep in proportion).
    home::AddImage(panel, home::backdrop::PanelCard()).preserveAspect = false;
    Label(scene, "MicOptionsTitle", &panel, {0, -30}, {420, 50}, "Microphone", 32);

    eng::GameObject& box =
        UiBox(scene, "MicDropdown", &panel, {0.5f, 1}, {0.5f, 1}, {0, -84}, {400, 64});
    home::AddImage(box, nullptr, pal::Cream);
    eng::Text& caption =
        home::AddText(home::UiFill(scene, "MicDropdownLabel", &box), "", 24, pal::Ink);
    caption.raycastTarget = false;
    auto& dropdown = box.AddComponent<eng::Dropdown>();
    dropdown.itemHeight = 56.0f;
    dropdown.SetCaptionText(&caption.gameObject());

    Label(scene, "SensitivityLabel", &panel, {0, -166}, {400, 36}, "Bars", 24);
    eng::Slider& sensitivity =
        OptionSlider(scene, "SensitivitySlider", &panel, -206, 1.0f, 500.0f, 200.0f);
    Label(scene, "ThresholdLabel", &panel, {0, -262}, {400, 36}, "Pitch threshold", 24);
    eng::Slider& threshold = OptionSlider(scene, "ThresholdSlider", &panel, -302, 0.0f, 1.0f, 0.0f);

    eng::Button& check = TextButton(scene, "MicCheck", &panel, {-50, 230}, "Check");
    eng::GameObject& icon =
        UiBox(scene, "MicCheckIcon", &panel, {0.5f, 0}, {0.5f, 0}, {110, 230}, {64, 64});
    eng::Image& checkIcon = home::AddImage(icon, art::IconPicturePtr("microphone"));
    checkIcon.raycastTarget = false;

    TextButton(scene, "MicDefaults", &panel, {-105, 40}, "Defaults");
    TextButton(scene, "MicSave", &panel, {105, 40}, "Save");
    panel.SetActive(false);
    return {&panel, &dropdown, &sensitivity, &threshold, &checkIcon, &check};
}

// The level bars, left of the microphone icon; they hide with it.
std::vector<eng::ObjectRef> Bars(eng::Scene& scene, eng::GameObject& micIcon) {
    // A soft plate behind the bars, so they read as a level meter over whatever is behind.
    eng::GameObject& strip = UiBox(scene, "MicBars", &micIcon, {0, 0}, {1, 0}, {-4, 2},
                                   {kBars * 7.0f + 6.0f, kMaxBarHeight + 6.0f});
    home::AddImage(strip, nullptr, pal::Cream.WithAlpha(0.8f)).raycastTarget = false;
    std::vector<eng::ObjectRef> bars;
    for (int k = 0; k < kBars; ++k) {
        eng::GameObject& bar = UiBox(scene, "MicBar" + std::to_string(k), &strip, {0, 0}, {0.5f, 0},
                                     {6.5f + 7.0f * static_cast<float>(k), 3}, {5, 1});
        home::AddImage(bar, nullptr, pal::Teal).raycastTarget = false;
        bars.emplace_back(&bar);
    }
    return bars;
}

eng::AudioMixerGroup* MonitorGroup(eng::Scene& scene) {
    auto* mixer = scene.engine().GetSubsystem<eng::AudioMixer>();
    if (!mixer) return nullptr;
    auto found = mixer->FindMatchingGroups(std::string("Master/") + kMonitorGroup);
    eng::AudioMixerGroup& group = found.empty() ? mixer->AddGroup(kMonitorGroup) : *found.front();
    group.volumeDb = eng::kSilentDecibels;
    return &group;
}

}  // namespace

void BuildHomeTalking(eng::Scene& scene) {
    eng::GameObject& canvas = Need(scene, "HudCanvas");
    eng::GameObject& micIcon = Need(scene, "MicObject");
    eng::GameObject& soundIcon = Need(scene, "Volume");

    // The voice repeat and the pet's voice.
    eng::GameObject& repeat = scene.CreateObject("MikrofonPonavljac");
    MikControl& mik = repeat.AddComponent<MikControl>();
    mik.aud = &repeat.AddComponent<eng::AudioSource>();
    mik.aud->pitchShift = kPetVoicePitch;
    mik.Mikrofon = &IconToggle(scene, micIcon, "microphone-off");
    mik.Mikrofon->onValueChanged.AddOperation(&repeat, "ToogleSound");

    // The master sound switch.
    eng::GameObject& micC = scene.CreateObject("MIC");
    micC.AddComponent<eng::AudioSource>();
    MicControlC& sound = micC.AddComponent<MicControlC>();
    sound.mixer = scene.engine().GetSubsystem<eng::AudioMixer>();
    sound.isSoundOn = &IconToggle(scene, soundIcon, "sound-off");
    sound.isSoundOn->onValueChanged.AddOperation(&micC, "ToogleSound");

    // The options panel, opened from a small button on the microphone icon.
    OptionsParts parts = OptionsPanel(scene, canvas);
    eng::Button& open =
        home::IconButton(scene, "MicOptionsButton", &micIcon, art::IconPicturePtr("settings"),
                         {0, 0}, {10, 10}, {34, 34});
    eng::GameObject& optionsObject = scene.CreateObject("MicOptions");
    OptionsController& options = optionsObject.AddComponent<OptionsController>();
    options.microphone = parts.dropdown;
    options.sensitivitySlider = parts.sensitivity;
    options.thresholdSlider = parts.threshold;
    options.settingsPanel = parts.panel;
    options.openButton = &open.gameObject();
    open.onClick.AddOperation(&optionsObject, "OpenSettings");
    Need(scene, "MicDefaults")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&optionsObject, "SetDefaults");
    Need(scene, "MicSave")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&optionsObject, "SaveAndExit");

    // The level monitor: it plays the live microphone into a silent group and draws the bars.
    eng::GameObject& monitor = scene.CreateObject("MicrophoneInput");
    auto& monitorSource = monitor.AddComponent<eng::AudioSource>();
    monitorSource.outputAudioMixerGroup = MonitorGroup(scene);
    MicrophoneInput& input = monitor.AddComponent<MicrophoneInput>();
    input.audioSource = &monitorSource;
    input.micDropdown = parts.dropdown;
    input.thresholdSlider = parts.threshold;
    AudioVisualizer& bars = monitor.AddComponent<AudioVisualizer>();
    bars.audioSpectrumObjects = Bars(scene, micIcon);
    bars.sensitivitySlider = parts.sensitivity;
    bars.maxBarHeight = kMaxBarHeight;

    // The recording permission governs the microphone controls.
    eng::GameObject& permission = scene.CreateObject(HostObjects::Permission);
    permission.AddComponent<PremisijeZaTalkinga>().microphoneObjects = {eng::ObjectRef(&micIcon)};

    // The microphone check shows its answer in the options panel.
    eng::GameObject& checkObject = scene.CreateObject(HostObjects::MicrophoneCheck);
    MicrophoneAgain& check = checkObject.AddComponent<MicrophoneAgain>();
    check.Radi = eng::Sprite::FromPicture(art::IconPicturePtr("microphone"));
    check.NeRadi = eng::Sprite::FromPicture(art::IconPicturePtr("microphone-off"));
    check.miccon = parts.checkIcon;
    parts.check->onClick.AddOperation(&checkObject, "MicControl");
}
