/*
 * Assembles the tap game's scene in code and registers it with the mini-game list. A wheel ringed
 * with numbered boxes, a pointer that probes them from below and the managers are made first. The
 * display follows, because it hands its coin label to the pointer and finds the manager object by
 * name for one of its buttons. Buttons reach their handlers through operation names, which have to
 * match the names that the target components expose. The registration also supplies a coin reader
 * and a state dump.
 */
#include "game/minigames/colourcircle/ColourCircleScene.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/art/PlaytimeArt.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/colourcircle/GameManager.h"
#include "game/minigames/colourcircle/MainMenu.h"
#include "game/minigames/colourcircle/Picker.h"
#include "game/minigames/colourcircle/SoundManager.h"
#include "game/minigames/colourcircle/Spin.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/kit/PulseLook.h"

namespace colourcircle {
namespace {

namespace pal = art::pal;

// Sector i's colour; the pointer's colour list follows the same order.
const std::array<eng::Color, 4> kColours = {pal::Red, pal::Yellow, pal::Teal, pal::Purple};

// The probe's targets: a ring of boxes along the rim, six per quarter, each carrying its
// sector's number.
void BuildSectors(eng::Scene& scene, eng::GameObject& wheel) {
    // Six boxes share a sector's 90 degrees, 15 each. A box is 0.7 long along the radius, so the
    // ring runs from 1.75 - 0.35 = 1.4 to 1.75 + 0.35 = 2.1. Its width of 0.47 slightly exceeds
    // the 0.458 of arc that 15 degrees cover at radius 1.75, so neighbours meet there and a ray
    // towards the centre can't slip between them.
    constexpr int kPerSector = 6;
    constexpr float kRing = 1.75f;  // radial centre of the boxes
    constexpr float kStep = 90.0f / kPerSector;
    for (int id = 0; id < 4; ++id) {
        // A child of the wheel, so the boxes turn with the picture.
        eng::GameObject& sector = scene.CreateObject("Sector" + std::to_string(id), &wheel);
        sector.AddComponent<PickerID>().ID = id;
        for (int k = 0; k < kPerSector; ++k) {
            // The half step centres a box in its 15 degrees: id 1 and k 2 give 90 + 15 * 2.5 =
            // 127.5. Turning the box by the same angle points its long side outwards.
            const float degrees = 90.0f * static_cast<float>(id) + kStep * (k + 0.5f);
            const float a = glm::radians(degrees);
            eng::GameObject& piece = scene.CreateObject("Piece", &sector);
            piece.transform.localPosition = {kRing * std::cos(a), kRing * std::sin(a), 0.0f};
            piece.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
            piece.AddComponent<eng::BoxCollider2D>(glm::vec2(0.7f, 0.47f));
            // Picker::Probe looks for the PickerID on the very object it hit, so a number on the
            // parent sector alone would not be found.
            piece.AddComponent<PickerID>().ID = id;
        }
    }
}

// Carries components from BuildWorld to BuildDisplay. These are plain pointers to parts that the
// scene's objects hold, and they stay null until the matching build step has run.
struct Built {
    GameManager* game = nullptr;
    MainMenu* menu = nullptr;
    Picker* picker = nullptr;
    eng::Text* coins = nullptr;
};

// Has to run before BuildDisplay, which uses built.picker without a null check and looks up the
// "GameManager" object made here.
void BuildWorld(eng::Scene& scene, Built& built) {
    minigame::MainCamera(scene, pal::Paper);

    eng::GameObject& wheel = scene.CreateObject("Wheel");
    wheel.transform.localPosition = {0, WheelY, 1};
    wheel.AddComponent<eng::PictureRenderer>(art::ColourWheelPicture(kColours),
                                             glm::vec2(2 * WheelRadius, 2 * WheelRadius));
    wheel.AddComponent<Spin>();
    BuildSectors(scene, wheel);

    eng::GameObject& pointer = scene.CreateObject("Picker");
    // Straight below the wheel at y 0.4 - 2.75 = -2.35, clear of the picture's lower edge at -2.0.
    // The probe casts upwards from this position, so moving the pointer also moves the place where
    // sectors are read.
    pointer.transform.localPosition = {0, PointerY, 0};
    auto& look = pointer.AddComponent<eng::PictureRenderer>(art::ColourPointerPicture(),
                                                            glm::vec2(0.9f, 0.9f));
    pointer.AddComponent<eng::Animator>(minigame::ReactionController());
    pointer.AddComponent<minigame::PulseLook>();
    Picker& picker = pointer.AddComponent<Picker>();
    picker.spritePicker = &look;
    // The picker compares sector numbers but shows colours, so Color_ID_i has to be the colour
    // drawn for sector i. A different order would ask for one colour and accept another.
    picker.Color_ID_0 = kColours[0];
    picker.Color_ID_1 = kColours[1];
    picker.Color_ID_2 = kColours[2];
    picker.Color_ID_3 = kColours[3];
    picker.soundCorrect = art::MiniGameSound("hit");
    picker.soundFail = art::MiniGameSound("lose");
    // Found only because the Animator was added above. Picker fires "Correct", "Wrong" and "Hide"
    // on it.
    picker.anim = pointer.GetComponent<eng::Animator>();
    built.picker = &picker;

    eng::GameObject& managers = scene.CreateObject("GameManager");
    built.game = &managers.AddComponent<GameManager>();
    built.game->soundSuccess = art::MiniGameSound("win");
    SoundManager& sound = managers.AddComponent<SoundManager>();
    sound.sounds = {art::MiniGameSound("start"), art::MiniGameSound("hit"),
                    art::MiniGameSound("miss"), art::MiniGameSound("coin")};
    sound.mix = scene.engine().GetSubsystem<eng::AudioMixer>();
}

void BuildDisplay(eng::Scene& scene, Built& built) {
    using minigame::Box;
    using minigame::Label;
    eng::GameObject& canvas = minigame::Canvas(scene, "CircleCanvas");
    eng::GameObject& menuObject = scene.CreateObject("MainMenu");
    MainMenu& menu = menuObject.AddComponent<MainMenu>();
    built.menu = &menu;

    eng::Text& count =
        Label(scene, "CountDown", &canvas, "99", 110, {0.5f, 1}, {0, -120}, {300, 140}, pal::Ink);
    count.bestFit = false;
    // MainMenu::Awake fetches the Animator from this text's own object, and CorrectPick fires it
    // at each new count.
    count.gameObject().AddComponent<eng::Animator>(minigame::ReactionController());
    count.gameObject().AddComponent<minigame::PulseLook>();
    menu.countDownTxt = &count;

    built.coins = &minigame::CoinCounter(scene, "Coins", &canvas, {0, 1}, {100, -44});
    // Picker::ShowCoins writes its total into this label.
    built.picker->Money = built.coins;
    eng::Button& close = minigame::PictureButton(
        scene, "CloseButton", &canvas, art::IconPicturePtr("close"), {1, 1}, {-48, -44}, {72, 72});
    close.onClick.AddOperation(&menuObject, "CloseGame");

    // The start panel.
    eng::GameObject& start = minigame::Card(scene, "UI", &canvas, {460, 330}, true);
    start.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, -300});
    Label(scene, "UITitle", &start, "Colour circle", 46, {0.5f, 1}, {0, -50}, {420, 60}, pal::Ink);
    Label(scene, "UIHint", &start, "Tap when the pointer's colour", 28, {0.5f, 1}, {0, -112},
          {420, 40}, pal::InkSoft);
    Label(scene, "UIHint2", &start, "is under it!", 28, {0.5f, 1}, {0, -148}, {420, 40},
          pal::InkSoft);
    minigame::TextButton(scene, "PlayButton", &start, "Play", {0.5f, 0}, {0, 72}, {240, 90},
                         pal::Mint)
        .onClick.AddOperation(&menuObject, "Play");
    menu.UI = &start;

