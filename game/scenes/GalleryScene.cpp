/*
 * Builds a scene in code: a camera, a few world objects and a canvas with one column of widgets.
 * Small helpers create sized interface objects and stretched labels, and one builder per compound
 * widget assembles its parts and then hands them to the controlling component. The world must be
 * built before the interface, because the click button looks up the audio object by name while it
 * is being wired.
 */
#include "game/scenes/GalleryScene.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/art/FoodArt.h"
#include "game/art/FurnitureArt.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/PetBuilder.h"
#include "game/art/Sounds.h"

namespace {

// Plays a named clip of the art kit as a one-shot on the source beside it ("Play" with the
// clip's name), so buttons can wire to it by name.
class GallerySoundPlayer : public eng::Component<GallerySoundPlayer> {
  public:
    // Registers the method under the name that the button's operation uses; the two strings must
    // stay the same.
    void Awake() override { Expose("Play", &GallerySoundPlayer::Play); }
    void Play(const std::string& clip) {
        eng::LogInfo("gallery: playing \"" + clip + "\"");
        // The source is looked up at each call, so an object without one still logs the clip's
        // name but plays nothing.
        if (auto* source = gameObject().GetComponent<eng::AudioSource>())
            source->PlayOneShot(art::SoundClip(clip));
    }
};

// For interface images, which take a sprite; the particle emitter below takes the picture itself.
eng::SpritePtr Icon(const std::string& name) {
    return eng::Sprite::FromPicture(art::IconPicturePtr(name));
}

// Relies on CreateUiObject having attached a UiRect, which is used at once without a check.
eng::GameObject& Widget(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        glm::vec2 size) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    o.GetComponent<eng::UiRect>()->SetSize(size);
    return o;
}

// The label fills its parent, so the parent's size decides the text's area. Where text needs a
// smaller area, as in the toggle, a sized object is put between.
eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                 const std::string& text, float fontSize) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    o.GetComponent<eng::UiRect>()->StretchToParent();
    auto& t = o.AddComponent<eng::Text>(text);
    t.fontSize = fontSize;
    t.color = art::pal::Ink;
    return t;
}

void BuildCamera(eng::Scene& scene) {
    eng::GameObject& o = scene.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform.localPosition = {0, 0, -10};
    auto& camera = o.AddComponent<eng::Camera>();
    camera.orthographic = true;
    // Half the visible height: the view spans 10 units, from -5 to 5, so the pet and the lamp at
    // -4.8 stand just above the bottom edge.
    camera.orthographicSize = 5.0f;
    camera.backgroundColor = art::pal::Paper;
}

void BuildWorld(eng::Scene& scene) {
    eng::GameObject& stage = scene.CreateObject("PetStage");
    stage.transform.localPosition = {-1.1f, -4.8f, 0};
    eng::GameObject& rug = scene.CreateObject("Rug", &stage);
    // The camera sits at z = -10, so a larger z is farther away: the rug lies behind the pet,
    // while the burst at -0.5 is in front.
    rug.transform.localPosition = {0, 0.02f, 0.3f};
    rug.AddComponent<eng::PictureRenderer>(art::FurniturePicturePtr("living-room", "carpet", 2),
                                           glm::vec2(2.6f, 1.0f));
    art::BuildPet(scene, &stage);

    eng::GameObject& lamp = scene.CreateObject("Lamp");
    lamp.transform.localPosition = {1.7f, -4.8f, 0.2f};
    auto& lampPicture = lamp.AddComponent<eng::PictureRenderer>(
        art::FurniturePicturePtr("bed-room", "lamp", 1), glm::vec2(0.9f, 1.65f));
    // Pivot at the bottom centre, so the object's position is the point where the lamp stands and
    // its height grows upwards.
    lampPicture.pivot = {0.5f, 0.0f};

    eng::GameObject& title = scene.CreateObject("GalleryTitle");
    title.transform.localPosition = {0, -0.75f, 0};
    auto& text = title.AddComponent<eng::TextMesh>();
    text.text = "The art kit";
    text.characterSize = 0.4f;
    text.color = art::pal::Ink;

    eng::GameObject& line = scene.CreateObject("GalleryLine");
    auto& wave = line.AddComponent<eng::LineRenderer>();
    std::vector<glm::vec3> points;
    // The bound is inclusive: 25 points make 24 segments from x = -2.6 to 2.6. The middle one, i =
    // 12, gives x = 0 and y = -1.45, the line's centre height.
    for (int i = 0; i <= 24; ++i) {
        const float x = -2.6f + 5.2f * static_cast<float>(i) / 24.0f;
        points.push_back({x, -1.45f + 0.15f * std::sin(x * 3.0f), 0});
    }
    wave.SetPositions(std::move(points));
    wave.startWidth = wave.endWidth = 0.08f;
    wave.startColor = art::pal::Teal;
    wave.endColor = art::pal::Lilac;

    eng::GameObject& burst = scene.CreateObject("GalleryBurst");
    burst.transform.localPosition = {1.4f, -2.7f, -0.5f};
    auto& fx = burst.AddComponent<eng::ParticleEmitter>();
    fx.duration = 1.5f;
    fx.looping = true;
    // No steady stream: the particles come from the burst of 24 at time 0, repeated with each 1.5
    // s loop. The longest lifetime is 1.2 s, so one burst is gone before the next begins.
    fx.rateOverTime = 0.0f;
    fx.bursts = {{0.0f, 24}};
    fx.startLifetime = {0.8f, 1.2f};
    fx.startSpeed = {1.5f, 3.0f};
    fx.startSize = {0.15f, 0.3f};
    fx.shape = eng::ParticleShape::Sphere;
    fx.radius = 0.1f;
    fx.gravityModifier = 0.3f;
    fx.colorOverLifetime = true;
    fx.startColor = art::pal::Yellow;
    // Ends at zero alpha, so the stars fade out instead of vanishing at full strength.
    fx.endColor = art::pal::Orange.WithAlpha(0.0f);
    fx.particlePicture = art::IconPicturePtr("level-star");
    // A fixed seed makes the burst's random choices repeatable from run to run.
    fx.SetRandomSeed(7);

    // The source and the player share one object because the player looks for its source beside
    // itself.
    eng::GameObject& audio = scene.CreateObject("GalleryAudio");
    audio.AddComponent<eng::AudioSource>();
    audio.AddComponent<GallerySoundPlayer>();
}

