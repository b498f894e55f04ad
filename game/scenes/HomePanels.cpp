// The home scene's panels: the gift panel with its video offer, and the buttons of the quit
// panel. The gift panel has a canvas of its own above the display, since opening it hides the
// display.
#include <stdexcept>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/home/Gift.h"
#include "game/home/Settings1.h"
#include "game/home/SettingsLinks.h"
#include "game/host/HostObjects.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomePanels.h"

namespace {

namespace pal = art::pal;
using home::UiBox;

// Builds the gift card closed and leaves its control to the Gift component on the icon. The icon
// "Gift" must already exist with a Button, because this function only adds a handler to it.
void GiftPanel(eng::Scene& scene) {
    eng::GameObject& canvas = eng::CreateCanvas(scene, "GiftCanvas", {540.0f, 960.0f});
    // Higher canvases draw later: 20 is above the supermarket's 11
    // (HomeLayout::SupermarketSortingOrder), so the gift card covers that panel too.
    canvas.GetComponent<eng::Canvas>()->sortingOrder = 20;
    eng::GameObject& panel =
        UiBox(scene, "Gift1", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 440});
    home::AddImage(panel, home::backdrop::PanelCard()).preserveAspect = false;
    // Title, picture and text hang from the card's top edge, so their negative y is the distance
    // down. They take 16 to 66, 76 to 196 and 206 to 276 of the 440 units, which leaves the lowest
    // 164 for the two buttons.
    home::AddText(UiBox(scene, "Gift1Title", &panel, {0.5f, 1}, {0.5f, 1}, {0, -16}, {400, 50}),
                  "A gift for you!", 32, pal::Ink);
    home::AddImage(UiBox(scene, "Gift1Picture", &panel, {0.5f, 1}, {0.5f, 1}, {0, -76}, {120, 120}),
                   art::IconPicturePtr("gift"))
        .raycastTarget = false;
    // The 100 is only words here. Nothing in this function hands an amount to Gift, so a changed
    // reward needs this line changed as well.
    home::AddText(UiBox(scene, "Gift1Text", &panel, {0.5f, 1}, {0.5f, 1}, {0, -206}, {400, 70}),
                  "Watch a short video\nand get 100 coins", 24, pal::Ink);
    // The two buttons' centres are 160 apart and each is 96 wide, which keeps a gap of 64 between
    // them.
    eng::Button& video = home::IconButton(scene, "Gift1Video", &panel, art::IconPicturePtr("video"),
                                          {0.5f, 0}, {-80, 70}, {96, 96});
    eng::Button& no = home::IconButton(scene, "Gift1No", &panel, art::IconPicturePtr("close"),
                                       {0.5f, 0}, {80, 70}, {96, 96});
    // Closed until the icon opens it (the icon itself starts hidden, so its Start comes late).
    panel.SetActive(false);

    // The gift icon carries the panel's component; the icon's tap opens it.
    eng::GameObject& icon = home::NeedObject(scene, "Gift");
    // The component sits on the icon and not on the card, so all three handlers below target the
    // icon by operation name. The names are plain strings: renaming an operation in Gift means
    // changing it here too.
    Gift& gift = icon.AddComponent<Gift>();
    gift.Gift1 = &panel;
    icon.GetComponent<eng::Button>()->onClick.AddOperation(&icon, "Press");
    video.onClick.AddOperation(&icon, "ShowVideo1");
    no.onClick.AddOperation(&icon, "NoPress");
}

// The panels' cards fill their whole rectangle.
void StretchCard(eng::Scene& scene, const char* panel) {
    // A panel without an Image is left as it is, but the panel object itself is required.
    if (eng::Image* card = home::NeedObject(scene, panel).GetComponent<eng::Image>())
        card->preserveAspect = false;
}

// Stretches the cards of both the quit panel and the settings popup, then wires the existing yes
// and no buttons. Their operations are on "Managers", while the settings popup's are on
// "GameManagers".
void QuitButtons(eng::Scene& scene) {
    StretchCard(scene, "QuitPanel");
    StretchCard(scene, "SetPopUp");
    eng::GameObject& managers = home::NeedObject(scene, "Managers");
    home::NeedObject(scene, "QuitYes")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&managers, "Quit");
    home::NeedObject(scene, "QuitNo")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&managers, "NoQuit");
}

// A labelled button of the settings popup: icon on the left, words on the right.
eng::Button& SettingsRow(eng::Scene& scene, eng::GameObject& popup, const char* name,
                         const char* icon, const char* words, float y) {
    // y is the row's top edge measured from the popup's top, so it is negative. Across the 360
    // units the icon takes 10 to 70 and the words 84 to 350.
    eng::GameObject& row = UiBox(scene, name, &popup, {0.5f, 1}, {0.5f, 1}, {0, y}, {360, 76});
    home::AddImage(row, nullptr, pal::Sand);
    eng::Button& button = row.AddComponent<eng::Button>();
    // The icon is left out of raycasts so that a tap on it lands on the row, which holds the
    // button.
    home::AddImage(
        UiBox(scene, std::string(name) + "Icon", &row, {0, 0.5f}, {0, 0.5f}, {10, 0}, {60, 60}),
        art::IconPicturePtr(icon))
        .raycastTarget = false;
    eng::Text& label = home::AddText(
        UiBox(scene, std::string(name) + "Text", &row, {0, 0.5f}, {0, 0.5f}, {84, 0}, {266, 60}),
        words, 26, pal::Ink);
    label.alignment = eng::TextAnchor::MiddleLeft;
    return button;
}

