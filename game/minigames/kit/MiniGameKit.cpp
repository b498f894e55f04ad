/*
 * Builds the objects a mini-game scene shares: camera, canvases, pause overlay, kit object and
 * small interface pieces. The makers stack on each other: Box places an object by anchor, Label
 * and Card add text or a picture to it, and the buttons and the coin counter combine these.
 * Objects are created in the scene passed in and handed back by reference, so the caller can go on
 * adjusting them.
 */
#include "game/minigames/kit/MiniGameKit.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/needs/HappinesMiniGames.h"

namespace minigame {
namespace {

namespace pal = art::pal;

// A cream card with the soft cocoa outline, as the home scene's panels.
eng::PicturePtr CardPicture(glm::vec2 size, eng::Color fill) {
    // The cache knows a picture by name and pixel size: the name carries the colour and shape.
    const std::string name = "mg-card-" + std::to_string(static_cast<int>(size.x)) + "x" +
                             std::to_string(static_cast<int>(size.y)) + "-" +
                             std::to_string(static_cast<int>(fill.r * 255)) + "." +
                             std::to_string(static_cast<int>(fill.g * 255)) + "." +
                             std::to_string(static_cast<int>(fill.b * 255));
    // The painter captures size and fill by value, so it does not depend on this call's arguments
    // still being alive when it runs.
    return eng::MakePicture(name, size, [size, fill](eng::Painter& p) {
        // The box is inset by 4 on each side, leaving room for the outline: a 360x160 card draws a
        // 352x152 box.
        art::Box(p, 4, 4, size.x - 8, size.y - 8, 28, fill, 5);
    });
}

eng::Image& AddPicture(eng::GameObject& o, eng::PicturePtr picture) {
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = eng::Sprite::FromPicture(std::move(picture));
    image.preserveAspect = true;
    return image;
}

}  // namespace

eng::GameObject& AddMiniGameKit(eng::Scene& scene, BackRule backRule) {
    // Order 50 puts the overlay above game canvases, which get 10 unless told otherwise.
    eng::GameObject& overlay = Canvas(scene, "MiniGameOverlay", 50);
    eng::GameObject& paused = Card(scene, "Paused", &overlay, {360, 160}, false);
    Label(scene, "PausedText", &paused, "Paused", 44, {0.5f, 0.5f}, {0, 0}, {320, 80}, pal::Ink);

    eng::GameObject& kit = scene.CreateObject("MiniGameKit");
    kit.AddComponent<Moneyyy>();
    kit.AddComponent<HappinesMiniGames>();
    // The pause component gets the card, not the canvas, so it is the card that is switched on and
    // off while the canvas stays active.
    kit.AddComponent<MiniGamePause>().overlay = &paused;
    kit.AddComponent<MiniGameBackKey>().rule = backRule;
    return kit;
}

eng::GameObject& MainCamera(eng::Scene& scene, eng::Color background, float halfHeight) {
    eng::GameObject& o = scene.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform.localPosition = {0, 0, -10};
    auto& camera = o.AddComponent<eng::Camera>();
    camera.orthographic = true;
    // This is half the view's height: 5 shows 10 world units from top to bottom.
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return o;
}

eng::GameObject& Canvas(eng::Scene& scene, const std::string& name, int sortingOrder) {
    eng::GameObject& canvas = eng::CreateCanvas(scene, name, kCanvasSize);
    canvas.GetComponent<eng::Canvas>()->sortingOrder = sortingOrder;
    return canvas;
}

eng::GameObject& Box(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                     glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    auto* rect = o.GetComponent<eng::UiRect>();
    // Equal anchors pin the object to one point of the parent instead of stretching it, so
    // sizeDelta is its full size. With the pivot in the middle, offset runs from that point to the
    // object's centre.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(offset);
    return o;
}

eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                 const std::string& text, float fontSize, glm::vec2 anchor, glm::vec2 offset,
                 glm::vec2 size, eng::Color color) {
    eng::GameObject& o = Box(scene, name, parent, anchor, offset, size);
    auto& label = o.AddComponent<eng::Text>(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    label.wrap = false;
    // Lets the text adapt to its box; with wrap off, a long string stays on one line.
    label.bestFit = true;
    return label;
}

eng::GameObject& Card(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                      glm::vec2 size, bool shown) {
    eng::GameObject& card = Box(scene, name, parent, {0.5f, 0.5f}, {0, 0}, size);
    AddPicture(card, CardPicture(size, pal::Cream));
    // Hiding comes last and affects the whole object, so children added later, such as the
    // "Paused" label, are hidden with it.
    card.SetActive(shown);
    return card;
}

eng::Button& PictureButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                           eng::PicturePtr picture, glm::vec2 anchor, glm::vec2 offset,
                           glm::vec2 size) {
    eng::GameObject& o = Box(scene, name, parent, anchor, offset, size);
    AddPicture(o, std::move(picture));
    // The button sits on the same object as its picture, so the picture's area is what takes the
    // press.
    return o.AddComponent<eng::Button>();
}

eng::Button& TextButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        const std::string& text, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size,
                        eng::Color fill, float fontSize) {
    eng::GameObject& o = Box(scene, name, parent, anchor, offset, size);
    AddPicture(o, CardPicture(size, fill));
    // The label is a child of the button and 24 by 16 units smaller, which leaves margins of 12 at
    // the sides and 8 above and below.
    Label(scene, name + "Text", &o, text, fontSize, {0.5f, 0.5f}, {0, 0}, size - glm::vec2(24, 16),
          pal::Ink);
    return o.AddComponent<eng::Button>();
}

eng::Text& CoinCounter(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       glm::vec2 anchor, glm::vec2 offset) {
    eng::GameObject& box = Box(scene, name, parent, anchor, offset, {170, 56});
    // Neither picture catches the pointer, so the counter does not take presses meant for what
    // lies beneath it.
    AddPicture(box, CardPicture({170, 56}, pal::Cream)).raycastTarget = false;
    // Anchored to the middle of the left edge: centred 30 units in and 44 wide, the coin covers 8
    // to 52 of the box's 170.
    eng::GameObject& coin = Box(scene, name + "Picture", &box, {0, 0.5f}, {30, 0}, {44, 44});
    AddPicture(coin, art::IconPicturePtr("coin")).raycastTarget = false;
    // The number is centred 22 right of the middle, at 107, and 100 wide, so it covers 57 to 157
    // and clears the coin.
    eng::Text& number =
        Label(scene, name + "Text", &box, "0", 32, {0.5f, 0.5f}, {22, 0}, {100, 44}, pal::GoldDark);
    return number;
}

}  // namespace minigame
