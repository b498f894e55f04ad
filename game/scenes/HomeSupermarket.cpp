// The supermarket's content: three shelves of three food slots, a price and a restore tag under
// each shelf, the page title between its arrows, the potion signs of the potions page, the
// background whose look changes on that page, and the cart that gathers a copy of each purchase.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/FoodArt.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/art/Sounds.h"
#include "game/art/Synth.h"
#include "game/economy/BuyFood.h"
#include "game/economy/FoodShelfManager.h"
#include "game/economy/PotionTag.h"
#include "game/scenes/HomeShop.h"

using namespace ShopLayout;
namespace pal = art::pal;

namespace {

// --- drawings -------------------------------------------------------------------------------

// The panel behind the shelves: an awning along the top and the three boards the foods stand on.
void PaintShelves(eng::Painter& p, eng::Color wall, eng::Color awning, eng::Color board) {
    // Drawn in 100 x 160 units with y running down, then stretched over the 500 x 800 panel, so
    // one unit is five canvas units. The first board's top at 62 lands 310 below the panel's top
    // edge, at local y 90; a food centred at 150 and 110 high ends at 95, just above it. Moving
    // the boards means moving ShelfFoodY and ShelfTagY as well.
    art::Box(p, 2, 2, 96, 156, 6, wall, 0.8f);
    p.Rectangle(2, 2, 96, 18);
    p.Fill(awning);
    for (int i = 0; i < 8; ++i) {
        p.Rectangle(2.0f + i * 12.0f, 2, 6, 18);
        p.Fill(pal::White);
    }
    for (int row = 0; row < 3; ++row)
        art::Box(p, 6, 62.0f + row * 40.0f, 88, 5, 2, board, 0.6f);
}

eng::PicturePtr StandardBack() {
    return eng::MakePicture("shop-back-standard", {100, 160},
                            [](auto& p) { PaintShelves(p, pal::Cream, pal::Red, pal::Wood); });
}

// The potions page: a night-violet wall with a few sparkles.
eng::PicturePtr PotionsBack() {
    return eng::MakePicture("shop-back-potions", {100, 160}, [](auto& p) {
        PaintShelves(p, art::Lighten(pal::Lilac, 0.35f), pal::Purple, pal::WoodDark);
        for (auto [x, y] : {std::pair{18.0f, 34.0f},
                            {80.0f, 40.0f},
                            {50.0f, 88.0f},
                            {14.0f, 120.0f},
                            {86.0f, 128.0f}}) {
            art::StarPath(p, x, y, 3.2f, 1.3f, 4);
            p.Fill(pal::White.WithAlpha(0.8f));
        }
    });
}

// Pictures are cached by name, so each colour of tag has its own.
eng::PicturePtr Tag(const std::string& name, eng::Color fill) {
    return eng::MakePicture("shop-tag-" + name, {100, 36},
                            [fill](auto& p) { art::Box(p, 2, 2, 96, 32, 10, fill, 1.5f); });
}

eng::PicturePtr Cart() {
    static eng::PicturePtr pic = eng::MakePicture("shop-cart", {170, 86}, [](auto& p) {
        art::Line(p, 4, 10, 22, 10, 4, pal::GreyDark);  // the handle
        art::Shape(p, {{20, 14}, {166, 14}, {150, 62}, {34, 62}}, pal::Sky.WithAlpha(0.55f));
        for (int i = 1; i < 6; ++i) {
            // The basket narrows towards its bottom, so the ribs lean inwards: the first runs from
            // x 44 to about 45.3, the middle one stays at 92, and the last runs from 140 to about
            // 138.7.
            const float x = 20.0f + i * 24.0f;
            art::Line(p, x, 16, x - 4.0f * i / 6.0f + 2, 60, 1.5f, pal::InkSoft);
        }
        art::Line(p, 26, 38, 158, 38, 1.5f, pal::InkSoft);
        art::Disc(p, 50, 74, 9, pal::GreyDark);
        art::Disc(p, 136, 74, 9, pal::GreyDark);
    });
    return pic;
}

// The purchase buzz: two short falling square notes.
eng::ClipPtr NotEnoughCoins() {
    static eng::ClipPtr clip = art::synth::ToDeferredClip("MoneyNema", [] {
        namespace synth = art::synth;
        synth::Tone tone;
        tone.wave = synth::Wave::Square;
        tone.seconds = 0.12f;
        tone.volume = 0.35f;
        tone.frequency = 220.0f;
        tone.endFrequency = 190.0f;
        // The first note is rendered before the same tone object is given the second note's
        // pitches. With the 0.04 s gap the buzz lasts 0.28 s.
        synth::Samples first = synth::Render(tone);
        tone.frequency = 170.0f;
        tone.endFrequency = 140.0f;
        synth::Samples out = synth::Concat({first, synth::Silence(0.04f), synth::Render(tone)});
        synth::Declick(out);
        return out;
    });
    return clip;
}

// --- interface makers -----------------------------------------------------------------------

eng::GameObject& Box(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                     glm::vec2 place, glm::vec2 size) {
    // Places are relative to the parent, so anything put inside a tag or sign moves along with it.
    // The anchors stay as CreateUiObject leaves them.
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    auto* rect = o.GetComponent<eng::UiRect>();
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(place);
    return o;
}

eng::Image& Picture(eng::GameObject& o, eng::PicturePtr picture, bool keepAspect = true) {
    auto& image = o.AddComponent<eng::Image>();
    // A null picture leaves the image without a sprite. The food slots, the background and the
    // cart template are made this way, as what they show is chosen later.
    if (picture) image.sprite = eng::Sprite::FromPicture(std::move(picture));
    image.preserveAspect = keepAspect;
    return image;
}

eng::Text& Label(eng::Scene& scene, const std::string& name, eng::GameObject& parent,
                 const std::string& text, float fontSize, eng::Color color) {
    // The text gets a child object of its own, stretched over the parent, so the parent's box sets
    // the room it has. Wrapping is off: a long text stays on one line unless it holds its own line
    // breaks.
    eng::GameObject& o = eng::CreateUiObject(scene, name, &parent);
    o.GetComponent<eng::UiRect>()->StretchToParent();
    auto& label = o.AddComponent<eng::Text>(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    label.wrap = false;
    return label;
}

// The material of a background look, registered by name for the shelves to load.
void RegisterLook(const char* name, eng::PicturePtr picture) {
    // 250 x 400 keeps the 5:8 shape of both the picture and the shelves' panel, so the look isn't
    // distorted when it fills the panel.
    eng::TexturePtr texture = eng::Texture::FromPicture(name, std::move(picture), 250, 400);
    eng::Resources::Register<eng::Material>(
        name, eng::Material::Create(name, eng::Color::White(), std::move(texture)));
}

// --- pieces ---------------------------------------------------------------------------------

struct ShelfObjects {
    // What one shelf hands back for wiring into the shop manager. The pointers refer to objects
    // that live in the scene; nothing here owns them.
    std::vector<eng::ObjectRef> slots;
    eng::GameObject* priceObject = nullptr;
    eng::GameObject* restorObject = nullptr;
    eng::Text* price = nullptr;
    eng::Text* restors = nullptr;
};

// `shelf` counts from 1 to 3, as the object names do, while the layout arrays count from 0, hence
// the `shelf - 1` below. Shelf 2 gives foodShelf2Slot1 to foodShelf2Slot3 at y -50, with its tags
// at y -160. A value outside 1 to 3 would read past the arrays.
ShelfObjects Shelf(eng::Scene& scene, eng::GameObject& panel, int shelf, eng::AudioSource& sound) {
    ShelfObjects out;
    const std::string n = std::to_string(shelf);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& slot =
            Box(scene, "foodShelf" + n + "Slot" + std::to_string(i + 1), &panel,
                {ShelfSlotX[i], ShelfFoodY[shelf - 1]}, {ShelfSlotSize, ShelfSlotSize});
        Picture(slot, nullptr).SetEnabled(false);  // the shelves fill it at start
        auto& buy = slot.AddComponent<BuyFood>();
        // All nine slots play through the panel's one audio source, which the shop manager is
        // given too.
        buy.GlobalSource = &sound;
        buy.MoneyIma = art::SoundClip("coin");
        buy.MoneyNema = NotEnoughCoins();
        out.slots.emplace_back(&slot);
    }
    const float y = ShelfTagY[shelf - 1];
    // The two tags share the left half under the board: the price covers x -227 to -117 and the
    // restore tag -105 to -5. On the third shelf that leaves the right side to the cart, which
    // starts at x 65. Neither tag is a raycast target, so they don't take presses.
    eng::GameObject& price = Box(scene, "ShelfPrice" + n, &panel, {-172.0f, y}, {110, 36});
    Picture(price, Tag("price", pal::Yellow), false).raycastTarget = false;
    Picture(Box(scene, "ShelfPrice" + n + "Coin", &price, {-34, 0}, {28, 28}),
            art::IconPicturePtr("coin"))
        .raycastTarget = false;
    // Shifted right to clear the coin: the coin ends at x -20 inside the tag and the number's box
    // starts at -19.
    eng::GameObject& priceText = Box(scene, "shelf" + n + "Price", &price, {14, 0}, {66, 32});
    out.price = &Label(scene, "shelf" + n + "PriceText", priceText, "0", 22, pal::Ink);

    eng::GameObject& restor = Box(scene, "ShelfRestor" + n, &panel, {-55.0f, y}, {100, 36});
    Picture(restor, Tag("restore", pal::Mint), false).raycastTarget = false;
    eng::GameObject& restorText = Box(scene, "shelf" + n + "Restors", &restor, {0, 0}, {92, 32});
    out.restors = &Label(scene, "shelf" + n + "RestorsText", restorText, "+0%", 22, pal::GreenDark);
    out.priceObject = &price;
    out.restorObject = &restor;
    return out;
}

struct PotionSign {
    // One row of the potion table: the sign's object name, which also prefixes the names of its
    // parts, the food it stands for, the text on it and its place on the potions page.
    const char* name;
    const char* foodId;
    const char* effect;
    glm::vec3 page;  // in front of the shelves, under the first two boards
};

eng::GameObject& Potion(eng::Scene& scene, eng::GameObject& panel, const PotionSign& sign) {
    eng::GameObject& o = Box(scene, sign.name, &panel, {sign.page.x, sign.page.y}, {232, 54});
    // A std::string copy, because the parts' names below are built with +, which can't join two
    // plain character pointers.
    const std::string name = sign.name;
    // The tag picture is 100 x 36 but the sign is 232 x 54, so the aspect is deliberately not
    // kept; otherwise the tag wouldn't fill the sign.
    Picture(o, Tag("potion", pal::Cream), false).raycastTarget = false;
    Picture(Box(scene, name + "Picture", &o, {-92, 0}, {40, 40}), art::FoodPicturePtr(sign.foodId))
        .raycastTarget = false;
    eng::GameObject& text = Box(scene, name + "Text", &o, {-4, 0}, {132, 48});
    eng::GameObject& price = Box(scene, name + "Price", &o, {88, 0}, {52, 44});
    Picture(Box(scene, name + "Coin", &price, {0, 10}, {22, 22}), art::IconPicturePtr("coin"))
        .raycastTarget = false;
    eng::GameObject& priceText = Box(scene, name + "PriceText", &price, {0, -11}, {52, 22});
    // The tag component is given the food's id and both labels. The effect text is already on its
    // label, while the price label starts empty because no price is known here.
    auto& tag = o.AddComponent<PotionTag>();
    tag.foodId = sign.foodId;
    tag.effect = sign.effect;
    tag.label = &Label(scene, name + "Label", text, sign.effect, 14, pal::Purple);
    tag.label->lineSpacing = 1.1f;
    tag.priceLabel = &Label(scene, name + "PriceLabel", priceText, "", 16, pal::Ink);
    return o;
}

eng::Button& Arrow(eng::Scene& scene, const std::string& name, eng::GameObject& panel,
                   const char* icon, float x, eng::GameObject* managers, const char* operation) {
    eng::GameObject& o = Box(scene, name, &panel, {x, TitleY}, {64, 64});
    Picture(o, art::IconPicturePtr(icon));
    auto& button = o.AddComponent<eng::Button>();
    // The operation is a method name given as text, so the compiler doesn't check it: renaming
    // PreviousShelf or NextShelf on the manager means changing the strings passed in here. Without
    // a managers object the arrow is still drawn, but gets no operation.
    if (managers) button.onClick.AddOperation(managers, operation);
    return button;
}

// Where the supermarket's content goes: over the shelves' panel when the room has one.
eng::GameObject& Panel(eng::Scene& scene, eng::GameObject* supermarket) {
    // When the shelves' panel exists, the content becomes its child and stretches with it.
    // Otherwise a box of the same size is made 20 units above the centre of `supermarket`, which
    // is where the room puts that panel, so the layout constants hold either way.
    if (supermarket)
        if (eng::GameObject* shelves = supermarket->FindChild("SupermarketShelves")) {
            eng::GameObject& panel = eng::CreateUiObject(scene, "FoodShelves", shelves);
            panel.GetComponent<eng::UiRect>()->StretchToParent();
            return panel;
        }
    return Box(scene, "FoodShelves", supermarket, {0.0f, 20.0f}, ShelvesSize);
}

}  // namespace

