/*
 * Builds the level-up panel as a hidden canvas, hands its parts to the level manager and answers
 * its two buttons. BuildLevelUpPanel creates the objects and returns pointers to them, and
 * WireLevelUpPanel must copy these into the manager before a level-up can fill or show anything.
 * The manager then writes the texts, clones the row template and activates the canvas. Button taps
 * come back by operation name to the LevelUpPanel component on that canvas, which calls the
 * manager and hides the canvas again.
 */
#include "game/economy/LevelUpPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/core/Managers.h"
#include "game/economy/LevelManager.h"
#include "game/economy/LevelUpPictures.h"

namespace {

// Drawn over the HUD and the room panels.
constexpr int kPanelSortingOrder = 40;

// kCard, kGold and kButton are fallbacks: SetIcon replaces them with white where the art has the
// icon. kDim, kRow and kInk are used as they are.
const eng::Color kDim(0.0f, 0.0f, 0.0f, 0.55f);
const eng::Color kCard = eng::Color::FromHex(0xFFF4E0);
const eng::Color kInk = eng::Color::FromHex(0x4A3428);
const eng::Color kGold = eng::Color::FromHex(0xF6B93B);
const eng::Color kRow = eng::Color::FromHex(0xFDEBD3);
const eng::Color kButton = eng::Color::FromHex(0x8CC36A);

// An icon of the game's art on an image (the image keeps its plain colour when there is none).
void SetIcon(eng::Image& image, const char* icon) {
    // Callers set their plain colour before calling this; set afterwards, it would overwrite the
    // white that goes with the icon.
    if (!art::HasIcon(icon)) return;
    image.sprite = eng::Sprite::FromPicture(art::IconPicturePtr(icon));
    image.color = eng::Color::White();
}

// Size and position go straight to the new object's UiRect, which CreateUiObject is relied on to
// add: the pointer is used without a check.
eng::GameObject& Box(eng::Scene& scene, const char* name, eng::GameObject& parent, glm::vec2 size,
                     glm::vec2 position) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, &parent);
    auto* rect = o.GetComponent<eng::UiRect>();
    rect->SetSize(size);
    rect->SetAnchoredPosition(position);
    return o;
}

// Gives the panel's common text style and returns the component, so a caller can override single
// settings, as the row title does with bold and the OK label with its colour.
eng::Text& Label(eng::Scene& scene, const char* name, eng::GameObject& parent, glm::vec2 size,
                 glm::vec2 position, std::string text, float fontSize) {
    eng::Text& label = Box(scene, name, parent, size, position).AddComponent<eng::Text>(text);
    label.fontSize = fontSize;
    label.color = kInk;
    label.bold = true;
    return label;
}

// A row: the item's picture on the left, its title beside it.
eng::GameObject& BuildRowTemplate(eng::Scene& scene, eng::GameObject& parent) {
    eng::GameObject& row = Box(scene, "UIItem", parent, {660.0f, 100.0f}, {0.0f, 0.0f});
    row.AddComponent<eng::Image>().color = kRow;
    row.GetComponent<eng::Image>()->raycastTarget = false;
    // LevelManager::AddItemRow finds the children by the names "Image" and "Text"; after a rename
    // here the rows would appear without their picture or title.
    eng::Image& picture =
        Box(scene, "Image", row, {88.0f, 88.0f}, {-276.0f, 0.0f}).AddComponent<eng::Image>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    eng::Text& title = Label(scene, "Text", row, {520.0f, 90.0f}, {56.0f, 0.0f}, "", 44.0f);
    title.alignment = eng::TextAnchor::MiddleLeft;
    title.bold = false;
    title.bestFit = true;
    // The template itself stays hidden; AddItemRow activates each copy it makes.
    row.SetActive(false);
    return row;
}

}  // namespace

