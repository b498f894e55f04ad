// The five rooms, each a root object named after the room manager's field, furnished with the
// first variant of every catalogue category it has.
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/FurnitureArt.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/home/ShowerRose.h"
#include "game/home/ToiletSeatFront.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/HomeShop.h"

using namespace HomeLayout;

namespace {

eng::PicturePtr Item(const char* section, const char* category) {
    return art::FurniturePicturePtr(section, category, 0);
}

// Wall from the floor line up past the top of the view, floor below it. A tiled wall repeats
// its picture `tiles` times across (and as often up as keeps the tiles square).
void WallAndFloor(eng::Scene& scene, eng::GameObject& room, eng::PicturePtr wall,
                  eng::PicturePtr floor, int tiles = 1) {
    const float wallHeight = 5.2f - FloorTop;
    const float width = ViewWidth + 0.4f;
    if (tiles <= 1) {
        home::WorldPicture(scene, room.name + "Wall", &room, std::move(wall), {width, wallHeight},
                           {CameraPosition.x, FloorTop + wallHeight / 2.0f, WallZ});
    } else {
        eng::GameObject& tiled = scene.CreateObject(room.name + "Wall", &room);
        const float side = width / static_cast<float>(tiles);
        const int rows = static_cast<int>(wallHeight / side) + 1;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < tiles; ++col)
                home::WorldPicture(scene, "Tile", &tiled, wall, {side, side},
                                   {CameraPosition.x - width / 2.0f + side * (col + 0.5f),
                                    FloorTop + side * (row + 0.5f), WallZ});
    }
    const float floorHeight = FloorTop + 5.2f;
    home::WorldPicture(scene, room.name + "Floor", &room, std::move(floor),
                       {ViewWidth + 0.4f, floorHeight},
                       {CameraPosition.x, FloorTop - floorHeight / 2.0f, FloorZ});
}

void LivingRoom(eng::Scene& scene) {
    eng::GameObject& room = scene.CreateObject("livingRoom");
    WallAndFloor(scene, room, Item("living-room", "wall"), Item("living-room", "floor"));
    // The rug lies flat on the floor under the pet's feet: wide and low.
    home::WorldPicture(scene, "LivingCarpet", &room, Item("living-room", "carpet"), {4.2f, 1.0f},
                       {-2.0f, -3.05f, RugZ});
    // Between the side icons' columns, above the pet's ears.
    home::WorldPicture(scene, "Tv", &room, Item("living-room", "tv"), {1.8f, 1.44f},
                       {FurnitureRight - 0.9f, 1.25f, FurnitureZ});
    home::WorldPicture(scene, "Picture", &room, Item("living-room", "picture"), {1.1f, 1.375f},
                       {FurnitureLeft + 0.55f, 1.5f, FurnitureZ});
    home::WorldPicture(scene, "Decoration", &room, Item("living-room", "ukrasi"), {0.9f, 1.5f},
                       {FurnitureRight - 0.45f, -1.45f, FurnitureZ});
}

void Kitchen(eng::Scene& scene) {
    eng::GameObject& room = scene.CreateObject("Kitchen");
    WallAndFloor(scene, room, home::backdrop::KitchenWall(), home::backdrop::KitchenFloor());
    home::WorldPicture(scene, "Window", &room, Item("kitchen", "window"), {1.8f, 1.8f},
                       {-1.9f, 1.7f, FurnitureZ});
    home::WorldPicture(scene, "Table", &room, Item("kitchen", "table"), {1.8f, 1.26f},
                       {0.05f, -2.55f, FurnitureZ});
    // The fridge: a tap on it opens the supermarket.
    eng::GameObject& fridge = home::WorldPicture(scene, "Fridge", &room, Item("kitchen", "fridge1"),
                                                 {1.5f, 2.8f}, {-3.95f, -1.6f, FurnitureZ});
    fridge.AddComponent<eng::BoxCollider>(glm::vec3(1.5f, 2.8f, 0.4f));
    // The fridge shelf along the bottom, in front of the pet.
    BuildFridgeShelf(scene, &room);
    room.SetActive(false);
}

