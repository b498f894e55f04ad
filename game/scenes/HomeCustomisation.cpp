/*
 * Turns the furniture the rooms have built into item containers, lays a tap spot for each over its
 * room's arrangement canvas, and connects the arrangement and wardrobe managers to the objects
 * they work with. BuildHomeCustomisation drives it: Furnish walks the furniture table, then
 * WireArrangement fills in the manager's fields, then the wardrobe is built. Objects are found by
 * name, so the rooms, pet, fridge shelf and display must exist first; a required one that is
 * missing stops the build with std::logic_error.
 */
#include "game/scenes/HomeCustomisation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/FurnitureArt.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/PetBuilder.h"
#include "game/art/PetRig.h"
#include "game/art/Shapes.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/ItemContainers.h"
#include "game/customisation/ItemResources.h"
#include "game/customisation/RotateEyes.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/customisation/closewarderobeandarangmant.h"
#include "game/scenes/CustomisationSounds.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/HomeWardrobe.h"

namespace {

namespace pal = art::pal;
using namespace HomeLayout;

// Inactive objects count as found, which matters here because the arrangement canvases are built
// hidden.
eng::GameObject& Need(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return *o;
}

// Model gives the container a child object with its own picture. Texture gives it one material
// shared by its quads, so a wall made of many tiles changes as one.
enum class Shows { Model, Texture };

// One piece of furniture: the object the rooms built, the catalogue category it shows and where
// on the arrangement canvas its tap spot sits (the middle of the picture unless given).
struct Furniture {
    // Looked up in the scene by this name, and also the stem of the names made from it, such as
    // "TvModel" and "TvSpot", so it has to be unique in the table.
    const char* object;
    const char* section;
    // Only unique together with the section: "carpet" appears under both "living-room" and "wc".
    const char* category;
    Shows shows;
    const char* canvas;
    // When false, the spot covers the furniture's own rectangle, which is known only for Model
    // entries. Texture entries get no ModelFrame, so each of them gives a spot by hand; without
    // one it would fall back to a single world unit around the object's position.
    bool spotAt = false;
    glm::vec2 spot{0.0f};  // world x, y of a small spot (walls and floors)
};

const Furniture kFurniture[] = {
    {"livingRoomWall",
     "living-room",
     "wall",
     Shows::Texture,
     "livingRoomArrangementCanvas",
     true,
     {-2.6f, 2.6f}},
    {"livingRoomFloor",
     "living-room",
     "floor",
     Shows::Texture,
     "livingRoomArrangementCanvas",
     true,
     {0.35f, -2.4f}},
    {"LivingCarpet",
     "living-room",
     "carpet",
     Shows::Model,
     "livingRoomArrangementCanvas",
     true,
     {-2.0f, -2.45f}},
    {"Tv", "living-room", "tv", Shows::Model, "livingRoomArrangementCanvas"},
    {"Picture", "living-room", "picture", Shows::Model, "livingRoomArrangementCanvas"},
    {"Decoration", "living-room", "ukrasi", Shows::Model, "livingRoomArrangementCanvas"},
    {"Window", "kitchen", "window", Shows::Model, "KitchenArrangementCanvas"},
    {"Table", "kitchen", "table", Shows::Model, "KitchenArrangementCanvas"},
    {"Fridge", "kitchen", "fridge1", Shows::Model, "KitchenArrangementCanvas"},
    {"WCWall", "wc", "tile", Shows::Texture, "WCArrangementCanvas", true, {-1.2f, 2.6f}},
    {"Toilet", "wc", "toilet", Shows::Model, "WCArrangementCanvas"},
    {"BathMat", "wc", "carpet", Shows::Model, "WCArrangementCanvas", true, {-2.75f, -2.5f}},
    {"ShowerCurtain", "wc", "curtain", Shows::Model, "WCArrangementCanvas"},
    {"WallPictures", "bed-room", "wallpictures", Shows::Model, "BedRoomArrangementCanvas"},
    {"Bed", "bed-room", "bedclothes", Shows::Model, "BedRoomArrangementCanvas"},
    {"Posteljina",
     "bed-room",
     "posteljina",
     Shows::Model,
     "BedRoomArrangementCanvas",
     true,
     {-0.5f, -2.2f}},
    {"Lamp", "bed-room", "lamp", Shows::Model, "BedRoomArrangementCanvas"},
};

// A tap spot: a soft round badge with two turning arrows, "tap to change".
eng::PicturePtr SpotPicture() {
    static eng::PicturePtr pic = eng::MakePicture("arrange-spot", {100, 100}, [](auto& p) {
        art::Disc(p, 50, 50, 40, pal::Cream.WithAlpha(0.92f), 4);
        p.NewPath();
        // Angles are in radians. The two arcs each span 2.3 and start about half a turn apart (3.6
        // - 3.14 = 0.46), and the arrowheads below mirror each other through the centre (50, 50),
        // so the badge looks the same upside down.
        p.Arc(50, 50, 22, 3.6f, 5.9f);
        p.Stroke(pal::Teal, 8);
        p.NewPath();
        p.Arc(50, 50, 22, 0.45f, 2.75f);
        p.Stroke(pal::Teal, 8);
        art::Shape(p, {{72, 28}, {82, 44}, {62, 44}}, pal::Teal, 0);
        art::Shape(p, {{28, 72}, {18, 56}, {38, 56}}, pal::Teal, 0);
    });
    return pic;
}

// The outline of a piece of furniture that can be changed.
eng::PicturePtr FramePicture() {
    static eng::PicturePtr pic = eng::MakePicture("arrange-frame", {100, 100}, [](auto& p) {
        p.RoundedRect(3, 3, 94, 94, 12);
        p.Fill(pal::White.WithAlpha(0.12f));
        p.RoundedRect(3, 3, 94, 94, 12);
        p.Stroke(pal::Gold.WithAlpha(0.9f), 3);
    });
    return pic;
}

// Makes the furniture object a container: the picture the room gave it becomes the scene's own
// model (a child), or, for walls and floors, its material's texture.
InstantiateItems& MakeContainer(eng::Scene& scene, eng::GameObject& o, const Furniture& f) {
    std::vector<eng::PictureRenderer*> pictures;
    if (auto* own = o.GetComponent<eng::PictureRenderer>()) pictures.push_back(own);
    // Children are searched only when the object has no picture of its own, so a picture on a
    // child never replaces or joins the parent's.
    if (pictures.empty())  // a tiled wall: one picture per tile
        for (eng::GameObject* child : o.children())
            if (auto* r = child->GetComponent<eng::PictureRenderer>()) pictures.push_back(r);
    if (pictures.empty())
        throw std::logic_error(std::string("home scene: \"") + f.object + "\" shows no picture");

    auto& container = o.AddComponent<InstantiateItems>();
    container.JSONLevel0 = f.section;
    container.JSONLevel1 = f.category;
    container.uniqueID = 0;
    o.tag = customisation::kItemContainer;
    if (f.shows == Shows::Texture) {
        container._setMaterialOnly = true;
        // The texture comes from the first picture alone, and the other tiles then show that same
        // one. They must share this material: a texture set on it later reaches each tile at once.
        container._material =
            eng::Material::Create(std::string(f.object) + "Material", eng::Color::White(),
                                  eng::Texture::FromPicture(pictures[0]->picture));
        for (eng::PictureRenderer* r : pictures) {
            // The quad takes over the tile's size, pivot and sorting order so that it covers the
            // same place. The old picture is then switched off, or both would be drawn there.
            auto& quad = r->gameObject().AddComponent<eng::QuadRenderer>();
            quad.size = r->size;
            quad.pivot = r->pivot;
            quad.sortingOrder = r->sortingOrder;
            quad.SetSharedMaterial(container._material);
            r->SetEnabled(false);
        }
        return container;
    }
    eng::PictureRenderer& r = *pictures[0];
    // Keeps the original size and pivot on the container itself, since its own picture is disabled
    // below. WorldRect reads them from here, so this has to happen before TapSpot is called.
    o.AddComponent<ModelFrame>(r.size, r.pivot);
    eng::GameObject& model = scene.CreateObject(std::string(f.object) + "Model", &o);
    auto& shown = model.AddComponent<eng::PictureRenderer>(r.picture, r.size);
    shown.pivot = r.pivot;
    r.SetEnabled(false);
    return container;
}

// The furniture's rectangle in world units (centre and size).
void WorldRect(const eng::GameObject& o, glm::vec2& centre, glm::vec2& size) {
    const glm::vec3 p = o.transform.GetPosition();
    size = {1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    if (const auto* frame = o.GetComponent<ModelFrame>()) {
        size = frame->size;
        pivot = frame->pivot;
    }
    // The position marks the pivot, not the middle, so the difference is added back. A piece 2 by
    // 3 units with pivot {0.5, 0} standing at (1, -2) has its centre at (1, -2 + 0.5 * 3) = (1,
    // -0.5).
    centre = glm::vec2(p.x, p.y) + (glm::vec2(0.5f) - pivot) * size;
}

void TapSpot(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& container,
             const Furniture& f) {
    const std::string name = std::string(f.object) + "Spot";
    glm::vec2 centre;
    glm::vec2 size;
    if (f.spotAt) {
        centre = f.spot;
        size = {0.9f, 0.9f};
    } else {
        WorldRect(container, centre, size);
    }
    const glm::vec2 at = home::CanvasPointOf({centre.x, centre.y, 0.0f});
    // 96 canvas units per world unit is what CanvasPointOf works out when CameraSize is 5, so the
    // two must change together. The clamp keeps small pieces easy to tap and large ones from
    // filling the canvas: a 0.9 spot becomes 86.4 square, while a piece 5 by 1 becomes 330 by 96
    // instead of 480 by 96.
    const glm::vec2 px = glm::clamp(size * 96.0f, glm::vec2(84.0f), glm::vec2(330.0f, 300.0f));
    eng::GameObject& spot = home::UiBox(scene, name, &canvas, {0, 0}, {0.5f, 0.5f}, at, px);
    // The frame picture is square, so it must be allowed to stretch to the furniture's
    // proportions. A hand-placed spot gets a fully clear image instead, which leaves the button a
    // surface to tap while only the badge is seen.
    if (!f.spotAt)
        home::AddImage(spot, FramePicture()).preserveAspect = false;
    else
        home::AddImage(spot, nullptr, eng::Color(1, 1, 1, 0));
    auto& button = spot.AddComponent<eng::Button>();
    // The operation is found by its text on the container object, so renaming the method without
    // changing this string is not caught when compiling.
    button.onClick.AddOperation(&container, "CicleItems");
    eng::GameObject& badge =
        home::UiBox(scene, name + "Badge", &spot, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    // The badge lies over the button, so it must let the pointer through for a tap in the middle
    // to reach the button.
    home::AddImage(badge, SpotPicture()).raycastTarget = false;
}

void Furnish(eng::Scene& scene) {
    for (const Furniture& f : kFurniture) {
        eng::GameObject& o = Need(scene, f.object);
        MakeContainer(scene, o, f);
        // Runs after MakeContainer, which adds the ModelFrame that sizes the spot.
        TapSpot(scene, Need(scene, f.canvas), o, f);
    }
}

// The two controls that leave the modes, at the top of the left column (the mini-games icon's
// place, which the modes hide).
eng::GameObject& ExitButton(eng::Scene& scene, eng::GameObject& canvas, const char* name) {
    eng::Button& b = home::IconButton(scene, name, &canvas, art::IconPicturePtr("check"), {0, 1},
                                      {56, -200}, {88, 88});
    eng::GameObject& o = b.gameObject();
    // The component sits on the button's own object because the click operation below names that
    // object as its target.
    o.AddComponent<closewarderobeandarangmant>();
    b.onClick.AddOperation(&o, "Close");
    o.SetActive(false);
    return o;
}

// The brush icon swells and settles while its "klikCetka" state plays.
class BrushSweep : public eng::Component<BrushSweep> {
  public:
    void LateUpdate() override {
        const auto* anim = gameObject().GetComponent<eng::Animator>();
        float scale = 1.0f;
        if (anim && anim->GetCurrentStateName() == "klikCetka") {
            // The sine over half a turn takes the scale from 1 up to 1.3 at t = 0.5 and back to 1
            // at t = 1. Capping t at 1 matters, as a later time would turn the sine negative and
            // shrink the icon below its normal size.
            const double t = std::min(1.0, anim->GetNormalizedTime());
            scale = 1.0f + 0.3f * static_cast<float>(std::sin(t * 3.14159265));
        }
        // Written on each late update, also at rest, so a scale set on this object by other code
        // does not last.
        gameObject().transform.localScale = {scale, scale, 1.0f};
    }
};

// Created on the first call and shared afterwards. The state name "klikCetka" is also compared as
// text in BrushSweep, so both places must be renamed together.
std::shared_ptr<const eng::AnimatorController> BrushIconController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("ArangmentIcon");
        c->AddState("miruje", 1.0, true);              // at rest (the first state)
        c->AddState("klikCetka", 1.0).Then("miruje");  // the brush sweeps before the mode opens
        return c;
    }();
    return controller;
}

void WireArrangement(eng::Scene& scene, ArrangementManager& a, eng::GameObject& hud) {
    eng::GameObject& managers = Need(scene, "Managers");
    a.character = &Need(scene, art::kPetObjectName);
    a.playerUI = &Need(scene, "ButonsMain");
    a.Sapun = &Need(scene, "Soap");
    a.foodCanvas = &Need(scene, "FridgeShelf");
    a.MiniGames = &Need(scene, "Play");
    // A plain lookup, unlike its neighbours: without the icon the field is left null and the build
    // goes on.
    a.Guitar = scene.FindIncludingInactive("GuitarIcon");  // when the activities are built
    a.EnterWardrobeMode = &Need(scene, "WarderobeIcon");
    eng::GameObject& brush = Need(scene, "ArrangeIcon");
    a.enterArrangementButton = &brush;
    // The animator goes on the icon itself because BrushSweep looks for one on its own object.
    a.ArangmentIcon = &brush.AddComponent<eng::Animator>(BrushIconController());
    brush.AddComponent<BrushSweep>();
    brush.GetComponent<eng::Button>()->onClick.AddOperation(&managers, "EnterArangment");
    a.exitArrangementButton = &ExitButton(scene, hud, "exitArrangementButton");
    a.Global = managers.GetComponent<eng::AudioSource>();
    a.Select = CustomisationSounds::Select();
    a.ImaPare = CustomisationSounds::Bought();
    a.NemaPare = CustomisationSounds::CannotBuy();
    a.Next = CustomisationSounds::Next();
    // Called last, so the panel builder receives a manager whose fields above are already filled
    // in.
    home::BuildItemPanel(scene, hud, a);
}

}  // namespace

