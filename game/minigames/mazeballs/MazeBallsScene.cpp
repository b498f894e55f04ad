/*
 * Builds the maze-balls scene and registers it with the mini-games' registry. One struct of
 * pointers goes from builder to builder, and each takes from it what earlier ones made: camera and
 * controller first, then the world, the HUD, the mode screen and the game-over card. Buttons call
 * the controller or ModeMenu by object and method name, while the floor, the player and the panels
 * hold a reference to the controller's object. At the end ModeMenu either starts a game or shows
 * the modes. The state dump gathers its values from the controller, the stored record and the
 * objects in the scene.
 */
#include "game/minigames/mazeballs/MazeBallsScene.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/MazeBallsArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/mazeballs/BallControl.h"
#include "game/minigames/mazeballs/GameController1.h"
#include "game/minigames/mazeballs/GameOverPanel.h"
#include "game/minigames/mazeballs/GroundScroll.h"
#include "game/minigames/mazeballs/LevelDisplay.h"
#include "game/minigames/mazeballs/MazeBallsTemplates.h"
#include "game/minigames/mazeballs/ModeMenu.h"
#include "game/minigames/mazeballs/ObstacleMove.h"

namespace mazeballs {
namespace {

namespace pal = art::pal;

// The camera looks steeply down the lane from behind the player: the lane fills the portrait
// view's width where the player rolls, and the obstacles appear just under the display.
constexpr glm::vec3 kCameraAt{0.0f, 13.5f, -5.5f};
constexpr float kFieldOfView = 54.0f;

// What the builders hand on to each other. A pointer stays null until its builder has run, and the
// later builders use it unchecked, so a new builder must come after the ones whose pointers it
// reads.
struct Built {
    eng::GameObject* controller = nullptr;
    GameController1* game = nullptr;
    eng::GameObject* camera = nullptr;
    ModeMenu* menu = nullptr;
};

eng::GameObject& BuildCamera(eng::Scene& scene) {
    eng::GameObject& o = scene.CreateObject("Main Camera");
    o.tag = "MainCamera";
    o.transform.localPosition = kCameraAt;
    o.transform.SetLocalEulerAngles({CameraPitch, 0, 0});
    auto& camera = o.AddComponent<eng::Camera>();
    camera.orthographic = false;
    camera.fieldOfView = kFieldOfView;
    camera.backgroundColor = pal::GreenDark;
    return o;
}

// Rows of floor strips: the lane in the level's colour (one material that the controller tints)
// between grass verges, both in two shades that roll past.
eng::GameObject& BuildGround(eng::Scene& scene, const Built& built) {
    eng::GameObject& ground = scene.CreateObject("MainBackground");
    auto& scroll = ground.AddComponent<GroundScroll>();
    scroll.game = built.controller;
    const eng::MaterialPtr lane = eng::Material::Create("MazeLane", eng::Color::White());
    constexpr float kVergeWidth = 6.0f;
    for (int i = 0; i < scroll.rowCount; ++i) {
        eng::GameObject& row = scene.CreateObject("Row", &ground);
        // Places the row by its centre: with the defaults row 0 lies at -6.75 and row 39 at 12.75,
        // so the strips fill -7 to 13 without a gap.
        row.transform.localPosition = {0, 0, scroll.nearZ + scroll.rowDepth * (i + 0.5f)};
        // The row count must be even for the shades to keep alternating where the last row meets
        // the first: row 39 is dark and row 0, going round behind it, is light.
        const bool light = i % 2 == 0;
        // Adds one flat quad to the current row, as deep as the row, centred at `x` across the
        // lane. The turn of 90 degrees lays it on the floor.
        const auto strip = [&](const char* name, float x, float width, int order) -> auto& {
            eng::GameObject& o = scene.CreateObject(name, &row);
            o.transform.localPosition = {x, 0, 0};
            o.transform.SetLocalEulerAngles({90, 0, 0});
            auto& quad = o.AddComponent<eng::QuadRenderer>();
            quad.size = {width, scroll.rowDepth};
            quad.sortingOrder = order;
            return quad;
        };
        // The sorting orders stack the ground in layers: verges -4, lane -3, kerbs -2, and the
        // balls' shadows -1 above them. The lane strip is made before the verges because the
        // controller takes the level's material from the first renderer.
        eng::QuadRenderer& middle = strip("Lane", 0, 2 * KerbX, -3);
        // Shared by the lane strips of all rows, so one tint recolours the whole lane. The light
        // and dark shades are set on each quad instead, which keeps them apart from the level's
        // colour.
        middle.SetSharedMaterial(lane);
        middle.color = light ? eng::Color::White() : eng::Color{0.9f, 0.9f, 0.92f, 1.0f};
        const eng::Color grass = light ? pal::Green : art::Shade(pal::Green, 0.08f);
        // Half a verge beyond the lane's edge: 3.75 + 3 = 6.75 is the centre, so the strip covers
        // 3.75 to 9.75 and touches the lane without overlapping it.
        strip("VergeLeft", -KerbX - kVergeWidth * 0.5f, kVergeWidth, -4).color = grass;
        strip("VergeRight", KerbX + kVergeWidth * 0.5f, kVergeWidth, -4).color = grass;
    }
    // The kerbs, over the seams of lane and verge. Their two widths differ by a hair so that each
    // piece of the line is as wide as the depth it lies at.
    for (float side : {-1.0f, 1.0f}) {
        // Not a child of `ground`: GroundScroll moves every child of its object and would carry
        // the kerbs away with the rows.
        eng::GameObject& kerb = scene.CreateObject(side < 0 ? "KerbLeft" : "KerbRight");
        auto& line = kerb.AddComponent<eng::LineRenderer>();
        line.startWidth = 0.3f;
        line.endWidth = 0.3001f;
        line.startColor = line.endColor = pal::Cream;
        line.sortingOrder = -2;
        std::vector<glm::vec3> points;
        // One point per unit of depth, both ends included: -7 to 13 gives 21 points. The height of
        // 0.005 lifts the line just off the floor at 0.
        for (float z = scroll.nearZ; z <= scroll.nearZ + scroll.rowDepth * scroll.rowCount;
             z += 1.0f)
            points.push_back({side * KerbX, 0.005f, z});
        line.SetPositions(std::move(points));
        kerb.transform.localPosition = {side * KerbX, 0, PlayerZ};
    }
    return ground;
}

eng::GameObject& BuildPlayer(eng::Scene& scene, const Built& built) {
    eng::GameObject& player = scene.CreateObject("Player");
    player.transform.localPosition = {0, BallHeight, PlayerZ};
    auto& body = player.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    // A touch smaller than the drawn ball: a graze does not end the game.
    player.AddComponent<eng::SphereCollider>(0.25f).isTrigger = true;
    auto& control = player.AddComponent<BallControl>();
    control.laneHalfWidth = LaneHalfWidth;
    control.game = built.controller;
    // AddBallLook returns the drawn ball and not its shadow, so BallControl gets the picture alone
    // while the shadow stays a plain child of the player.
    control.look = &AddBallLook(scene, player, true);
    return player;
}

// The coin count in the world, just in front of the camera at the top left: a 3D text.
eng::GameObject& BuildCoinsText(eng::Scene& scene, eng::GameObject& camera) {
    constexpr float kDepth = 2.0f;
    // A child of the camera, so its position is in the camera's space, 2 units ahead, and the
    // plate stays put in the view. The coin and the text hang from the plate and sort above it, 11
    // over 10.
    eng::GameObject& plate = scene.CreateObject("CoinsPlate", &camera);
    plate.transform.localPosition = {-0.39f, 0.9f, kDepth};
    auto& back = plate.AddComponent<eng::PictureRenderer>(art::MazeHudPlatePicture(),
                                                          glm::vec2(0.3f, 0.105f));
    back.sortingOrder = 10;
    eng::GameObject& coin = scene.CreateObject("CoinsPicture", &plate);
    coin.transform.localPosition = {-0.095f, 0, 0};
    coin.AddComponent<eng::PictureRenderer>(art::MazeCoinPicture(), glm::vec2(0.075f, 0.075f))
        .sortingOrder = 11;
    eng::GameObject& text = scene.CreateObject("CoinsText", &plate);
    text.transform.localPosition = {0.035f, 0, 0};
    auto& mesh = text.AddComponent<eng::TextMesh>();
    mesh.text = "0";
    mesh.characterSize = 0.06f;
    mesh.bold = true;
    mesh.color = pal::GoldDark;
    mesh.sortingOrder = 11;
    return text;
}

// Must run before the world and the screens are built, since they store the controller's object.
// Whether the controller is enabled is left to ModeMenu at the end of the build.
void BuildController(eng::Scene& scene, Built& built) {
    eng::GameObject& o = scene.CreateObject("GameController");
    built.controller = &o;
    built.game = &o.AddComponent<GameController1>();
    o.AddComponent<eng::AudioSource>();
    built.game->levelAdvanceSfx = art::MazeLevelUpSound();
    built.game->gameoverSfx = art::MiniGameSound("lose");
}

// Fills the controller's references to the world. It needs the camera, which carries the coin
// text, and the controller, which the ground and the player refer back to.
void WireWorld(eng::Scene& scene, Built& built) {
    GameController1& game = *built.game;
    for (eng::GameObject* piece : BuildMazeTemplates(scene))
        game.maze.emplace_back(piece);
    game.enemyBall = &BuildEnemyBallTemplate(scene);
    game.obstacles = &scene.CreateObject("Obstacles");
    game.mainBackground = &BuildGround(scene, built);
    game.player = &BuildPlayer(scene, built);
    game.CoinsText = &BuildCoinsText(scene, *built.camera);
}

eng::GameObject& BuildHud(eng::Scene& scene, eng::GameObject& canvas, const Built& built) {
    using minigame::Label;
    eng::GameObject& hud = minigame::Box(scene, "Hud", &canvas, {0.5f, 0.5f}, {0, 0}, {540, 960});
    auto& level = hud.AddComponent<LevelDisplay>();
    eng::GameObject& plate = minigame::Card(scene, "LevelPlate", &hud, {200, 60}, true);
    // Both anchors sit at the middle of the HUD's top edge, so the plate hangs 44 units below that
    // edge.
    plate.GetComponent<eng::UiRect>()->anchorMin = {0.5f, 1};
    plate.GetComponent<eng::UiRect>()->anchorMax = {0.5f, 1};
    plate.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, -44});
    level.levelText = &Label(scene, "LevelText", &plate, "Level 1", 32, {0.5f, 0.5f}, {0, 0},
                             {180, 44}, pal::Ink);
    // LevelDisplay hides the banner in its Start and writes the text anew for each rise.
    level.banner = &Label(scene, "LevelBanner", &hud, "Level 2!", 72, {0.5f, 0.5f}, {0, 120},
                          {480, 100}, pal::Cherry);
    minigame::PictureButton(scene, "ExitButton", &hud, art::IconPicturePtr("close"), {1, 1},
                            {-48, -44}, {72, 72})
        .onClick.AddOperation(built.controller, "ExitToMenu");
    return hud;
}

