/*
 * Builds the archery scene in code and registers it as a mini-game. BuildArcheryScene makes the
 * backdrop, target, arrow and rising-text templates first, then the bow, whose bowAndArrow
 * component is the centre of the scene: it is handed pointers to the other parts, and the buttons
 * call its operations by name. The screens come last because they need that component. The coin
 * relay and the state dump reach the game through the functions stored in its registry entry, and
 * coins are read from a static counter in rotateArrow.
 */
#include "game/minigames/archery/ArcheryScene.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/ArcheryArt.h"
#include "game/art/ArcherySounds.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/archery/RisingText.h"
#include "game/minigames/archery/bowAndArrow.h"
#include "game/minigames/archery/camMovement.h"
#include "game/minigames/archery/cloudMove.h"
#include "game/minigames/archery/rotateArrow.h"
#include "game/minigames/kit/MiniGameKit.h"

namespace archery {
namespace {

namespace pal = art::pal;

// Where things stand (world units; the bow and the arrows fly in the plane z = 0).
constexpr glm::vec3 kBowAt{-6.0f, -1.5f, 0.0f};
// The grass, its edge and the catching box are each placed half their own height below this level,
// so what is seen and what stops an arrow share one top: the grass is 12 high with its centre at
// -10.6, the box 2 high with its centre at -5.6.
constexpr float kGroundTop = -4.6f;
// The display's canvas units: the scene is played in landscape.
constexpr glm::vec2 kCanvas{960.0f, 540.0f};
constexpr eng::Color kSky = art::Hex(0x5FA3DD);

eng::MaterialPtr PlainMaterial(const std::string& name, eng::Color colour) {
    return eng::Material::Create(name, colour);
}

// The position is local: with a parent it counts from the parent's origin, so the parts of the
// bow, arrow and target move with them.
eng::GameObject& Picture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                         eng::PicturePtr picture, glm::vec2 size, glm::vec3 at) {
    eng::GameObject& o = scene.CreateObject(name, parent);
    o.transform.localPosition = at;
    o.AddComponent<eng::PictureRenderer>(std::move(picture), size);
    return o;
}

// The object's name also names its material, so two quads with different colours need different
// names to be told apart.
eng::GameObject& Quad(eng::Scene& scene, const std::string& name, glm::vec2 size, glm::vec3 at,
                      eng::Color colour) {
    eng::GameObject& o = scene.CreateObject(name);
    o.transform.localPosition = at;
    auto& quad = o.AddComponent<eng::QuadRenderer>();
    quad.size = size;
    quad.SetSharedMaterial(PlainMaterial("archery-" + name, colour));
    return o;
}

void BuildBackdrop(eng::Scene& scene) {
    eng::GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform.localPosition = bowAndArrow::kCameraRest;
    auto& lens = camera.AddComponent<eng::Camera>();
    // With a perspective lens depth matters: the hills at z = 20 shift less on the screen than the
    // bow and target at z = 0 when the camera moves sideways.
    lens.orthographic = false;
    lens.fieldOfView = 60.0f;
    lens.farClipPlane = 200.0f;
    lens.backgroundColor = kSky;
    camera.AddComponent<camMovement>();

    Picture(scene, "Hills", nullptr, art::HillsPicture(), art::kHillsSize, {0.0f, -9.8f, 20.0f});
    const struct {
        float x, y, z, speed;
    } clouds[] = {{-9.0f, 3.9f, 3.0f, 0.006f},
                  {-2.0f, 4.4f, 4.0f, 0.004f},
                  {5.0f, 3.5f, 2.5f, 0.009f},
                  {10.0f, 4.6f, 5.0f, 0.005f}};
    // The counter names the cloud and also picks its picture, so reordering the table changes
    // which picture stands where.
    int n = 0;
    for (const auto& c : clouds) {
        eng::GameObject& cloud = Picture(scene, "Cloud" + std::to_string(n), nullptr,
                                         art::CloudPicture(n), art::kCloudSize, {c.x, c.y, c.z});
        cloud.AddComponent<cloudMove>().speed = c.speed;
        ++n;
    }

    // The ground, which catches every arrow that misses: it reaches far beyond the widest shot.
    Quad(scene, "Ground", {400.0f, 12.0f}, {0.0f, kGroundTop - 6.0f, -0.3f}, pal::Green);
    // The edge strip lies 0.01 nearer to the camera than the grass, so the two do not fight for
    // the same depth where they overlap.
    Quad(scene, "GroundEdge", {400.0f, 0.22f}, {0.0f, kGroundTop - 0.11f, -0.31f}, pal::GreenDark);
    eng::GameObject& catcher = scene.CreateObject("Cube");
    catcher.transform.localPosition = {0.0f, kGroundTop - 1.0f, 0.0f};
    catcher.AddComponent<eng::BoxCollider>(glm::vec3(400.0f, 2.0f, 1.0f));

    // What the aiming ray meets wherever the finger is: a trigger in the arrows' plane, so it
    // never stops an arrow.
    eng::GameObject& aim = scene.CreateObject("AimPlane");
    // The box is only 0.002 thick, so a ray from the camera meets it within 0.001 of z = 0 and the
    // hit point can serve as a point in the plane of flight. A thicker box would pull the hit
    // towards the camera and shift it sideways under perspective.
    auto& plane = aim.AddComponent<eng::BoxCollider>(glm::vec3(400.0f, 200.0f, 0.002f));
    plane.isTrigger = true;
}

eng::GameObject& BuildTarget(eng::Scene& scene) {
    eng::GameObject& target = scene.CreateObject("target");
    target.transform.localPosition = {4.0f, 0.0f, 0.0f};
    // The face is painted from kRings, so a change to the bands or their points there shows up in
    // the picture without a second table to keep in step.
    std::vector<art::TargetRing> rings;
    for (const RingBand& r : kRings)
        rings.push_back({r.low, r.high, r.points});
    target.AddComponent<eng::PictureRenderer>(
        art::TargetPicture(rings.data(), static_cast<int>(rings.size())), art::kTargetSize);
    // The face: a thin box whose height covers the outer ring.
    auto& face = target.AddComponent<eng::BoxCollider>(glm::vec3(0.5f, 2.98f, 1.0f));
    // Moved 0.1 towards the bow, the box spans x from -0.35 to 0.15 around the target's origin,
    // which puts its front at 3.65 in the world while the target stands at 4.
    face.center = {-0.1f, 0.0f, 0.0f};
    // Lowering the post by half its height puts its top at the target's centre, and z = 0.3 places
    // it behind the face.
    Picture(scene, "Post", &target, art::TargetPostPicture(), art::kTargetPostSize,
            {0.1f, -art::kTargetPostSize.y / 2.0f, 0.3f});
    return target;
}

eng::GameObject& BuildArrowTemplate(eng::Scene& scene) {
    eng::GameObject& arrow = scene.CreateObject("ArrowTemplate");
    // The nock is 1.14 behind the arrow's origin, so a resting arrow sits on the string.
    Picture(scene, "Shaft", &arrow, art::ArrowShaftPicture(), art::kArrowShaftSize,
            {-0.215f, 0.0f, 0.0f});
    Picture(scene, "arrowHead", &arrow, art::ArrowHeadPicture(), art::kArrowHeadSize,
            {0.75f, 0.0f, 0.0f});
    auto& body = arrow.AddComponent<eng::BoxCollider>(glm::vec3(1.9f, 0.1f, 0.3f));
    // The box is 1.9 long around -0.15, so it reaches from -1.1 near the nock to 0.8 at the head.
    // If the shaft or head picture is resized, this must be changed with it.
    body.center = {-0.15f, 0.0f, 0.0f};
    auto& flight = arrow.AddComponent<rotateArrow>();
    flight.targetHit = art::ArcherySound("targetHit");
    flight.coinSound = art::MiniGameSound("coin");
    flight.missSound = art::MiniGameSound("miss");
    // Left inactive so that the template itself takes no part in the scene; its rising text is
    // still unset here and is filled in by BuildArcheryScene.
    arrow.SetActive(false);
    return arrow;
}

eng::GameObject& BuildRisingTextTemplate(eng::Scene& scene) {
    eng::GameObject& text = scene.CreateObject("RisingTextTemplate");
    auto& mesh = text.AddComponent<eng::TextMesh>();
    mesh.characterSize = 0.75f;
    mesh.bold = true;
    text.AddComponent<RisingText>();
    text.SetActive(false);
    return text;
}

bowAndArrow& BuildBow(eng::Scene& scene) {
    // Registered only while the name is free, so building the scene again on a later visit keeps
    // the material already there.
    if (!eng::Resources::Exists<eng::Material>("Materials/bowStringMaterial"))
        eng::Resources::Register("Materials/bowStringMaterial",
                                 PlainMaterial("bowStringMaterial", pal::Cream));
    eng::GameObject& bow = scene.CreateObject("bow");
    bow.transform.localPosition = kBowAt;
    Picture(scene, "BowLook", &bow, art::BowPicture(), art::kBowSize, {-0.02f, 0.05f, 0.0f});
    // The string's points lie 2 units deep in its own space: its object stands 2 units nearer,
    // so the string is drawn in the bow's plane.
    eng::GameObject& string = scene.CreateObject("bowString", &bow);
    string.transform.localPosition = {0.0f, 0.0f, -2.0f};
    bow.AddComponent<eng::AudioSource>();
    bowAndArrow& game = bow.AddComponent<bowAndArrow>();
    game.bowString = &string;
    game.stringRelease = art::ArcherySound("stringRelease");
    game.arrowSwoosh = art::ArcherySound("arrowSwoosh");
    game.gameWon = art::MiniGameSound("win");
    game.gameLost = art::MiniGameSound("lose");
    game.bonusSound = art::MiniGameSound("hit");
    return game;
}

// A higher order is drawn on top: play uses 10, the menu, help and best-score screens 20, and game
// over 30, so the menus cover the play display and game over covers them all.
eng::GameObject& Screen(eng::Scene& scene, const std::string& name, int order) {
    eng::GameObject& canvas = eng::CreateCanvas(scene, name, kCanvas);
    canvas.GetComponent<eng::Canvas>()->sortingOrder = order;
    return canvas;
}

// The line hangs from the middle of its parent's top edge, so y is negative and grows downwards.
// Its box is 1.4 times the text size high: size 50 gives 70 units.
eng::Text& Line(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                const std::string& text, float size, float y, float width = 520.0f) {
    return minigame::Label(scene, name, parent, text, size, {0.5f, 1.0f}, {0.0f, y},
                           {width, size * 1.4f}, pal::Ink);
}

// Each button stores the bow object and an operation name as plain text, so a renamed operation in
// bowAndArrow still compiles here and has to be changed in both places. The game also receives
// pointers to the canvases and to the texts it has to update.
void BuildScreens(eng::Scene& scene, bowAndArrow& game) {
    using minigame::TextButton;
    eng::GameObject* bow = &game.gameObject();

    // Play: arrows, score and coins along the top, and a way back to the menu.
    eng::GameObject& play = Screen(scene, "gameCanvas", 10);
    // Arrows and score on a card of their own, so they read over the clouds too.
    eng::GameObject& tally = minigame::Card(scene, "Tally", &play, {250, 104}, true);
    auto* tallyRect = tally.GetComponent<eng::UiRect>();
    // Both anchors go to the top-left corner, so the offset of 140 right and 64 down holds at any
    // screen width.
    tallyRect->anchorMin = tallyRect->anchorMax = {0.0f, 1.0f};
    tallyRect->SetAnchoredPosition({140, -64});
    game.arrowText = &minigame::Label(scene, "ArrowText", &tally, "Arrows: 19", 30, {0.5f, 1},
                                      {0, -32}, {210, 40}, pal::Ink);
    game.scoreText = &minigame::Label(scene, "ScoreText", &tally, "Score: 0", 30, {0.5f, 1},
                                      {0, -72}, {210, 40}, pal::Ink);
    game.Coinstext = &minigame::CoinCounter(scene, "Coins", &play, {1, 1}, {-110, -40});
    TextButton(scene, "MenuButton", &play, "Menu", {1, 1}, {-110, -104}, {150, 56}, pal::Cream, 28)
        .onClick.AddOperation(bow, "showMenu");
    game.gameCanvas = &play;

    // The menu.
    eng::GameObject& menu = Screen(scene, "menuCanvas", 20);
    eng::GameObject& card = minigame::Card(scene, "MenuCard", &menu, {520, 470}, true);
    Line(scene, "MenuTitle", &card, "Archery", 56, -56, 440);
    Line(scene, "MenuHint", &card, "Pull back, aim and hit the target!", 26, -112, 460).color =
        pal::InkSoft;
    TextButton(scene, "PlayButton", &card, "Play", {0.5f, 1}, {0, -196}, {300, 84}, pal::Mint)
        .onClick.AddOperation(bow, "startGame");
    TextButton(scene, "InstructionsButton", &card, "How to play", {0.5f, 1}, {-118, -298},
               {220, 70}, pal::Sky, 28)
        .onClick.AddOperation(bow, "showInstructions");
    TextButton(scene, "HighscoreButton", &card, "Best score", {0.5f, 1}, {118, -298}, {220, 70},
               pal::Yellow, 28)
        .onClick.AddOperation(bow, "showHighscore");
    TextButton(scene, "HomeButton", &card, "Home", {0.5f, 1}, {0, -390}, {220, 70}, pal::Peach, 28)
        .onClick.AddOperation(bow, "GoBack");
    game.menuCanvas = &menu;

    // How to play.
    eng::GameObject& help = Screen(scene, "instructionsCanvas", 20);
    eng::GameObject& helpCard = minigame::Card(scene, "InstructionsCard", &help, {720, 440}, true);
    Line(scene, "InstructionsTitle", &helpCard, "How to play", 48, -54, 500);
    const char* lines[] = {
        "Press anywhere and drag away from the target:", "the bow turns, the string pulls back.",
        "Let go to shoot. The further you pull, the faster.",
        "The middle gives 50 points and an extra arrow.",
        "Every hit earns a coin. You have 20 arrows."};
    // Five lines at steps of 40 fall at -118, -158, -198, -238 and -278. Each is about 32 units
    // high (23 times 1.4), so they do not overlap, and the Back button's anchor point lies at -384
    // on this card of 440.
    float y = -118;
    for (const char* text : lines) {
        eng::Text& line = Line(scene, "InstructionsLine", &helpCard, text, 23, y, 680);
        line.color = pal::InkSoft;
        line.bestFit = false;  // every line at one size
        y += -40;
    }
    TextButton(scene, "InstructionsBack", &helpCard, "Back", {0.5f, 0}, {0, 56}, {220, 70},
               pal::Mint, 30)
        .onClick.AddOperation(bow, "hideInstructions");
    game.instructionsCanvas = &help;

    // The best score.
    eng::GameObject& best = Screen(scene, "highscoreCanvas", 20);
    eng::GameObject& bestCard = minigame::Card(scene, "HighscoreCard", &best, {540, 360}, true);
    Line(scene, "HighscoreTitle", &bestCard, "Best score", 48, -54, 460);
    game.actualHighscoreText =
        &Line(scene, "actualHighscoreText", &bestCard, "Actual Hiscore: 0 points", 32, -124, 480);
    game.newHighText = &Line(scene, "newHighText", &bestCard, "New best score!", 38, -182, 460);
    game.newHighText->color = pal::Red;
    // Starts hidden, so the best-score screen makes no claim of a new record until the object is
    // activated.
    game.newHighText->gameObject().SetActive(false);
    TextButton(scene, "HighscoreOk", &bestCard, "OK", {0.5f, 0}, {0, 56}, {220, 70}, pal::Mint)
        .onClick.AddOperation(bow, "hideHighScore");
    game.highscoreCanvas = &best;

    // Game over.
    eng::GameObject& over = Screen(scene, "gameOverCanvas", 30);
    eng::GameObject& overCard = minigame::Card(scene, "GameOverCard", &over, {600, 330}, true);
    Line(scene, "GameOverTitle", &overCard, "Game over", 50, -56, 480);
    game.endscoreText = &Line(scene, "endscoreText", &overCard, "", 26, -124, 560);
    game.endscoreText->color = pal::InkSoft;
    TextButton(scene, "GameOverOk", &overCard, "OK", {0.5f, 0}, {0, 60}, {220, 76}, pal::Mint)
        .onClick.AddOperation(bow, "checkHighScore");
    game.gameOverCanvas = &over;
}

// State, score, coins and record are written even when no bow is found, with "menu" and 0 standing
// in for the first two; coins and record come from static members and need no object. The figures
// after the early return read the game itself.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const bowAndArrow* game = scene.FindComponent<bowAndArrow>(true);
    out["state"] = game ? ToString(game->gameState) : "menu";
    out["score"] = game ? game->score : 0;
    out["coins"] = rotateArrow::CoinsNumber;
    out["record"] = bowAndArrow::StoredScore();
    if (!game) return;
    out["arrows"] = game->arrows;
    out["arrowShot"] = game->arrowShot;
    out["length"] = game->length;
    out["bowAngle"] = game->transform().GetEulerAngles().z;
    // Target and camera are each left out when absent, so a reader of the dump must not count on
    // these keys. Only x and y are given.
    if (game->target) {
        const glm::vec3 t = game->target->transform.GetPosition();
        out["target"] = {t.x, t.y};
    }
    if (const eng::Camera* camera = eng::Camera::Main(scene)) {
        const glm::vec3 c = camera->transform().GetPosition();
        out["camera"] = {c.x, c.y};
    }
}

}  // namespace

void BuildArcheryScene(eng::Scene& scene) {
    // The canvases are laid out for 960 by 540 units, a wide shape, so the display is turned to
    // landscape before anything is built.
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    BuildBackdrop(scene);
    eng::GameObject& target = BuildTarget(scene);
    eng::GameObject& arrowTemplate = BuildArrowTemplate(scene);
    eng::GameObject& risingText = BuildRisingTextTemplate(scene);
    eng::GameObject& flying = scene.CreateObject("GameManager");
    bowAndArrow& game = BuildBow(scene);
    game.target = &target;
    game.arrowTemplate = &arrowTemplate;
    game.risingText = &risingText;
    game.gameManager = &flying;
    // Wired here and not in BuildArrowTemplate, because the text template is created only after
    // the arrow.
    arrowTemplate.GetComponent<rotateArrow>()->risingText = &risingText;
    BuildScreens(scene, game);
    minigame::AddMiniGameKit(scene, minigame::BackRule::None);
}

void RegisterArchery(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::Archery;
    entry.name = "Archery";
    entry.build = &BuildArcheryScene;
    // Captures nothing and reads a static counter, so the relay can call it on every frame without
    // holding a pointer into a scene that may be gone.
    entry.coins = [] { return rotateArrow::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace archery
