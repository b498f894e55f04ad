// The head-up display: the four meters, the level and experience, the coins, the room buttons
// with their highlights, the icons the rooms show and hide, and the panels they read. All of it
// sits on the canvas "HudCanvas" (540 x 960 canvas units), except the night shade "Crno", a
// canvas of its own under the display.
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"

namespace {

namespace pal = art::pal;
using home::UiBox;
using home::UiFill;

eng::PicturePtr Icon(const char* name) {
    return art::IconPicturePtr(name);
}

struct MeterLook {
    const char* prefix;  // object names: <prefix>Meter, <prefix>Icon, <prefix>Slid, ...
    const char* icon;
    eng::Color color;
};

// One meter: icon, bar ("<prefix>Slid", 0..100) and label ("<prefix>PercentageText").
void Meter(eng::Scene& scene, eng::GameObject& hud, const MeterLook& look, float x) {
    const std::string p = look.prefix;
    eng::GameObject& group = UiBox(scene, p + "Meter", &hud, {0, 1}, {0, 1}, {x, -10}, {124, 62});
    // Centred on its place, so that the pulse of a pressing need grows it about its middle.
    home::AddImage(UiBox(scene, p + "Icon", &group, {0, 1}, {0.5f, 0.5f}, {20, -20}, {40, 40}),
                   Icon(look.icon));
    eng::Slider& bar =
        home::MeterBar(scene, p + "Slid", &group, {44, -6}, {78, 16}, look.color, 100.0f);
    bar.SetValueWithoutNotify(60.0f);
    eng::GameObject& label =
        UiBox(scene, p + "PercentageText", &group, {0, 1}, {0, 1}, {44, -26}, {78, 28});
    home::AddText(label, "60 %", 20, pal::Ink);
}

void Hud(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& hud = UiBox(scene, "HUD", &canvas, {0.5f, 1}, {0.5f, 1}, {0, 0}, {540, 150});
    home::AddImage(hud, home::backdrop::HudBar()).raycastTarget = false;
    const MeterLook meters[] = {{"Eat", "meter-hunger", pal::Hunger},
                                {"Play", "meter-happiness", pal::Happiness},
                                {"Wc", "meter-toilet", pal::Toilet},
                                {"Sleep", "meter-sleep", pal::Sleep}};
    float x = 12.0f;
    for (const MeterLook& m : meters) {
        Meter(scene, hud, m, x);
        x += 130.0f;
    }

    // The level in its star, the experience bar and "xp/target".
    eng::GameObject& star = UiBox(scene, "LevelStar", &hud, {0, 1}, {0, 1}, {12, -78}, {56, 56});
    home::AddImage(star, Icon("level-star"));
    home::AddText(UiFill(scene, "levelText", &star), "1", 24, pal::Ink);
    home::MeterBar(scene, "xpSlid", &hud, {76, -88}, {200, 18}, pal::Gold, 100.0f);
    home::AddText(UiBox(scene, "LevelPercentageText", &hud, {0, 1}, {0, 1}, {76, -108}, {200, 26}),
                  "0/100", 20, pal::Ink);

    // The coins: picture and balance; hidden together while the game is paused.
    eng::GameObject& coins = UiBox(scene, "CoinsIcon", &hud, {1, 1}, {1, 1}, {-12, -86}, {160, 48});
    home::AddImage(UiBox(scene, "CoinPicture", &coins, {0, 0.5f}, {0, 0.5f}, {0, 0}, {44, 44}),
                   Icon("coin"));
    eng::Text& balance =
        home::AddText(UiBox(scene, "coinDisplay", &coins, {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 44}),
                      "50", 30, pal::GoldDark);
    balance.alignment = eng::TextAnchor::MiddleRight;
}

// The room buttons, each with its room's icon and the highlight of the current room.
void RoomButtons(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& row =
        UiBox(scene, "ButonsMain", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 0}, {540, 110});
    home::AddImage(row, home::backdrop::ButtonBar()).raycastTarget = false;
    struct RoomButton {
        const char* name;
        const char* icon;
        const char* highlight;
        float x;
    };
    const RoomButton buttons[] = {{"PlayButton", "room-living", "playHighLight", -195},
                                  {"EatButton", "room-kitchen", "eatHighLight", -65},
                                  {"WcButton", "room-wc", "wcHighLight", 65},
                                  {"SleepButton", "room-bedroom", "sleepHighLight", 195}};
    for (const RoomButton& b : buttons) {
        eng::Button& button = home::IconButton(scene, b.name, &row, Icon("button"), {0.5f, 0.5f},
                                               {b.x, 0}, {100, 90});
        eng::GameObject& self = button.gameObject();
        home::AddImage(UiBox(scene, std::string(b.name) + "Icon", &self, {0.5f, 0.5f}, {0.5f, 0.5f},
                             {0, 0}, {64, 64}),
                       Icon(b.icon))
            .raycastTarget = false;
        eng::GameObject& mark = UiFill(scene, b.highlight, &self);
        home::AddImage(mark, home::backdrop::Highlight()).raycastTarget = false;
        mark.SetActive(std::string(b.highlight) == "playHighLight");
    }
    // The living room is where every run starts.
    row.FindChild("PlayButton")->GetComponent<eng::Button>()->SetInteractable(false);
}