LevelUpPanelParts BuildLevelUpPanel(eng::Scene& scene) {
    LevelUpPanelParts parts;
    eng::GameObject& canvas = eng::CreateCanvas(scene, "LevelUpCanvas");
    canvas.GetComponent<eng::Canvas>()->sortingOrder = kPanelSortingOrder;
    // The component must sit on the canvas itself: both buttons address their operations to this
    // object, and Close hides the object the component is on.
    canvas.AddComponent<LevelUpPanel>();
    parts.levelUpCanvas = &canvas;
    // OpenCanvas activates the canvas before it plays the fanfare through this source, so the
    // source is on an active object by then.
    parts.LevelUpAudio = &canvas.AddComponent<eng::AudioSource>();

    // The dim layer catches every tap, so nothing behind the panel reacts while it is up.
    eng::GameObject& dim = eng::CreateUiObject(scene, "Dim", &canvas);
    dim.GetComponent<eng::UiRect>()->StretchToParent();
    dim.AddComponent<eng::Image>().color = kDim;

    eng::GameObject& card = Box(scene, "Card", canvas, {900.0f, 1320.0f}, {0.0f, 0.0f});
    eng::Image& cardImage = card.AddComponent<eng::Image>();
    cardImage.color = kCard;
    SetIcon(cardImage, "panel");

    Label(scene, "Title", card, {660.0f, 110.0f}, {0.0f, 460.0f}, "LEVEL UP!", 84.0f);

    eng::GameObject& badge = Box(scene, "LevelBadge", card, {250.0f, 250.0f}, {0.0f, 280.0f});
    eng::Image& badgeImage = badge.AddComponent<eng::Image>();
    badgeImage.color = kGold;
    badgeImage.preserveAspect = true;
    SetIcon(badgeImage, "level-star");
    parts.levelBadge = &badge.AddComponent<eng::Button>();
    // The operation is looked up by name, so this string must match the one exposed in the
    // LevelUpPanel constructor; the same goes for "Close" below.
    parts.levelBadge->onClick.AddOperation(&canvas, "Dance");
    // Starts empty; OpenCanvas writes the number once the level has risen.
    parts.levelUpLevel =
        &Label(scene, "LevelUpLevel", badge, {160.0f, 120.0f}, {0.0f, -14.0f}, "", 80.0f);

    eng::GameObject& coinIcon = Box(scene, "CoinIcon", card, {80.0f, 80.0f}, {-80.0f, 110.0f});
    eng::Image& coinImage = coinIcon.AddComponent<eng::Image>();
    coinImage.color = kGold;
    coinImage.raycastTarget = false;
    SetIcon(coinImage, "coin");
    eng::Text& coins =
        Label(scene, "LevelUpCoins", card, {260.0f, 90.0f}, {100.0f, 110.0f}, "", 64.0f);
    coins.alignment = eng::TextAnchor::MiddleLeft;
    parts.levelUpCoins = &coins;

    Label(scene, "Unlocked", card, {660.0f, 70.0f}, {0.0f, 20.0f}, "New in the shop", 48.0f);

    // Four rows fit: 4 x 100 plus 3 gaps of 12 is 436 of the 440 units of height. A fifth would
    // need 548.
    eng::GameObject& group = Box(scene, "ItemsGroupe", card, {660.0f, 440.0f}, {0.0f, -250.0f});
    auto& column = group.AddComponent<eng::VerticalLayoutGroup>();
    column.spacing = 12.0f;
    column.childAlignment = eng::TextAnchor::UpperCenter;
    parts.ItemsGroupe = &group;
    // Kept beside the column, not in it, so the layout never counts it.
    parts.UIItem = &BuildRowTemplate(scene, card);

    eng::GameObject& ok = Box(scene, "OkButton", card, {360.0f, 130.0f}, {0.0f, -600.0f});
    eng::Image& okImage = ok.AddComponent<eng::Image>();
    okImage.color = kButton;
    SetIcon(okImage, "button");
    parts.okButton = &ok.AddComponent<eng::Button>();
    parts.okButton->onClick.AddOperation(&canvas, "Close");
    Label(scene, "Text", ok, {340.0f, 110.0f}, {0.0f, 0.0f}, "OK", 64.0f).color =
        eng::Color::White();

    canvas.SetActive(false);
    return parts;
}

// The two buttons are not passed on, because they call the panel component directly. Without
// UIItem the manager's AddItemRow returns at once and a level-up lists no items.
void WireLevelUpPanel(LevelManager& manager, const LevelUpPanelParts& parts) {
    manager.levelUpCanvas = parts.levelUpCanvas;
    manager.levelUpLevel = parts.levelUpLevel;
    manager.levelUpCoins = parts.levelUpCoins;
    manager.ItemsGroupe = parts.ItemsGroupe;
    manager.UIItem = parts.UIItem;
    manager.LevelUpAudio = parts.LevelUpAudio;
    AssignLevelUpArt(manager);
}

LevelUpPanel::LevelUpPanel() {
    Expose("Close", &LevelUpPanel::Close);
    Expose("Dance", &LevelUpPanel::Dance);
}

// The rows go first, then ExitFunkcija starts the celebration as a sequence of the manager, not of
// this panel, which is about to be hidden. That sequence ends at once unless the level is
// celebrationLevel. The canvas is hidden even when there is no level manager.
void LevelUpPanel::Close() {
    if (LevelManager* levels = Managers::Level()) {
        levels->ExitLevelUpSplash();
        levels->ExitFunkcija();
    }
    gameObject().SetActive(false);
}

void LevelUpPanel::Dance() {
    if (LevelManager* levels = Managers::Level()) levels->Bla();
}