// The fill and the handle each live in an area stretched over the track, so both are laid out
// against the track's full size. They are handed to the slider before its value is set, so that
// 0.6 has parts to move.
void BuildSlider(eng::Scene& scene, eng::GameObject* column) {
    eng::GameObject& o = Widget(scene, "GallerySlider", column, {800, 60});
    o.AddComponent<eng::Image>().color = art::pal::Sand;
    // The zero size is only a placeholder; stretching takes the size from the parent.
    eng::GameObject& fillArea = Widget(scene, "Fill Area", &o, {0, 0});
    fillArea.GetComponent<eng::UiRect>()->StretchToParent();
    eng::GameObject& fill = Widget(scene, "Fill", &fillArea, {0, 0});
    fill.GetComponent<eng::UiRect>()->StretchToParent();  // the slider sets its width
    fill.AddComponent<eng::Image>().color = art::pal::Orange;
    eng::GameObject& handleArea = Widget(scene, "Handle Slide Area", &o, {0, 0});
    handleArea.GetComponent<eng::UiRect>()->StretchToParent();
    eng::GameObject& handle = Widget(scene, "Handle", &handleArea, {80, 80});
    handle.AddComponent<eng::Image>(Icon("coin"));
    auto& slider = o.AddComponent<eng::Slider>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.SetValue(0.6f);
}

void BuildToggle(eng::Scene& scene, eng::GameObject* column) {
    eng::GameObject& o = Widget(scene, "GalleryToggle", column, {420, 90});
    o.AddComponent<eng::Image>().color = art::pal::Cream;
    eng::GameObject& box = Widget(scene, "Background", &o, {80, 80});
    auto* boxRect = box.GetComponent<eng::UiRect>();
    // Anchor and pivot are both at the middle of the left edge, so the box starts 6 units in from
    // the left and stays centred in height.
    boxRect->anchorMin = boxRect->anchorMax = {0.0f, 0.5f};
    boxRect->pivot = {0.0f, 0.5f};
    boxRect->SetAnchoredPosition({6, 0});
    box.AddComponent<eng::Image>().color = art::pal::White;
    eng::GameObject& check = Widget(scene, "Checkmark", &box, {80, 80});
    check.AddComponent<eng::Image>(Icon("check"));
    eng::GameObject& label = Widget(scene, "LabelArea", &o, {300, 80});
    // Counted from a centred anchor, the 300-wide area moved by 50 spans 110 to 410 of the 420
    // units, clear of the box, which ends at 86.
    label.GetComponent<eng::UiRect>()->SetAnchoredPosition({50, 0});
    Label(scene, "Label", &label, "Toggle", 44);
    auto& toggle = o.AddComponent<eng::Toggle>();
    toggle.SetCheckmark(&check);
    // Sets the starting state without calling change listeners, as no user has toggled anything.
    toggle.SetIsOnWithoutNotify(true);
}

void BuildDropdown(eng::Scene& scene, eng::GameObject* column) {
    eng::GameObject& o = Widget(scene, "GalleryDropdown", column, {600, 90});
    o.AddComponent<eng::Image>().color = art::pal::Cream;
    // Left empty because the dropdown writes the chosen option here. The refresh comes last, when
    // both the options and the caption are known.
    eng::Text& caption = Label(scene, "Label", &o, "", 44);
    auto& dropdown = o.AddComponent<eng::Dropdown>();
    dropdown.SetOptions({"Living room", "Kitchen", "Bathroom", "Bedroom", "Supermarket"});
    dropdown.SetCaptionText(&caption.gameObject());
    dropdown.RefreshShownValue();
}

