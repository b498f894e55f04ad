#include "game/scenes/HomeWardrobe.h"

#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/FurnitureArt.h"
#include "game/art/IconArt.h"
#include "game/art/PetBuilder.h"
#include "game/art/PetRig.h"
#include "game/art/WardrobeFurnitureArt.h"
#include "game/core/Managers.h"
#include "game/customisation/InstantiateItems.h"
#include "game/customisation/ItemContainers.h"
#include "game/customisation/ItemResources.h"
#include "game/customisation/RotateEyes.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

namespace {

using namespace HomeLayout;

eng::GameObject& Need(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return *o;
}

// The wardrobe's doors follow its state machine: shut and out of sight at rest, opening over
// the "warderobe" state, open while the wardrobe mode is on; leaving the mode shuts them.
class WardrobeDoors : public eng::Component<WardrobeDoors> {
  public:
    eng::ObjectRef cabinet, leftDoor, rightDoor;
    void LateUpdate() override {
        auto* anim = gameObject().GetComponent<eng::Animator>();
        const WardrobeMenager* wardrobe = Managers::Wardrobe();
        if (!anim || !cabinet || !leftDoor || !rightDoor) return;
        const bool modeOn = wardrobe && wardrobe->isActiveWarderobe;
        if (wasOn_ && !modeOn) anim->Play("zatvoren");
        wasOn_ = modeOn;
        const std::string& state = anim->GetCurrentStateName();
        float open = 0.0f;
        if (state == "warderobe")
            open = static_cast<float>(std::min(1.0, anim->GetNormalizedTime()));
        if (state == "otvoren" || modeOn) open = 1.0f;
        const bool shown = state != "zatvoren" || modeOn;
        cabinet->SetActive(shown);
        // A door turns on its hinge: seen from the front it narrows towards its side.
        const float width = 1.0f - 0.8f * open;
        leftDoor->transform.localScale = {width, 1.0f, 1.0f};
        rightDoor->transform.localScale = {width, 1.0f, 1.0f};
    }

  private:
    bool wasOn_ = false;
};

std::shared_ptr<const eng::AnimatorController> WardrobeController() {
    static auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>("WarderobeAnim");
        c->AddState("zatvoren", 1.0, true);  // shut (the first state)
        c->AddState("warderobe", 1.0).Then("otvoren");
        c->AddState("otvoren", 1.0, true);
        return c;
    }();
    return controller;
}

// The wardrobe stands behind the pet in the living room, hidden while shut.
eng::Animator& Furniture(eng::Scene& scene) {
    eng::GameObject& room = Need(scene, "livingRoom");
    eng::GameObject& wardrobe = scene.CreateObject("Warderobe", &room);
    wardrobe.transform.localPosition = {CharacterLivingRoomPostion.x, -1.0f, FurnitureZ - 0.4f};
    eng::Animator& anim = wardrobe.AddComponent<eng::Animator>(WardrobeController());
    auto& doors = wardrobe.AddComponent<WardrobeDoors>();
    const glm::vec2 size{3.6f, 4.5f};
    eng::GameObject& cabinet = home::WorldPicture(scene, "WarderobeCabinet", &wardrobe,
                                                  art::WardrobeCabinetPicture(), size, {0, 0, 0});
    // Hinged at the cabinet's sides: each door's pivot is its outer edge.
    eng::GameObject& left = scene.CreateObject("WarderobeDoorLeft", &cabinet);
    left.transform.localPosition = {-size.x / 2.0f + 0.05f, -0.08f, -0.01f};
    left.AddComponent<eng::PictureRenderer>(art::WardrobeDoorPicture(true),
                                            glm::vec2(size.x / 2.0f - 0.05f, size.y - 0.24f))
        .pivot = {0.0f, 0.5f};
    eng::GameObject& right = scene.CreateObject("WarderobeDoorRight", &cabinet);
    right.transform.localPosition = {size.x / 2.0f - 0.05f, -0.08f, -0.01f};
    right
        .AddComponent<eng::PictureRenderer>(art::WardrobeDoorPicture(false),
                                            glm::vec2(size.x / 2.0f - 0.05f, size.y - 0.24f))
        .pivot = {1.0f, 0.5f};
    doors.cabinet = &cabinet;
    doors.leftDoor = &left;
    doors.rightDoor = &right;
    cabinet.SetActive(false);
    return anim;
}

struct Slot {
    const char* object;  // the anchor on the pet's rig
    const char* category;
    glm::vec2 size;  // the model's frame, in the part's units
    glm::vec2 pivot;
};

