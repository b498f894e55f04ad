// The bedroom by day and by night: the lamp with its light, halo and pool of light; a window that
// shows the sky by day and the moon by night; the night shade over the screen, with the moonlit
// window kept bright over it; the sleeping pet's Z letters; and the sleep potion panel.
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/art/BathNightArt.h"
#include "game/art/FoodArt.h"
#include "game/art/IconArt.h"
#include "game/art/NightLook.h"
#include "game/art/Palette.h"
#include "game/home/RoomManager.h"
#include "game/needs/LightToggle.h"
#include "game/needs/NapitakSpavanje.h"
#include "game/scenes/BathBedSounds.h"
#include "game/scenes/HomeBackdrops.h"
#include "game/scenes/HomeBathBed.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

namespace {

using namespace HomeLayout;
namespace pal = art::pal;

eng::GameObject& Need(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return *o;
}

// The bedroom window, on the wall right of the pictures.
constexpr glm::vec3 kWindowAt{-1.2f, 1.7f, FurnitureZ};
constexpr float kWindowSide = 1.5f;

// A world point as canvas units from the top-left of a 540 x 960 canvas (the camera is fixed).
glm::vec2 CanvasOf(glm::vec3 world) {
    const float perUnit = 960.0f / (2.0f * CameraSize);
    return {(world.x - ViewLeft) * perUnit, -(CameraSize - world.y) * perUnit};
}

void Lamp(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& lamp = Need(scene, "Lamp");
    auto& light = lamp.AddComponent<eng::Light>();
    light.color = art::Hex(0xFFE3A0);
    light.intensity = 1.2f;
    light.range = 2.5f;
    lamp.AddComponent<eng::AudioSource>();
    LightToggle& toggle = lamp.AddComponent<LightToggle>();
    toggle.BlackScreen = &Need(scene, "Crno");
    toggle.switchClip = BathBedSounds::LampSwitch();

    // The halo around the shade, and the pool of light the lamp throws on the floor.
    const glm::vec3 at = lamp.transform.localPosition;
    eng::GameObject& halo = home::WorldPicture(scene, "LampGlow", &room, art::LampGlowPicture(),
                                               {2.6f, 2.6f}, {at.x, at.y + 0.45f, at.z - 0.1f});
    halo.AddComponent<art::LightGlow>().light = &light;

    eng::GameObject& poolObject =
        home::WorldPicture(scene, "LampPool", &room, art::LightPoolPicture(), {3.0f, 1.2f},
                           {at.x - 0.4f, FloorTop - 0.7f, RugZ - 0.5f});
    auto& pool = poolObject.AddComponent<eng::Light>();
    pool.color = light.color;
    pool.intensity = 0.5f;
    poolObject.AddComponent<art::LightGlow>().light = &pool;
    toggle.moreLights.push_back(&pool);
}

// The window: its day and night pictures in the room, and over the night shade the bright
// moonlit copy (the shade darkens everything else).
void Window(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& day = home::WorldPicture(
        scene, "BedRoomWindow", &room, art::WindowDayPicture(), glm::vec2(kWindowSide), kWindowAt);
    eng::GameObject& night =
        home::WorldPicture(scene, "BedRoomWindowNight", &room, art::WindowNightPicture(),
                           glm::vec2(kWindowSide), kWindowAt);
    auto& look = room.AddComponent<art::NightRoom>();
    look.dayWindow = day.GetComponent<eng::PictureRenderer>();
    look.nightWindow = night.GetComponent<eng::PictureRenderer>();
    look.nightWindow->SetEnabled(false);

    eng::GameObject& shade = Need(scene, "Crno");
    const float side = kWindowSide * 960.0f / (2.0f * CameraSize);
    eng::GameObject& moon = home::UiBox(scene, "CrnoMoonWindow", &shade, {0, 1}, {0.5f, 0.5f},
                                        CanvasOf(kWindowAt), {side, side});
    home::AddImage(moon, art::WindowNightPicture()).raycastTarget = false;
    moon.SetActive(false);
    look.moonOverShade = &moon;

    // The shade itself: a deep night blue, softer over the bed, instead of a flat dark block.
    if (eng::GameObject* flat = shade.FindChild("CrnoShade"))
        if (auto* image = flat->GetComponent<eng::Image>()) {
            image->sprite = eng::Sprite::FromPicture(art::NightShadePicture());
            image->preserveAspect = false;
            image->color = eng::Color::White();
        }
}

// The template of the Z letters the room manager's "Slip" makes while the pet sleeps.
void SleepLetters(eng::Scene& scene, eng::GameObject& room) {
    eng::GameObject& z = home::WorldPicture(scene, "ZLetter", &room, art::SleepLetterPicture(),
                                            {0.5f, 0.5f}, {0.0f, 0.0f, FrontZ - 0.5f});
    z.AddComponent<art::FloatingLetter>();
    z.SetActive(false);
    Need(scene, "Managers").GetComponent<RoomManager>()->ZLetter = &z;
}

eng::Button& PanelButton(eng::Scene& scene, eng::GameObject& panel, const char* name,
                         const char* icon, glm::vec2 offset, eng::GameObject& target,
                         const char* operation) {
    eng::Button& b = home::IconButton(scene, name, &panel, art::IconPicturePtr(icon), {0.5f, 0},
                                      offset, {96, 96});
    b.onClick.AddOperation(&target, operation);
    return b;
}

// The sleep potion panel over the whole screen: the potion, and a video, coins or no.
void PotionPanel(eng::Scene& scene) {
    eng::GameObject& owner = scene.CreateObject("NapitakSpavanje");
    NapitakSpavanje& potion = owner.AddComponent<NapitakSpavanje>();

    eng::GameObject& canvas = eng::CreateCanvas(scene, "Napitak1", {540.0f, 960.0f});
    canvas.GetComponent<eng::Canvas>()->sortingOrder = 20;
    home::AddImage(home::UiFill(scene, "NapitakDim", &canvas), nullptr,
                   eng::Color(0.1f, 0.08f, 0.2f, 0.55f));
    eng::GameObject& card =
        home::UiBox(scene, "NapitakCard", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {440, 520});
    home::AddImage(card, home::backdrop::PanelCard());
    home::AddText(
        home::UiBox(scene, "NapitakTitle", &card, {0.5f, 1}, {0.5f, 1}, {0, -20}, {400, 50}),
        "Sleep potion", 32, pal::Ink);
    home::AddImage(
        home::UiBox(scene, "NapitakPicture", &card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {200, 200}),
        art::FoodPicturePtr("food-potions-4-Sleep-Potion"));
    home::AddText(
        home::UiBox(scene, "NapitakText", &card, {0.5f, 1}, {0.5f, 1}, {0, -300}, {400, 40}),
        "Fills the sleep meter", 24, pal::InkSoft);
    PanelButton(scene, card, "NapitakVideo", "video", {-130, 90}, owner, "Yes");
    eng::Button& coins =
        PanelButton(scene, card, "NapitakKupi", "coin", {0, 90}, owner, "KupljenNapitakPare");
    home::AddText(home::UiBox(scene, "NapitakCena", &coins.gameObject(), {0.5f, 0}, {0.5f, 1},
                              {0, -2}, {100, 30}),
                  std::to_string(NapitakSpavanje::kPrice), 24, pal::GoldDark);
    PanelButton(scene, card, "NapitakNe", "close", {130, 90}, owner, "No");
    canvas.SetActive(false);
    potion.Napitak1 = &canvas;

    // The display's offers open it.
    for (const char* offer : {"NapitakReklama", "NapitakPare"})
        if (auto* b = Need(scene, offer).GetComponent<eng::Button>())
            b->onClick.AddOperation(&owner, "KupljenNapitak");
}

}  // namespace

void BuildHomeBedtime(eng::Scene& scene) {
    eng::GameObject& room = Need(scene, "BedRoom");
    Lamp(scene, room);
    Window(scene, room);
    SleepLetters(scene, room);
    PotionPanel(scene);
}