// Builds the whole content first and wires the manager last. The managers object has to exist
// before this runs; the home scene builds it before the rooms. The order of the steps matters: the
// looks are registered under the manager's own names, the panel carries the sound the slots need,
// and the shelves, title, signs and cart must exist before their pointers are handed over.
void BuildSupermarket(eng::Scene& scene, eng::GameObject* supermarket) {
    // May be null. The managers object for the arrows comes from the same lookup, so without a
    // shop the arrows have no operation either.
    FoodShelfManager* shop = scene.FindComponent<FoodShelfManager>(true);
    eng::GameObject* managers = shop ? &shop->gameObject() : nullptr;
    RegisterLook(FoodShelfManager::standardMaterial, StandardBack());
    RegisterLook(FoodShelfManager::potionsMaterial, PotionsBack());

    eng::GameObject& panel = Panel(scene, supermarket);
    auto& sound = panel.AddComponent<eng::AudioSource>();
    eng::GameObject& background = eng::CreateUiObject(scene, "Background", &panel);
    background.GetComponent<eng::UiRect>()->StretchToParent();
    // Has no sprite: its look comes from one of the two materials registered above. Aspect keeping
    // is switched off on the next line so that the look covers the whole panel.
    Picture(background, nullptr).raycastTarget = false;
    background.GetComponent<eng::Image>()->preserveAspect = false;

    // Braced initialisers run from left to right, so the shelves are created in the order 1, 2, 3,
    // and shelves[0] is shelf 1 in the wiring below.
    ShelfObjects shelves[3] = {Shelf(scene, panel, 1, sound), Shelf(scene, panel, 2, sound),
                               Shelf(scene, panel, 3, sound)};

    // Fits between the arrows: the title reaches x 150 on either side and the arrows' inner edges
    // are at 168.
    eng::GameObject& title = Box(scene, "FoodTypeDisplay", &panel, {0.0f, TitleY}, {300, 56});
    eng::Text& titleText = Label(scene, "FoodTypeDisplayText", title, "", 38, pal::Chocolate);
    Arrow(scene, "PreviousShelfArrow", panel, "arrow-left", -200.0f, managers, "PreviousShelf");
    Arrow(scene, "NextShelfArrow", panel, "arrow-right", 200.0f, managers, "NextShelf");

    // The order Energy, Sleep, Hungry, Max is relied on twice below, where potions[] is assigned
    // and where places[] is filled, so a reordered row must be moved in all three. The numbers
    // inside the food ids follow a different order. The signs sit at nearly the same heights as
    // the first two shelves' tags, 36 against 40 and -164 against -160.
    const PotionSign signs[4] = {
        {"EnergyPotion", "food-potions-1-Energy-Potion", "fills happiness", {-122, 36, 0}},
        {"SleepPotion", "food-potions-4-Sleep-Potion", "fills sleep", {122, 36, 0}},
        {"HungryPotion", "food-potions-2-Hungry-Potion", "fills hunger", {-122, -164, 0}},
        {"MaxPotion", "food-potions-3-Max-Potion", "fills every need", {122, -164, 0}}};
    eng::GameObject* potions[4];
    for (int i = 0; i < 4; ++i)
        potions[i] = &Potion(scene, panel, signs[i]);

    eng::GameObject& cart = Box(scene, "Cart", &panel, CartPlace, CartSize);
    Picture(cart, Cart()).raycastTarget = false;
    // An empty marker without an image: its position inside the cart is what the manager is given.
    eng::GameObject& drop = Box(scene, "cartDrop", &cart, {6, 4}, {10, 10});
    eng::GameObject& cartTemplate =
        Box(scene, "cartTemplate", &cart, {0, 0}, {CartFoodSize, CartFoodSize});
    Picture(cartTemplate, nullptr).raycastTarget = false;
    // Inactive, so the template itself isn't seen in the cart; it is there to be copied for
    // purchases.
    cartTemplate.SetActive(false);

    // Everything visible exists by now, so a missing manager costs the wiring and leaves a
    // supermarket with empty shelves and placeholder texts instead of a crash.
    if (!shop) {
        eng::LogWarning("The supermarket is built without its shelf manager");
        return;
    }
    shop->foodTypes = {"fruits", "vegetables", "desserts", "fast-food",
                       "meals",  "drinks",     "potions"};
    // The lists of slot references are copied, so the manager doesn't depend on the local
    // `shelves` array after this function returns.
    shop->foodShelf1 = shelves[0].slots;
    shop->foodShelf2 = shelves[1].slots;
    shop->foodShelf3 = shelves[2].slots;
    shop->shelf1Price = shelves[0].price;
    shop->shelf2Price = shelves[1].price;
    shop->shelf3Price = shelves[2].price;
    shop->shelf1Restors = shelves[0].restors;
    shop->shelf2Restors = shelves[1].restors;
    shop->shelf3Restors = shelves[2].restors;
    shop->ShelfPrice1 = shelves[0].priceObject;
    shop->ShelfPrice2 = shelves[1].priceObject;
    shop->ShelfPrice3 = shelves[2].priceObject;
    shop->ShelfRestor1 = shelves[0].restorObject;
    shop->ShelfRestor2 = shelves[1].restorObject;
    shop->ShelfRestor3 = shelves[2].restorObject;
    shop->FoodTypeDisplay = &titleText;
    shop->Background = &background;
    shop->EnergyPotion = potions[0];
    shop->SleepPotion = potions[1];
    shop->HungryPotion = potions[2];
    shop->MaxPotion = potions[3];
    // The signs wait far off to the side of the shelves until the potions page shows them.
    FoodShelfManager::PotionPlaces* places[4] = {&shop->EnergyPotionPlaces,
                                                 &shop->SleepPotionPlaces,
                                                 &shop->HungryPotionPlaces, &shop->MaxPotionPlaces};
    for (int i = 0; i < 4; ++i) {
        // Each sign rests on the side it already stands on: Energy goes from x -122 to -1022 and
        // Sleep from 122 to 1022. Being 232 wide, a resting sign comes no nearer than 906 to the
        // centre, well outside the panel's half width of 250. This records the places and doesn't
        // move the signs, which were built at their page positions.
        const glm::vec3 rest = signs[i].page + glm::vec3(signs[i].page.x < 0 ? -900 : 900, 0, 0);
        *places[i] = {signs[i].page, rest, rest};
    }
    shop->cartTemplate = &cartTemplate;
    shop->cartDrop = &drop;
    // Sized for the cart: five copies of 44 set 24 apart span 4 * 24 + 44 = 140 of its 170 units.
    // Changing CartFoodSize or CartSize calls for checking this sum again.
    shop->cartPileStep = {24.0f, 14.0f, 0.0f};
    shop->cartPileRow = 5;
    shop->_Global = &sound;
    shop->Click = art::SoundClip("click");
}