const Slot kSlots[] = {
    {art::kHatSlot, "hats", {1.1f, 0.77f}, {0.5f, 0.14f}},
    {art::kGlassesSlot, "glasses", {0.98f, 0.39f}, {0.5f, 0.5f}},
    {art::kClothesSlot, "clothes", {1.16f, 1.04f}, {0.5f, 0.5f}},
};

InstantiateItems& Container(eng::GameObject& o, const char* category) {
    auto& c = o.AddComponent<InstantiateItems>();
    c.JSONLevel0 = "wardrobe";
    c.JSONLevel1 = category;
    o.tag = customisation::kWardrobeContainer;
    return c;
}

// The outfit slots on the pet. Hats, glasses and clothes hang models on their anchors, so they
// follow the head and body in every pose; the eyes take textures on the two eye materials; the
// fur's model repaints the pet.
void Slots(eng::Scene& scene, eng::GameObject& pet) {
    for (const Slot& s : kSlots) {
        eng::GameObject& anchor = Need(scene, s.object);
        anchor.AddComponent<ModelFrame>(s.size, s.pivot);
        Container(anchor, s.category);
    }
    auto* rig = pet.GetComponent<art::PetRig>();
    eng::GameObject& eyes = *rig->Part(art::PetPart::Eyes);
    eng::GameObject& eyeSlot = scene.CreateObject("EyesSlot", &eyes);
    InstantiateItems& e = Container(eyeSlot, "eyes");
    e._setMaterialOnly = true;
    e._twoMaterials = true;
    e._material = rig->leftEye();
    e._material2 = rig->rightEye();
    Container(scene.CreateObject("FurSlot", &pet), "fur");

    // The eyes look where the finger is.
    eng::GameObject& look = scene.CreateObject("EyesLook", &eyes);
    pet.AddComponent<RotateEyes>().lookingObj = &look;
}

// The wardrobe canvas: a column of slot buttons down the left side, where the icons the mode
// hides stand (each shows an item of its slot), and the eye-cycling button beside the eyes'.
eng::GameObject& Canvas(eng::Scene& scene, eng::GameObject& hud) {
    eng::GameObject& canvas = home::UiFill(scene, "WardrobeCanvas", &hud);
    struct Button {
        const char* name;
        const char* target;
        const char* picture;  // the item drawn on the button
    };
    const Button buttons[] = {{"HatButton", art::kHatSlot, "wardrobe-hat-2"},
                              {"GlassesButton", art::kGlassesSlot, "wardrobe-glasses-3"},
                              {"EyesButton", "EyesSlot", "wardrobe-eyes-2"},
                              {"ClothesButton", art::kClothesSlot, "wardrobe-clothes-2"},
                              {"FurButton", "FurSlot", "wardrobe-fur-3"}};
    float y = -300.0f;
    for (const Button& b : buttons) {
        eng::Button& button = home::IconButton(
            scene, b.name, &canvas, art::IconPicturePtr("button"), {0, 1}, {56, y}, {92, 92});
        eng::GameObject& self = button.gameObject();
        home::AddImage(home::UiBox(scene, std::string(b.name) + "Picture", &self, {0.5f, 0.5f},
                                   {0.5f, 0.5f}, {0, 0}, {70, 70}),
                       art::ItemPicturePtr(b.picture))
            .raycastTarget = false;
        button.onClick.AddOperation(&Need(scene, b.target), "CicleItems");
        y -= 100.0f;
    }
    eng::Button& eyes =
        home::IconButton(scene, "CicleEyesButton", &canvas, art::IconPicturePtr("arrow-right"),
                         {0, 1}, {150, -500}, {72, 72});
    eyes.onClick.AddOperation(&Need(scene, "Managers"), "CicleEyes");
    canvas.SetActive(false);
    return canvas;
}

}  // namespace

namespace home {

void BuildWardrobe(eng::Scene& scene, eng::GameObject& hud, WardrobeMenager& w) {
    eng::GameObject& pet = Need(scene, art::kPetObjectName);
    w.WarderobeAnim = &Furniture(scene);
    Slots(scene, pet);
    w.WardrobeCanvas = &Canvas(scene, hud);
    auto* rig = pet.GetComponent<art::PetRig>();
    w.leftEye = rig->leftEye();
    w.rightEye = rig->rightEye();
    w.PlayerUI = &Need(scene, "ButonsMain");
    w.EnterArrangementMode = &Need(scene, "ArrangeIcon");
    w.EnterWardrobeMode = &Need(scene, "WarderobeIcon");
    w.MiniGames = &Need(scene, "Play");
    Need(scene, "WarderobeIcon")
        .GetComponent<eng::Button>()
        ->onClick.AddOperation(&Need(scene, "Managers"), "OpenWardrobe");
}

}  // namespace home