void BuildModeScreen(eng::Scene& scene, eng::GameObject& canvas, Built& built) {
    using minigame::Label;
    using minigame::TextButton;
    // ModeMenu lives on an object of its own, not on the card: the card is switched off during
    // play, while the start sound and the game-over buttons still need the menu's object.
    eng::GameObject& menuObject = scene.CreateObject("ModeMenu");
    ModeMenu& menu = menuObject.AddComponent<ModeMenu>();
    menuObject.AddComponent<eng::AudioSource>();
    menu.startSfx = art::MiniGameSound("start");
    menu.game = built.controller;
    built.menu = &menu;

    eng::GameObject& card = minigame::Card(scene, "ModePanel", &canvas, {480, 560}, true);
    card.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 40});
    Label(scene, "ModeTitle", &card, "Maze balls", 54, {0.5f, 1}, {0, -58}, {440, 70}, pal::Ink);
    Label(scene, "ModeHint", &card, "Drag or use the arrow keys", 28, {0.5f, 1}, {0, -124},
          {440, 40}, pal::InkSoft);
    Label(scene, "ModeHint2", &card, "to roll past everything!", 28, {0.5f, 1}, {0, -160},
          {440, 40}, pal::InkSoft);
    // The operation names here and on the game-over card must match those ModeMenu exposes in its
    // constructor.
    TextButton(scene, "MazeButton", &card, "Maze", {0.5f, 1}, {0, -250}, {320, 96}, pal::Mint, 40)
        .onClick.AddOperation(&menuObject, "ChooseMaze");
    TextButton(scene, "BallsButton", &card, "Balls", {0.5f, 1}, {0, -362}, {320, 96}, pal::Lilac,
               40)
        .onClick.AddOperation(&menuObject, "ChooseBalls");
    // Read once, while the scene is built. A record set in this game appears here after "Modes",
    // because that reloads the scene.
    Label(scene, "ModeRecord", &card, "Best: " + std::to_string(GameOverPanel::Best()) + " s", 28,
          {0.5f, 0}, {-90, 56}, {220, 40}, pal::GoldDark);
    TextButton(scene, "ModeExitButton", &card, "Home", {0.5f, 0}, {110, 56}, {180, 70}, pal::Peach,
               30)
        .onClick.AddOperation(built.controller, "ExitToMenu");
    menu.menuPanel = &card;
}