void Bathroom(eng::Scene& scene) {
    eng::GameObject& room = scene.CreateObject("WC");
    WallAndFloor(scene, room, Item("wc", "tile"), home::backdrop::WcFloor(), 4);
    home::WorldPicture(scene, "BathMat", &room, Item("wc", "carpet"), {1.6f, 0.8f},
                       {-2.75f, -3.35f, RugZ});
    home::WorldPicture(scene, "Toilet", &room, Item("wc", "toilet"), {1.4f, 2.0f},
                       {-0.75f, -2.2f, FurnitureZ});
    // During a visit the bowl and the seat's front are drawn again in front of the pet.
    eng::GameObject& front =
        home::WorldPicture(scene, "ToiletFront", &room, home::backdrop::ToiletFront(), {1.4f, 2.0f},
                           {-0.75f, -2.2f, FrontZ + 0.5f});
    front.AddComponent<ToiletSeatFront>();
    // The stream while the pet pees on the toilet.
    home::WorldPicture(scene, "Pisaj", &room, home::backdrop::Stream(), {0.15f, 0.5f},
                       {-0.75f, -2.0f, -0.6f})
        .SetActive(false);
    // The curtain slides along x -3.3..-2.64 behind the pet; it starts drawn aside.
    eng::GameObject& curtain =
        home::WorldPicture(scene, "ShowerCurtain", &room, Item("wc", "curtain"), {1.0f, 3.4f},
                           {-3.3f, -0.4f, FurnitureZ - 1.0f});
    curtain.AddComponent<eng::BoxCollider>(glm::vec3(1.0f, 3.4f, 0.2f));
    // From just under the display down to its rose over the shower.
    home::WorldPicture(scene, "ShowerPipe", &room, home::backdrop::ShowerPipe(), {0.9f, 1.5f},
                       {-2.7f, HudBottomY - 0.75f, FurnitureZ});
    home::WorldPicture(scene, "ShowerRose", &room, home::backdrop::ShowerRose(), {0.9f, 1.5f},
                       {-2.7f, HudBottomY - 0.75f, FurnitureZ})
        .AddComponent<ShowerRose>();
    // The shower head (shown while there is foam to rinse) and the soap, both dragged.
    eng::GameObject& tus = home::WorldPicture(scene, "Tus", &room, home::backdrop::ShowerHead(),
                                              {1.0f, 1.0f}, {-2.75f, 2.1f, -0.5f});
    tus.AddComponent<eng::BoxCollider>(glm::vec3(1.0f, 1.0f, 0.2f));
    tus.SetActive(false);
    eng::GameObject& soap = home::WorldPicture(scene, "Soap", &room, home::backdrop::SoapBar(),
                                               {0.7f, 0.42f}, {-4.3f, -1.2f, -0.5f});
    soap.AddComponent<eng::BoxCollider>(glm::vec3(0.7f, 0.42f, 0.2f));
    // The foam holder: bubbles live under it; bubbles on its layer are drawn by the WC camera.
    eng::GameObject& foam = scene.CreateObject("SoapClones", &room);
    foam.layer = WcEffectsLayer;
    foam.SetActive(false);
    room.SetActive(false);
}

void Bedroom(eng::Scene& scene) {
    eng::GameObject& room = scene.CreateObject("BedRoom");
    WallAndFloor(scene, room, home::backdrop::BedroomWall(), home::backdrop::BedroomFloor());
    home::WorldPicture(scene, "WallPictures", &room, Item("bed-room", "wallpictures"), {1.1f, 1.4f},
                       {FurnitureLeft + 0.55f, 1.5f, FurnitureZ});
    // The bed along the floor, its pillow on the left; the lamp beside it, clear of the icons.
    // (The sheets' picture is the arrangement mode's; the blanket over the pet is the room's.)
    home::WorldPicture(scene, "Bed", &room, Item("bed-room", "bedclothes"), {3.3f, 2.2f},
                       {BedCentre.x, BedCentre.y, FurnitureZ});
    // The bedclothes lie under the pet, its head on their pillow; the folded-back blanket is
    // drawn again over its body.
    home::WorldPicture(scene, "Posteljina", &room, Item("bed-room", "posteljina"), {3.0f, 1.5f},
                       {BedCentre.x, BedCentre.y + 0.05f, FurnitureZ - 0.2f});
    home::WorldPicture(scene, "BedBlanket", &room, home::backdrop::BedBlanket(), {2.2f, 1.3f},
                       {BedCentre.x + 0.45f, BedCentre.y - 0.15f, FrontZ});
    eng::GameObject& lamp =
        home::WorldPicture(scene, "Lamp", &room, Item("bed-room", "lamp"), {0.9f, 1.65f},
                           {FurnitureRight - 0.45f, -1.35f, FurnitureZ - 0.5f});
    lamp.AddComponent<eng::BoxCollider>(glm::vec3(0.9f, 1.65f, 0.2f));
    // The sleeping pet's Z letters, placed in the room; stopping the sleep effect removes them.
    eng::GameObject& z = home::WorldPicture(scene, "ZZZ", &room, home::backdrop::SleepLetters(),
                                            {1.0f, 1.0f}, {-1.3f, -0.6f, FrontZ});
    z.tag = "ZZZ";
    room.SetActive(false);
}

