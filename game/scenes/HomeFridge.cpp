// The fridge shelf of the kitchen: three slots that each show one unit of an owned food, the
// count of that food beside each, and the paging arrows.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Sounds.h"
#include "game/economy/EmptyShelfHint.h"
#include "game/economy/FoodUnit.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ShelfArrow.h"
#include "game/scenes/HomeShop.h"

using namespace ShopLayout;

namespace {

// The static holds the picture after the first call, so later calls return the same one; the badge
// and hint card below work the same way.
eng::PicturePtr Board() {
    static eng::PicturePtr pic = eng::MakePicture("fridge-shelf-board", {500, 20}, [](auto& p) {
        art::Box(p, 2, 2, 496, 16, 4, art::pal::Wood, 2.0f);
        p.Rectangle(6, 5, 488, 3);
        p.Fill(art::pal::Shine);
    });
    return pic;
}

eng::PicturePtr CountBadge() {
    static eng::PicturePtr pic = eng::MakePicture("fridge-count-badge", {40, 40}, [](auto& p) {
        art::Disc(p, 20, 20, 17, art::pal::Cream, 2.5f);
    });
    return pic;
}

// Drawn at 390 by 62 and shown at 3.9 by 0.62 world units, so the proportions match and the
// rounded ends are not distorted.
eng::PicturePtr HintCard() {
    static eng::PicturePtr pic = eng::MakePicture("fridge-empty-hint", {390, 62}, [](auto& p) {
        art::Box(p, 3, 3, 384, 56, 26, art::pal::Cream, 2.5f);
    });
    return pic;
}

eng::GameObject& Picture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                         eng::PicturePtr picture, glm::vec2 size, glm::vec3 position) {
    eng::GameObject& o = scene.CreateObject(name, parent);
    o.transform.localPosition = position;
    o.AddComponent<eng::PictureRenderer>(std::move(picture), size);
    return o;
}

// Each slot is a tagged world object with a collider and a body, not a piece of the canvas. The
// body is kinematic and free of gravity, so the food stays at its shelf position instead of
// falling.
eng::GameObject& Slot(eng::Scene& scene, const std::string& name, eng::GameObject& shelf, float x) {
    eng::GameObject& slot = scene.CreateObject(name, &shelf);
    slot.tag = "food";
    slot.transform.localPosition = {x, FridgeShelfY, FridgeShelfZ};
    auto& quad = slot.AddComponent<eng::QuadRenderer>();
    quad.size = {FridgeSlotSize, FridgeSlotSize};
    // Only the quad is hidden; the object stays active with its collider and FoodUnit in place.
    quad.SetVisible(false);  // the kitchen fills the shelf when the player enters it
    slot.AddComponent<eng::BoxCollider>(glm::vec3(FridgeSlotSize, FridgeSlotSize, FridgeSlotDepth));
    auto& body = slot.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    slot.AddComponent<FoodUnit>();
    return slot;
}

// The label is a child of the shelf, not of the slot, so moving a slot leaves its count where it
// is.
eng::TextMesh& CountLabel(eng::Scene& scene, const std::string& name, eng::GameObject& shelf,
                          float x) {
    eng::GameObject& label = scene.CreateObject(name, &shelf);
    // Placed to the lower right of the slot's centre. Depth keeps the layers apart: the board is
    // at +0.05 from the shelf's z, the slots at 0, the counts at -0.1 and the hint at -0.2. Each
    // backing picture sits a further 0.02 behind its text.
    label.transform.localPosition = {x + 0.32f, FridgeShelfY - 0.26f, FridgeShelfZ - 0.1f};
    Picture(scene, name + "Badge", &label, CountBadge(), {0.34f, 0.34f}, {0.0f, 0.0f, 0.02f});
    auto& text = label.AddComponent<eng::TextMesh>();
    text.text = "0";
    text.characterSize = 0.22f;
    text.bold = true;
    text.color = art::pal::Ink;
    return text;
}