void BuildGameOver(eng::Scene& scene, eng::GameObject& canvas, const Built& built) {
    using minigame::Label;
    using minigame::TextButton;
    eng::GameObject& end = minigame::Card(scene, "GameOverPlane", &canvas, {480, 420}, false);
    end.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 40});
    auto& panel = end.AddComponent<GameOverPanel>();
    panel.game = built.controller;
    Label(scene, "GameOverTitle", &end, "Game over", 52, {0.5f, 1}, {0, -58}, {440, 70}, pal::Ink);
    // Both lines start empty; GameOverPanel writes them when the panel is enabled.
    panel.resultLine =
        &Label(scene, "ResultLine", &end, "", 32, {0.5f, 1}, {0, -126}, {440, 44}, pal::InkSoft);
    panel.recordLine =
        &Label(scene, "RecordLine", &end, "", 30, {0.5f, 1}, {0, -172}, {440, 44}, pal::GoldDark);
    // Needs the mode screen to be built first. "Again" and "Modes" go to the menu, "Exit" to the
    // controller.
    eng::GameObject* menu = &built.menu->gameObject();
    TextButton(scene, "AgainButton", &end, "Again", {0.5f, 0}, {-110, 150}, {200, 84}, pal::Mint)
        .onClick.AddOperation(menu, "Again");
    TextButton(scene, "ModesButton", &end, "Modes", {0.5f, 0}, {110, 150}, {200, 84}, pal::Lilac)
        .onClick.AddOperation(menu, "Modes");
    TextButton(scene, "ExitToMenuButton", &end, "Exit", {0.5f, 0}, {0, 56}, {240, 70}, pal::Peach,
               30)
        .onClick.AddOperation(built.controller, "ExitToMenu");
    built.game->gameOverPlane = &end;
}