void BuildScrollView(eng::Scene& scene, eng::GameObject* column) {
    eng::GameObject& view = Widget(scene, "GalleryScroll", column, {960, 200});
    view.AddComponent<eng::Image>().color = art::pal::Sand;
    view.AddComponent<eng::RectMask>();
    // Ten foods of 170, nine gaps of 10 and 20 of padding need 1810 units, so they fit the 1900 of
    // the content. That is wider than the 960 of the view, which leaves something to scroll.
    // Adding a food means widening this.
    eng::GameObject& content = Widget(scene, "Content", &view, {1900, 180});
    auto* rect = content.GetComponent<eng::UiRect>();
    // Anchored to the left edge so that the row begins with its first food in view; a centred
    // content would start in the middle.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
    rect->pivot = {0.0f, 0.5f};
    auto& row = content.AddComponent<eng::HorizontalLayoutGroup>();
    row.spacing = 10;
    row.padding = {10, 10, 10, 10};
    row.childAlignment = eng::TextAnchor::MiddleLeft;
    const char* foods[] = {"food-fruits-1-Apple",          "food-fruits-2-Banana",
                           "food-fast-food-4-Pizza-Slice", "food-desserts-4-Ice-Cream",
                           "food-drinks-1-Coffee",         "food-fast-food-1-Hamburger",
                           "food-potions-1-Energy-Potion", "food-potions-4-Sleep-Potion",
                           "food-vegetables-1-Carrot",     "food-meals-6-Sushi"};
    // Each id serves both as the object's name and as the key of its picture.
    for (const char* id : foods) {
        eng::GameObject& item = Widget(scene, id, &content, {170, 170});
        item.AddComponent<eng::Image>(eng::Sprite::FromPicture(art::FoodPicturePtr(id)));
    }
    auto& scroll = view.AddComponent<eng::ScrollRect>();
    scroll.vertical = false;
    scroll.SetContent(&content);
}

void BuildInterface(eng::Scene& scene) {
    eng::GameObject& canvas = eng::CreateCanvas(scene, "GalleryCanvas");
    // The seven rows below take 750 units in height, the six gaps 108 and the padding 40: 898 of
    // the 940 here. Another row needs a taller column unless it is at most 24 high, since it also
    // adds a gap of 18.
    eng::GameObject& column = Widget(scene, "WidgetColumn", &canvas, {1020, 940});
    auto* rect = column.GetComponent<eng::UiRect>();
    rect->anchorMin = rect->anchorMax = {0.5f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->SetAnchoredPosition({0, -20});
    column.AddComponent<eng::Image>().color = art::pal::Cream.WithAlpha(0.9f);
    auto& layout = column.AddComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 18;
    layout.padding = {20, 20, 20, 20};
    layout.childAlignment = eng::TextAnchor::UpperCenter;

    eng::GameObject& heading = Widget(scene, "GalleryText", &column, {960, 80});
    Label(scene, "Text", &heading, "Every widget of the game", 56).bold = true;

    eng::GameObject& icons = Widget(scene, "IconRow", &column, {960, 120});
    auto& iconRow = icons.AddComponent<eng::HorizontalLayoutGroup>();
    // Eight icons of 108 and seven gaps of 12 take 948 of the row's 960 units.
    iconRow.spacing = 12;
    iconRow.childAlignment = eng::TextAnchor::MiddleCenter;
    const char* names[] = {"coin",         "level-star",  "meter-hunger", "meter-happiness",
                           "meter-toilet", "meter-sleep", "microphone",   "settings"};
    for (const char* name : names) {
        eng::GameObject& image =
            Widget(scene, std::string("GalleryImage ") + name, &icons, {108, 108});
        image.AddComponent<eng::Image>(Icon(name));
    }

    eng::GameObject& button = Widget(scene, "ClickButton", &column, {440, 110});
    button.AddComponent<eng::Image>().color = art::pal::Orange;
    Label(scene, "Label", &button, "Play \"click\"", 48);
    auto& click = button.AddComponent<eng::Button>();
    // A press calls "Play" on the audio object and passes "click" as its argument, the clip's
    // name.
    click.onClick.AddOperation(scene.Find("GalleryAudio"), "Play", "click");

    BuildSlider(scene, &column);
    BuildToggle(scene, &column);
    BuildDropdown(scene, &column);
    BuildScrollView(scene, &column);
}

}  // namespace

void BuildGalleryScene(eng::Scene& scene) {
    BuildCamera(scene);
    BuildWorld(scene);
    BuildInterface(scene);
}