// The supermarket is drawn over the kitchen as a panel of its own, above the display's icons.
// Everything above the room buttons is the shop's: a press there never reaches the kitchen
// behind it. The close button and the kitchen button both lead back to the kitchen.
void Supermarket(eng::Scene& scene) {
    eng::GameObject& market = eng::CreateCanvas(scene, "Supermarket", {540.0f, 960.0f});
    market.GetComponent<eng::Canvas>()->sortingOrder = SupermarketSortingOrder;
    home::AddImage(home::UiBox(scene, "SupermarketBlocker", &market, {0.5f, 1}, {0.5f, 1}, {0, 0},
                               {540.0f, 960.0f - RoomButtonsHeight}),
                   nullptr, art::pal::Ink.WithAlpha(0.35f));
    // The shelves' panel: its foods, tags, arrows, potion signs and cart come with it.
    eng::GameObject& shelves = home::UiBox(scene, "SupermarketShelves", &market, {0.5f, 0.5f},
                                           {0.5f, 0.5f}, {0, 20}, ShopLayout::ShelvesSize);
    BuildSupermarket(scene, &market);
    eng::Button& close =
        home::IconButton(scene, "SupermarketClose", &shelves, art::IconPicturePtr("close"), {1, 1},
                         {-22, -22}, {72, 72});
    if (eng::GameObject* managers = scene.Find("Managers"))
        close.onClick.AddOperation(managers, "CloseSupermarket");

    // The balance in its own box above the panel, with its coin.
    eng::GameObject& coins =
        home::UiBox(scene, "SupermarketCoins", &market, {0.5f, 1}, {0.5f, 1}, {0, -6}, {170, 50});
    home::AddImage(coins, home::backdrop::CoinBox()).raycastTarget = false;
    home::AddImage(home::UiBox(scene, "SupermarketCoinPicture", &coins, {0, 0.5f}, {0, 0.5f},
                               {6, 0}, {40, 40}),
                   art::IconPicturePtr("coin"))
        .raycastTarget = false;
    eng::GameObject& text = home::UiBox(scene, "coinDisplaySupermarket", &coins, {1, 0.5f},
                                        {1, 0.5f}, {-12, 0}, {110, 44});
    home::AddText(text, "50", 30, art::pal::GoldDark).alignment = eng::TextAnchor::MiddleRight;
    market.SetActive(false);
}

}  // namespace

void BuildHomeCamera(eng::Scene& scene) {
    eng::GameObject& main = scene.CreateObject("Main Camera");
    main.tag = "MainCamera";
    main.transform.localPosition = CameraPosition;
    auto& camera = main.AddComponent<eng::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = CameraSize;
    camera.backgroundColor = art::pal::Cream;
    camera.cullingMask = ~(1u << WcEffectsLayer);

    // The WC's own camera draws the bathroom's water and foam over the room.
    eng::GameObject& wc = scene.CreateObject("WcCamera");
    wc.transform.localPosition = CameraPosition;
    auto& wcCamera = wc.AddComponent<eng::Camera>();
    wcCamera.orthographic = true;
    wcCamera.orthographicSize = CameraSize;
    wcCamera.depth = 1.0f;
    wcCamera.clearFlags = eng::CameraClearFlags::DepthOnly;
    wcCamera.cullingMask = 1u << WcEffectsLayer;
    wc.SetActive(false);
}

void BuildHomeRooms(eng::Scene& scene) {
    LivingRoom(scene);
    Kitchen(scene);
    Bathroom(scene);
    Bedroom(scene);
    Supermarket(scene);
}
