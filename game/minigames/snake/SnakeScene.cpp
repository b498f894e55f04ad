/*
 * Builds the snake scene in code and registers it with a builder, a coin reader and a state dump.
 * BuildField makes the manager, fences, head and two switched-off templates and leaves pointers to
 * them; BuildDisplay reads those to connect labels and buttons and to give each deadly object the
 * restart panel, so it must run second. Buttons and messages reach the manager by string, so the
 * names used here must match those it exposes. Once built, the scene is driven by the triggers on
 * the head, fences, segments and food.
 */
#include "game/minigames/snake/SnakeScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/art/SnakeArt.h"
#include "game/art/Sounds.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/snake/DestroyZmija.h"
#include "game/minigames/snake/GameManagers.h"
#include "game/minigames/snake/Hrana.h"

namespace snake {
namespace {

namespace pal = art::pal;
using namespace layout;

// The camera shows 6 world units of height: a step of the snake is 32 pixels of the portrait
// window.
constexpr float kCameraHalfHeight = 3.0f;
constexpr float kFence = 0.14f;     // a fence's thickness, outside the inner face
constexpr float kFenceGap = 0.02f;  // its collider starts this far beyond the face
// (1.9 - 0.7) / 2 = 0.6, which is also the height the head starts at.
constexpr float kFieldMidY = (kTop + kBottom) / 2.0f;

// A trigger reports overlaps without pushing anything; `offset` moves the box away from the
// object's own place, which the fences need.
eng::BoxCollider2D& Trigger(eng::GameObject& o, glm::vec2 size, glm::vec2 offset = {0, 0}) {
    auto& box = o.AddComponent<eng::BoxCollider2D>(size);
    box.isTrigger = true;
    box.offset = offset;
    return box;
}

// One fence: the border object sits on the inner face; its rail and collider lie outside it
// (`outward` is the unit direction away from the field).
eng::GameObject& Border(eng::Scene& scene, eng::GameObject& field, const std::string& name,
                        glm::vec2 place, glm::vec2 outward) {
    // The callers pass exact 0 and 1 components, so comparing a float with 0 holds here.
    const bool across = outward.x == 0.0f;  // top and bottom run across the field
    // Top and bottom come to 3.0 + 0.28 = 3.28 and the sides to 2.6 + 0.28 = 2.88, so the rails
    // overlap at the corners and leave no opening.
    const float length = across ? (kRight - kLeft) + 2 * kFence : (kTop - kBottom) + 2 * kFence;
    eng::GameObject& border = scene.CreateObject(name, &field);
    // Spawn reads these positions as the limits of the field, so the border must stay on the inner
    // face and not move to the middle of its rail.
    border.transform.localPosition = {place, 0.5f};
    // The extra gap at both ends brings the box level with the outer side of the neighbouring
    // fences' boxes, 0.16 beyond the face.
    const glm::vec2 size = across ? glm::vec2(length + 2 * kFenceGap, kFence)
                                  : glm::vec2(kFence, length + 2 * kFenceGap);
    // The centre lies 0.02 + 0.07 = 0.09 beyond the face, so the box covers 0.02 to 0.16 outside
    // it. A head at the last grid place, x 1.4, reaches 1.47 and stays clear of the right fence;
    // one step further, at 1.6, it overlaps.
    Trigger(border, size, outward * (kFenceGap + kFence / 2));
    eng::GameObject& rail = scene.CreateObject(name + "Rail", &border);
    rail.transform.localPosition = {outward * (kFence / 2), 0.0f};
    // The picture has its length along x, so a side rail is turned a quarter. The collider needs
    // no turn, as its size was already swapped.
    if (!across) rail.transform.SetLocalEulerAngles({0, 0, 90});
    rail.AddComponent<eng::PictureRenderer>(art::SnakeFencePicture(length, kFence),
                                            glm::vec2(length, kFence));
    return border;
}

// Carries what one build step made over to the next. The pointers refer to objects the scene
// created, so this struct frees nothing.
struct Built {
    GameManagers* game = nullptr;
    eng::GameObject* field = nullptr;
    eng::GameObject* restart = nullptr;
};

void BuildField(eng::Scene& scene, Built& built) {
    minigame::MainCamera(scene, pal::Paper, kCameraHalfHeight);

    // The head's food trigger sends its messages to an object of exactly this name.
    eng::GameObject& managers = scene.CreateObject("GameManager");
    GameManagers& game = managers.AddComponent<GameManagers>();
    game.sound = &managers.AddComponent<eng::AudioSource>();
    game.soundStart = art::MiniGameSound("start");
    game.soundEat = art::MiniGameSound("hit");
    game.soundCoin = art::MiniGameSound("coin");
    game.soundTurn = art::SoundClip("click");
    game.soundLose = art::MiniGameSound("lose");
    game.soundWin = art::MiniGameSound("win");
    built.game = &game;

    eng::GameObject& field = scene.CreateObject("Field");
    built.field = &field;
    // Food and segments are created under the same parent as the borders, so their local positions
    // can be compared directly.
    game.field = &field;
    eng::GameObject& grass = scene.CreateObject("Grass", &field);
    // Depths run from the grass at 1 through the fences at 0.5, food at 0.2 and segments at 0.1 to
    // the head at 0.
    grass.transform.localPosition = {0, kFieldMidY, 1};
    // 3.0 by 2.6 units over 15 by 13 places gives squares of 0.2, one step of the snake.
    grass.AddComponent<eng::PictureRenderer>(art::SnakeGrassPicture(kColumns, kRows),
                                             glm::vec2(kRight - kLeft, kTop - kBottom));

    game.borderTop = &Border(scene, field, "BorderTop", {0, kTop}, {0, 1});
    game.borderBottom = &Border(scene, field, "BorderBottom", {0, kBottom}, {0, -1});
    game.borderLeft = &Border(scene, field, "BorderLeft", {kLeft, kFieldMidY}, {-1, 0});
    game.borderRight = &Border(scene, field, "BorderRight", {kRight, kFieldMidY}, {1, 0});

    // The head carries a body, so that its trigger meets the fences, segments and food. A
    // dynamic one (weightless, and with nothing solid to push): it is put at once where a move
    // sets it, as the segment moved to its old place is, so the two never meet on the way.
    eng::GameObject& head = scene.CreateObject("ZmijicaGlava", &field);
    // Deadly objects react to this tag alone, so food touching a fence or a segment does not end
    // the game.
    head.tag = DestroyZmija::kHeadTag;
    head.transform.localPosition = {kHeadStart, 0.0f};
    auto& body = head.AddComponent<eng::Rigidbody2D>();
    body.gravityScale = 0.0f;
    body.freezeRotation = true;
    Trigger(head, {kHeadBox, kHeadBox});
    head.AddComponent<Hrana>();
    head.AddComponent<DestroyZmijaOwn>();
    // The picture is a child of its own, so Move can turn it without turning the head's collider.
    eng::GameObject& look = scene.CreateObject("HeadLook", &head);
    look.AddComponent<eng::PictureRenderer>(art::SnakeHeadPicture(), glm::vec2(0.32f, 0.32f));
    game.ZmijicaGlava = &head;
    game.headLook = &look;

    // The templates, switched off; copies are made in the field.
    eng::GameObject& food = scene.CreateObject("FoodPrefab", &field);
    // Spawn keeps this depth for each food and replaces x and y.
    food.transform.localPosition = {0, 0, 0.2f};
    food.AddComponent<eng::PictureRenderer>(art::SnakeApplePicture(), glm::vec2(0.24f, 0.24f));
    Trigger(food, {kFoodBox, kFoodBox});
    // Left on, the template would count as food itself: its name begins as the head's trigger
    // expects, and eating it would destroy the object Spawn copies.
    food.SetActive(false);
    game.foodPrefab = &food;

    eng::GameObject& segment = scene.CreateObject("TailPrefab", &field);
    segment.transform.localPosition = {0, 0, 0.1f};
    segment.AddComponent<eng::PictureRenderer>(art::SnakeSegmentPicture(), glm::vec2(0.24f, 0.24f));
    // Boxes of 0.14 with centres one step of 0.2 apart leave 0.06 between them, so the segment
    // right behind the head does not touch it.
    Trigger(segment, {kHeadBox, kHeadBox});
    // Only `game` can be set here; the restart panel is made later, in BuildDisplay.
    segment.AddComponent<DestroyZmija>().game = &game;
    segment.AddComponent<DestroyZmijaOwn>();
    // Move switches each copy on after placing it.
    segment.SetActive(false);
    game.tailPrefab = &segment;
}

void BuildDisplay(eng::Scene& scene, Built& built) {
    using minigame::Label;
    GameManagers& game = *built.game;
    eng::GameObject* managers = &game.gameObject();
    eng::GameObject& canvas = minigame::Canvas(scene, "SnakeCanvas");

    // Anchors run from {0, 0} at the lower left to {1, 1} at the upper right, and offsets count
    // upwards in y, so {48, -44} lies just inside the upper left corner.
    minigame::PictureButton(scene, "ExitButton", &canvas, art::IconPicturePtr("close"), {0, 1},
                            {48, -44}, {72, 72})
        .onClick.AddOperation(managers, "Exit");
    Label(scene, "SnakeTitle", &canvas, "Snake", 44, {0.5f, 1}, {0, -44}, {220, 60},
          pal::GreenDark);
    game.coinsText = &minigame::CoinCounter(scene, "Coins", &canvas, {1, 1}, {-100, -44});

    Label(scene, "ScoreCaption", &canvas, "Score", 26, {0, 1}, {60, -112}, {90, 40}, pal::InkSoft);
    game.Score = &Label(scene, "Score", &canvas, "0", 34, {0, 1}, {135, -112}, {60, 44}, pal::Ink);
    Label(scene, "TimeCaption", &canvas, "Time", 26, {0, 1}, {215, -112}, {80, 40}, pal::InkSoft);
    // The starting texts last until the manager runs: Start writes score, best and coins, Update
    // the time.
    game.Timer =
        &Label(scene, "Timer", &canvas, "99.0", 34, {0, 1}, {300, -112}, {100, 44}, pal::Ink);
    game.bestText =
        &Label(scene, "Best", &canvas, "Best 0", 30, {0, 1}, {450, -112}, {160, 44}, pal::GoldDark);

    // The steering buttons, a cross under the field.
    struct Steer {
        const char* name;
        const char* operation;
        const char* arrow;
        glm::vec2 offset;
    };
    // The second entry must be a name the manager exposes. Up at 280 and down at 70 have their
    // middle at 175, the height of left and right.
    const Steer steers[] = {{"GoreButton", "Gore", "up", {0, 280}},
                            {"DoleButton", "Dole", "down", {0, 70}},
                            {"LevoButton", "Levo", "left", {-140, 175}},
                            {"DesnoButton", "Desno", "right", {140, 175}}};
    for (const Steer& s : steers)
        minigame::PictureButton(scene, s.name, &canvas, art::SnakeArrowButtonPicture(s.arrow),
                                {0.5f, 0}, s.offset, {112, 112})
            .onClick.AddOperation(managers, s.operation);

    // The restart panel over the field, shown when the head is lost.
    eng::GameObject& restart = minigame::Card(scene, "Restart", &canvas, {440, 300}, true);
    // Converts the field's middle into canvas units from the top. With the camera centred on y 0
    // it lies 3.0 - 0.6 = 2.4 of 6 units down, or 0.4 of the canvas height.
    const float fieldCentre =
        (kCameraHalfHeight - kFieldMidY) * (minigame::kCanvasSize.y / (2 * kCameraHalfHeight));
    // Half the height less 0.4 of it puts the panel 0.1 of the height above the canvas centre.
    restart.GetComponent<eng::UiRect>()->SetAnchoredPosition(
        {0, minigame::kCanvasSize.y / 2 - fieldCentre});
    Label(scene, "RestartTitle", &restart, "Oops!", 50, {0.5f, 1}, {0, -56}, {400, 64}, pal::Ink);
    // Stays empty until HeadLost writes the result.
    game.resultLine = &Label(scene, "ResultLine", &restart, "", 30, {0.5f, 1}, {0, -122}, {400, 44},
                             pal::InkSoft);
    minigame::TextButton(scene, "RestartButton", &restart, "Again", {0.5f, 0}, {-100, 72},
                         {180, 84}, pal::Mint)
        .onClick.AddOperation(managers, "Restart");
    minigame::TextButton(scene, "HomeButton", &restart, "Home", {0.5f, 0}, {100, 72}, {180, 84},
                         pal::Peach)
        .onClick.AddOperation(managers, "Exit");
    built.restart = &restart;

    // Every deadly object shows this panel.
    for (eng::GameObject* border :
         {game.borderTop, game.borderBottom, game.borderLeft, game.borderRight}) {
        auto& deadly = border->AddComponent<DestroyZmija>();
        // With this set, the component's Start also hides the panel when the scene begins.
        deadly.Restart = &restart;
        deadly.game = &game;
    }
    // Set on the template, because no segment exists yet when the scene is built.
    game.tailPrefab->GetComponent<DestroyZmija>()->Restart = &restart;
}

nlohmann::json Place(const eng::GameObject* o) {
    if (!o) return nullptr;
    const glm::vec3 p = o->transform.localPosition;
    return nlohmann::json::array({p.x, p.y});
}

// Coins and record come from statics and saved values, so they are written even without a manager;
// everything after the early return needs one.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const GameManagers* game = scene.FindComponent<GameManagers>(true);
    out["state"] = game ? StateName(*game) : "Playing";
    out["score"] = game ? static_cast<int>(game->Scoref) : 0;
    out["coins"] = GameManagers::CoinsNumber;
    out["record"] = GameManagers::Best();
    if (!game) return;
    out["Time1"] = game->Time1;
    out["Smer"] = game->Smer;
    out["tail"] = game->tail.size();
    out["head"] = Place(game->ZmijicaGlava);
    out["headActive"] = game->ZmijicaGlava && game->ZmijicaGlava->activeSelf();
    out["food"] = Place(scene.Find("FoodPrefab"));
}

}  // namespace

void BuildSnakeScene(eng::Scene& scene) {
    Built built;
    BuildField(scene, built);
    BuildDisplay(scene, built);
    minigame::AddMiniGameKit(scene, minigame::BackRule::PressedGoesHome);
}

void RegisterSnake(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::Snake;
    entry.name = "Snake";
    entry.build = &BuildSnakeScene;
    // Captures nothing and reads a static, so it does not depend on a living manager.
    entry.coins = [] { return GameManagers::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace snake