// Fills the popup that already stands in the scene. Settings1 must be on "GameManagers" before
// this runs, since it receives the addresses here and answers the buttons later.
void SettingsPopup(eng::Scene& scene) {
    eng::GameObject& popup = home::NeedObject(scene, "SetPopUp");
    eng::GameObject& gameManagers = home::NeedObject(scene, "GameManagers");
    Settings1& settings = *gameManagers.GetComponent<Settings1>();
    // The links are read once, while the scene is built, and kept in Settings1 for its "Privacy"
    // and "MoreGames" operations.
    const SettingsLinks links = ReadSettingsLinks();
    settings.privacyAddress = links.privacy;
    settings.moreGamesAddress = links.moreGames;

    // The sound switch belongs to the voice controls on "MIC"; ticked means sound off.
    eng::GameObject& sound =
        UiBox(scene, "isSoundOn", &popup, {0.5f, 1}, {0.5f, 1}, {0, -90}, {360, 76});
    home::AddImage(sound, nullptr, pal::Sand);
    eng::Toggle& toggle = sound.AddComponent<eng::Toggle>();
    home::AddImage(UiBox(scene, "isSoundOnOn", &sound, {0, 0.5f}, {0, 0.5f}, {10, 0}, {60, 60}),
                   art::IconPicturePtr("sound-on"))
        .raycastTarget = false;
    // The mark has the same place and size as the sound-on icon and is created after it, so when
    // ticked it covers that icon.
    eng::GameObject& off =
        UiBox(scene, "isSoundOnMark", &sound, {0, 0.5f}, {0, 0.5f}, {10, 0}, {60, 60});
    home::AddImage(off, art::IconPicturePtr("sound-off")).raycastTarget = false;
    toggle.SetCheckmark(&off);
    eng::Text& label = home::AddText(
        UiBox(scene, "isSoundOnText", &sound, {0, 0.5f}, {0, 0.5f}, {84, 0}, {266, 60}), "Sound",
        26, pal::Ink);
    label.alignment = eng::TextAnchor::MiddleLeft;
    eng::GameObject& mic = home::NeedObject(scene, "MIC");
    // Looks for whichever component on "MIC" offers the operation, without naming its class. The
    // handler goes to the object, so the loop stops at the first match: a second one would run the
    // operation twice per change. With no match the switch is left unwired.
    for (eng::Behaviour* b : mic.GetComponents<eng::Behaviour>())
        if (b->HasOperation("ToogleSound")) {
            toggle.onValueChanged.AddOperation(&mic, "ToogleSound");
            break;
        }

    // The rows step by 96, a height of 76 plus a gap of 20: the sound row ends at -90 - 76 = -166
    // and this one starts at -186. A further row would start at -378.
    SettingsRow(scene, popup, "PrivacyButton", "lock", "Privacy", -186)
        .onClick.AddOperation(&gameManagers, "Privacy");
    SettingsRow(scene, popup, "MoreGamesButton", "heart", "More games", -282)
        .onClick.AddOperation(&gameManagers, "MoreGames");
    home::IconButton(scene, "SetPopUpClose", &popup, art::IconPicturePtr("close"), {0.5f, 0},
                     {0, 64}, {90, 90})
        .onClick.AddOperation(&gameManagers, "QuitSettings");
    // The display's settings icon opens the popup, and the promotion icon the promotion panel.
    home::NeedObject(scene, "Settings")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&gameManagers, "OpenSet");
    // BuildPromotionPanel later gives this same icon its picture and fills the page map in
    // Settings1.
    home::NeedObject(scene, "MarketingIcon")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&gameManagers, "OpenInterStitial");
}

}  // namespace

// The room buttons also report to the analytics (sent only when the scene allows it).
void AnalyticsButtons(eng::Scene& scene) {
    // Without the host's ads object there is nothing to report to, and the room buttons keep just
    // the handlers they have.
    eng::GameObject* ads = scene.FindIncludingInactive(HostObjects::Ads);
    if (!ads) return;
    // Each room button is paired with its report by hand, as the names don't follow one pattern:
    // "PlayButton" goes with "ReklamaHapiness".
    const std::pair<const char*, const char*> buttons[] = {{"PlayButton", "ReklamaHapiness"},
                                                           {"EatButton", "ReklamaEat"},
                                                           {"WcButton", "ReklamaWc"},
                                                           {"SleepButton", "ReklamaSleep"}};
    for (const auto& [button, report] : buttons)
        home::NeedObject(scene, button)
            .GetComponent<eng::Button>()
            ->onClick.AddOperation(ads, report);
}

// Call it once per scene, after the display, the managers, "MIC" and the panels' objects exist,
// since the steps look these up by name. A second call would add every handler again and build a
// second gift canvas.
void BuildHomePanels(eng::Scene& scene) {
    AnalyticsButtons(scene);
    GiftPanel(scene);
    QuitButtons(scene);
    SettingsPopup(scene);
    BuildPromotionPanel(scene);
}