const char* StateOf(const eng::Scene& scene) {
    const GameController1* game = scene.FindComponent<GameController1>(true);
    // Asked before `gameOver`, which is static and outlives the scene: with the controller
    // disabled the answer is "Menu", whatever that flag holds.
    if (!game || !game->enabled()) return "Menu";
    return GameController1::gameOver ? "GameOver" : "Playing";
}

void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const GameController1* game = scene.FindComponent<GameController1>(true);
    const bool started = game && game->enabled();
    out["state"] = StateOf(scene);
    // Whole seconds, rounded down as on the game-over panel: 12.9 s gives 12. It is 0 while the
    // mode screen shows.
    out["score"] = started ? static_cast<int>(std::floor(game->SecondsPlayed())) : 0;
    out["coins"] = GameController1::CoinsNumber;
    out["record"] = GameOverPanel::Best();
    out["gameMode"] = GameController1::gameMode;
    out["level"] = GameController1::currentLevel;
    out["moveSpeed"] = GameController1::moveSpeed;
    out["cloneInterval"] = GameController1::cloneInterval;
    out["obstacles"] = scene.FindComponents<ObstacleMove>().size();
    // Without a ball in the scene the key is left out rather than set to 0.
    if (const BallControl* ball = scene.FindComponent<BallControl>())
        out["playerX"] = ball->transform().GetPosition().x;
}

}  // namespace

void BuildMazeBallsScene(eng::Scene& scene) {
    GameController1::LoadCarriedCoins();
    Built built;
    built.camera = &BuildCamera(scene);
    BuildController(scene, built);
    WireWorld(scene, built);

    eng::GameObject& canvas = minigame::Canvas(scene, "MazeCanvas");
    eng::GameObject& hud = BuildHud(scene, canvas, built);
    BuildModeScreen(scene, canvas, built);
    BuildGameOver(scene, canvas, built);
    // Must be set before the branch below, since StartGame and ShowModes switch the HUD through
    // this reference.
    built.menu->hud = &hud;
    minigame::AddMiniGameKit(scene, minigame::BackRule::None);

    // Straight into play after "Again"; otherwise the mode screen first.
    if (ModeMenu::playAtOnce) {
        // Cleared as it is used, so it serves one build: a later visit opens on the mode screen
        // unless "Again" sets it anew.
        ModeMenu::playAtOnce = false;
        built.menu->StartGame();
    } else {
        built.menu->ShowModes();
    }
}

void RegisterMazeBalls(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::MazeBalls;
    entry.name = "Maze balls";
    entry.build = &BuildMazeBallsScene;
    // Reads a static, so the count can be asked for without finding the controller.
    entry.coins = [] { return GameController1::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace mazeballs
