// The mini-game hub of the home: the console in the living room, the object "Konzola2d" with
// the panel's state, the launchers on the panel "MiniGamePanel" (games not built yet greyed),
// the sleepy hint, and the side icon "Play" that opens the panel by its button sequence.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/PlaytimeArt.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/scenes/HomeBuild.h"
#include "game/scenes/HomeLayout.h"

namespace {

namespace pal = art::pal;

struct Launcher {
    const char* button;     // object name
    const char* operation;  // GameMiniMAnager operation
    const char* label;
    int scene;  // < 0: a store-page launcher
    eng::Color colour;
};

constexpr Launcher kLaunchers[] = {
    {"CircleLauncher", "OpenCircle", "Colour circle", MiniGameScenes::ColourCircle, pal::Sky},
    {"JumpLauncher", "OpenJump", "Tap & jump", MiniGameScenes::TapAndJump, pal::Mint},
    {"MazeLauncher", "CatFly", "Maze balls", MiniGameScenes::MazeBalls, pal::Peach},
    {"CarLauncher", "OpenCircleShoot", "Car dodge", MiniGameScenes::CarDodge, pal::Yellow},
    {"ArcheryLauncher", "OpenStrela", "Archery", MiniGameScenes::Archery, pal::Rose},
    {"ShooterLauncher", "OpenCircleShoot1", "Circle shooter", MiniGameScenes::CircleShooter,
     pal::Lilac},
    {"SnakeLauncher", "OpenSnake", "Snake", MiniGameScenes::Snake, pal::Green},
    {"ClockLauncher", "OpenClock", "Clock levels", MiniGameScenes::ClockLevels, pal::Sand},
};

void BuildConsole(eng::Scene& scene) {
    // In the living room, on the carpet beside the pet.
    eng::GameObject* room = scene.FindIncludingInactive("livingRoom");
    eng::GameObject& console =
        home::WorldPicture(scene, "ConsoleTv", room, art::ConsolePicture(), {1.0f, 1.0f},
                           {-4.1f, -2.75f, HomeLayout::RugZ - 0.5f});
    console.AddComponent<eng::BoxCollider>(glm::vec3(1.0f, 1.0f, 0.3f));
    console.AddComponent<ConsoleTap>();
}

void BuildLaunchers(eng::Scene& scene, eng::GameObject& panel) {
    const eng::SceneManager& scenes = scene.engine().scenes();
    for (std::size_t i = 0; i < std::size(kLaunchers); ++i) {
        const Launcher& l = kLaunchers[i];
        const float x = (i % 2 == 0) ? -108.0f : 108.0f;
        const float y = 185.0f - 96.0f * static_cast<float>(i / 2);
        eng::Button& button = minigame::TextButton(scene, l.button, &panel, l.label, {0.5f, 0.5f},
                                                   {x, y}, {204, 84}, l.colour, 27.0f);
        button.onClick.AddOperation(&panel, l.operation);
        // Not built yet: greyed, and its click does nothing.
        button.SetInteractable(scenes.Has(l.scene));
    }
    eng::Button& store1 =
        minigame::TextButton(scene, "StoreLauncher1", &panel, "More games", {0.5f, 0.5f},
                             {-108, -210}, {204, 64}, pal::Cream, 27.0f);
    store1.onClick.AddOperation(&panel, "OpenStore1");
    eng::Button& store2 =
        minigame::TextButton(scene, "StoreLauncher2", &panel, "Our apps", {0.5f, 0.5f}, {108, -210},
                             {204, 64}, pal::Cream, 27.0f);
    store2.onClick.AddOperation(&panel, "OpenStore2");
}

}  // namespace

void BuildHomeMiniGames(eng::Scene& scene) {
    BuildConsole(scene);

    eng::GameObject* hud = scene.FindIncludingInactive("HudCanvas");
    eng::GameObject* panel = scene.FindIncludingInactive("MiniGamePanel");
    // The card fills the whole panel, so that the launchers sit on it.
    if (auto* card = panel->GetComponent<eng::Image>()) card->preserveAspect = false;
    panel->AddComponent<GameMiniMAnager>();
    BuildLaunchers(scene, *panel);

    eng::GameObject& konzola = scene.CreateObject("Konzola2d");
    MiniGames& hub = konzola.AddComponent<MiniGames>();
    eng::Button& close = home::IconButton(
        scene, "MiniGameClose", panel, art::IconPicturePtr("close"), {1, 1}, {-44, -44}, {64, 64});
    close.onClick.AddOperation(&konzola, "Close");

    // The hint of a pet too sleepy to play.
    eng::GameObject& hint = minigame::Card(scene, "SleepyHint", hud, {380, 120}, false);
    minigame::Label(scene, "SleepyHintText", &hint, "Too sleepy to play!", 34, {0.5f, 0.5f}, {0, 0},
                    {340, 70}, pal::Ink);

    hub.MiniGamesPanel = panel;
    hub.HudCanvas = hud;
    hub.SleepPotion = &hint;
    if (eng::GameObject* pet = scene.FindIncludingInactive("Character"))
        hub.Macka = pet->GetComponent<eng::AudioSource>();

    // The side icon opens the panel by the button sequence.
    if (eng::GameObject* icon = scene.FindIncludingInactive("Play"))
        icon->GetComponent<eng::Button>()->onClick.AddOperation(&konzola, "OpenMiniButton");
}