namespace home {
// CameraSize is half the visible height, so perUnit is canvas units per world unit, and 270 and
// 480 are the middle of the 540 by 960 canvas. With CameraSize 5, a point 1 right and 2 up from
// the camera lands at (96 + 270, 192 + 480) = (366, 672). Depth is ignored.
glm::vec2 CanvasPointOf(glm::vec3 world) {
    const float perUnit = 960.0f / (2.0f * CameraSize);
    return {(world.x - CameraPosition.x) * perUnit + 270.0f,
            (world.y - CameraPosition.y) * perUnit + 480.0f};
}
}  // namespace home

void BuildHomeCustomisation(eng::Scene& scene) {
    eng::GameObject& managers = Need(scene, "Managers");
    eng::GameObject& hud = Need(scene, "HudCanvas");
    Furnish(scene);
    // "Managers" must already carry both manager components; they are dereferenced here without a
    // null check.
    WireArrangement(scene, *managers.GetComponent<ArrangementManager>(), hud);
    WardrobeMenager& wardrobe = *managers.GetComponent<WardrobeMenager>();
    home::BuildWardrobe(scene, hud, wardrobe);
    wardrobe.ExitWardrobeMode = &ExitButton(scene, hud, "ExitWardrobeMode");
    // Read only after WireArrangement has passed the arrangement manager to BuildItemPanel, since
    // no other step here could have filled in its panel.
    wardrobe.ArrangementPanel = managers.GetComponent<ArrangementManager>()->arrangementPanel;
}