// Over the empty shelf, between its paging arrows: "Tap the fridge to shop!".
void EmptyHint(eng::Scene& scene, eng::GameObject& shelf, const std::vector<FoodContainer>& slots) {
    eng::GameObject& holder = scene.CreateObject("EmptyShelfHint", &shelf);
    // The watcher lives on the holder, which stays active, while the hint it refers to is a child
    // that starts hidden. On the hint itself it would be switched off along with it.
    auto& watcher = holder.AddComponent<EmptyShelfHint>();
    eng::GameObject& hint = scene.CreateObject("EmptyShelfHintText", &holder);
    hint.transform.localPosition = {FridgeSlotX[1], FridgeShelfY + 0.05f, FridgeShelfZ - 0.2f};
    Picture(scene, "EmptyShelfHintCard", &hint, HintCard(), {3.9f, 0.62f}, {0.0f, 0.0f, 0.02f});
    eng::GameObject& words = scene.CreateObject("EmptyShelfHintWords", &hint);
    words.transform.localPosition = {0.0f, 0.0f, 0.0f};
    auto& text = words.AddComponent<eng::TextMesh>();
    text.text = "Tap the fridge to shop!";
    text.characterSize = 0.24f;
    text.bold = true;
    text.color = art::pal::Ink;
    hint.SetActive(false);
    watcher.hint = &hint;
    // Needs the finished slot list, so the hint is built after the loop that creates the counts.
    // An entry without a count is skipped, not dereferenced.
    for (const FoodContainer& slot : slots)
        if (slot.count) watcher.countLabels.emplace_back(&slot.count->gameObject());
}

eng::GameObject& Arrow(eng::Scene& scene, const std::string& name, eng::GameObject& shelf,
                       const char* icon, float x, eng::GameObject* managers,
                       const char* operation) {
    eng::GameObject& arrow = Picture(scene, name, &shelf, art::IconPicturePtr(icon), {0.55f, 0.55f},
                                     {x, FridgeShelfY, FridgeShelfZ});
    arrow.AddComponent<eng::BoxCollider>(glm::vec3(0.55f, 0.55f, 0.3f));
    auto& press = arrow.AddComponent<ShelfArrow>();
    // Stored as given, and null when the scene has no inventory. The operation is a method name in
    // text, such as "MoveFoodLeft", so it has to follow any rename on the managers' side.
    press.target = managers;
    press.operation = operation;
    return arrow;
}

}  // namespace

// The shelf is built even without an InventoryManager: the function then logs a warning and
// returns before the wiring. The object still matters in that case, because the arrangement wiring
// looks up "FridgeShelf" by name and throws if it is absent.
void BuildFridgeShelf(eng::Scene& scene, eng::GameObject* kitchen) {
    InventoryManager* inventory = scene.FindComponent<InventoryManager>(true);
    eng::GameObject* managers = inventory ? &inventory->gameObject() : nullptr;

    eng::GameObject& shelf = scene.CreateObject("FridgeShelf", kitchen);
    // The board is 0.22 high and its centre is lowered by half of that, 0.11, so its top edge lies
    // exactly at FridgeShelfFloor.
    Picture(scene, "FridgeShelfBoard", &shelf, Board(), {5.6f, 0.22f},
            {-2.0f, FridgeShelfFloor - 0.11f, FridgeShelfZ + 0.05f});
    auto& sound = shelf.AddComponent<eng::AudioSource>();

    const char* slotNames[3] = {"PrvaSlika", "DrugaSlika", "TrecaSlika"};
    const char* labelNames[3] = {"PrviText", "DrugiText", "TreciText"};
    std::vector<FoodContainer> containers;
    // Slot i and label i use the same FridgeSlotX entry and go into one container pair, so the
    // order of both name arrays decides which count belongs to which food.
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& slot = Slot(scene, slotNames[i], shelf, FridgeSlotX[i]);
        eng::TextMesh& label = CountLabel(scene, labelNames[i], shelf, FridgeSlotX[i]);
        containers.push_back({&slot, &label});
    }
    Arrow(scene, "FoodArrowLeft", shelf, "arrow-left", FridgeArrowX[0], managers, "MoveFoodLeft");
    Arrow(scene, "FoodArrowRight", shelf, "arrow-right", FridgeArrowX[1], managers,
          "MoveFoodRight");
    EmptyHint(scene, shelf, containers);

    if (!inventory) {
        eng::LogWarning("The fridge shelf is built without a food inventory to show it");
        return;
    }
    // The same three pairs are handed over twice, as a list and as separate fields, so a change to
    // the slots has to be made in both.
    inventory->foodContainers = containers;
    inventory->PrvaSlika = containers[0].container;
    inventory->DrugaSlika = containers[1].container;
    inventory->TrecaSlika = containers[2].container;
    inventory->PrviText = containers[0].count;
    inventory->DrugiText = containers[1].count;
    inventory->TreciText = containers[2].count;
    inventory->_Global = &sound;
    inventory->Click = art::SoundClip("click");
}