    // The end panel.
    eng::GameObject& end = minigame::Card(scene, "GameOver", &canvas, {480, 360}, false);
    end.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, -290});
    menu.resultTitle = &Label(scene, "ResultTitle", &end, "Game over", 48, {0.5f, 1}, {0, -52},
                              {440, 64}, pal::Ink);
    menu.resultLine =
        &Label(scene, "ResultLine", &end, "", 28, {0.5f, 1}, {0, -116}, {440, 40}, pal::InkSoft);
    minigame::TextButton(scene, "RestartButton", &end, "Again", {0.5f, 0}, {-110, 150}, {200, 84},
                         pal::Mint)
        .onClick.AddOperation(&menuObject, "Restart");
    minigame::TextButton(scene, "HomeButton", &end, "Home", {0.5f, 0}, {110, 150}, {200, 84},
                         pal::Peach)
        .onClick.AddOperation(&menuObject, "CloseGame");
    eng::GameObject* managers = scene.FindIncludingInactive("GameManager");
    // Sent to the manager object and not to the menu: both expose "CloseGame", but the menu's
    // loads home while the manager's loads the start scene.
    minigame::TextButton(scene, "MenuButton", &end, "Start screen", {0.5f, 0}, {0, 56}, {300, 70},
                         pal::Cream)
        .onClick.AddOperation(managers, "CloseGame");
    menu.GameOver = &end;
}

// Reads the live components without changing them. A scene without a manager reports "Menu" and
// zeros, and the picker's and wheel's keys are left out when those components are missing.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const GameManager* game = scene.FindComponent<GameManager>(true);
    const Picker* picker = scene.FindComponent<Picker>(true);
    const Spin* spin = scene.FindComponent<Spin>(true);
    out["state"] = game ? ToString(game->state) : "Menu";
    // Right taps so far: a start of 99 with 96 still to go gives 3.
    out["score"] = game ? game->countDownStart - game->countDownFrom : 0;
    out["coins"] = Picker::CoinsNumber;
    out["record"] = GameManager::Best();
    out["recordTime"] = GameManager::TimeAtBest();
    out["countDown"] = game ? game->countDownFrom : 0;
    if (picker) {
        out["choosenID"] = picker->choosenID;
        out["currentID"] = picker->currentID;
    }
    if (spin) {
        out["wheelAngle"] = spin->Angle();
        out["direction"] = spin->direction;
    }
}

}  // namespace

void BuildColourCircleScene(eng::Scene& scene) {
    Built built;
    BuildWorld(scene, built);
    BuildDisplay(scene, built);
    minigame::AddMiniGameKit(scene, minigame::BackRule::HeldGoesHome);
}

void RegisterColourCircle(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::ColourCircle;
    entry.name = "Colour circle";
    entry.build = &BuildColourCircleScene;
    // The total is static, so it can be read even when no Picker exists.
    entry.coins = [] { return Picker::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace colourcircle