// The icons down both sides of the screen; the rooms show and hide them.
void SideIcons(eng::Scene& scene, eng::GameObject& canvas) {
    struct SideIcon {
        const char* name;
        const char* icon;
        float anchorX;
        float x;
        float y;
        bool shown;
    };
    const SideIcon icons[] = {
        {"Play", "minigames", 0, 44, -200, true},
        {"ArrangeIcon", "arrange", 0, 44, -272, true},
        {"WarderobeIcon", "wardrobe", 0, 44, -344, true},
        {"KsilofonIkonica", "play", 0, 44, -416, true},
        {"Settings", "settings", 1, -44, -200, true},
        {"MarketingIcon", "heart", 1, -44, -272, true},
        {"Gift", "gift", 1, -44, -344, false},
        {"MicObject", "microphone", 1, -44, -416, true},
        {"Volume", "sound-on", 1, -44, -488, true},
        // The sleep-potion offers, near the sleep meter.
        {"SleepPotion", "meter-sleep", 1, -44, -560, false},
        {"NapitakReklama", "video", 1, -44, -632, false},
        {"NapitakPare", "coin", 1, -44, -632, false},
    };
    // Each on a round plate like the room buttons, in a column of its own at the screen's edge.
    for (const SideIcon& i : icons) {
        eng::Button& button = home::IconButton(scene, i.name, &canvas, home::backdrop::IconPlate(),
                                               {i.anchorX, 1}, {i.x, i.y}, {68, 68});
        home::AddImage(UiBox(scene, std::string(i.name) + "Picture", &button.gameObject(),
                             {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {46, 46}),
                       Icon(i.icon))
            .raycastTarget = false;
        button.gameObject().SetActive(i.shown);
    }
}

std::shared_ptr<const eng::AnimatorController> BannerController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("Baner");
        c->AddInt("parametar");
        c->AddState("nevidese", 0.3);  // slid out (the first state: no banner at start)
        c->AddState("vidise", 0.3);    // slid in
        c->AddTransition("nevidese", "vidise").When("parametar", eng::ConditionMode::Equals, 1);
        c->AddTransition("vidise", "nevidese").When("parametar", eng::ConditionMode::Equals, 0);
        return c;
    }();
    return controller;
}

// A card in the middle of the screen with a title; hidden until its owner opens it.
eng::GameObject& Panel(eng::Scene& scene, eng::GameObject& canvas, const char* name,
                       const char* title, glm::vec2 size) {
    eng::GameObject& panel = UiBox(scene, name, &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
    home::AddImage(panel, home::backdrop::PanelCard());
    home::AddText(UiBox(scene, std::string(name) + "Title", &panel, {0.5f, 1}, {0.5f, 1}, {0, -16},
                        {size.x - 40, 50}),
                  title, 30, pal::Ink);
    panel.SetActive(false);
    return panel;
}

void Panels(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject& quit = Panel(scene, canvas, "QuitPanel", "Leave the game?", {420, 300});
    home::IconButton(scene, "QuitYes", &quit, Icon("check"), {0.5f, 0}, {-80, 70}, {90, 90});
    home::IconButton(scene, "QuitNo", &quit, Icon("close"), {0.5f, 0}, {80, 70}, {90, 90});

    // The house interstitial covers the whole screen.
    eng::GameObject& inter = UiFill(scene, "InterStitial", &canvas);
    home::AddImage(inter, nullptr, pal::Paper);
    inter.SetActive(false);

    Panel(scene, canvas, "MiniGamePanel", "Mini-games", {480, 620});
    // The settings popup of the settings controller on "GameManagers".
    Panel(scene, canvas, "SetPopUp", "Settings", {440, 520});

    // The banner's slide animation; the host draws the banner itself.
    eng::GameObject& banner =
        UiBox(scene, "Baner", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 110}, {540, 80});
    banner.AddComponent<eng::Animator>(BannerController());

    // Each room's furnishing canvas, opened by the arrangement mode.
    for (const char* name : {"livingRoomArrangementCanvas", "KitchenArrangementCanvas",
                             "WCArrangementCanvas", "BedRoomArrangementCanvas"})
        UiFill(scene, name, &canvas).SetActive(false);
}

}  // namespace

void BuildHomeHud(eng::Scene& scene) {
    // The night shade darkens the rooms while the pet sleeps; the display stays bright above it.
    eng::GameObject& night = eng::CreateCanvas(scene, "Crno", {540.0f, 960.0f});
    night.GetComponent<eng::Canvas>()->sortingOrder = 1;
    home::AddImage(UiFill(scene, "CrnoShade", &night), nullptr,
                   eng::Color(0.05f, 0.04f, 0.15f, 0.55f))
        .raycastTarget = false;
    night.SetActive(false);

    eng::GameObject& canvas = eng::CreateCanvas(scene, "HudCanvas", {540.0f, 960.0f});
    canvas.GetComponent<eng::Canvas>()->sortingOrder = 10;
    Hud(scene, canvas);
    RoomButtons(scene, canvas);
    SideIcons(scene, canvas);
    Panels(scene, canvas);
}
