/*
 * Assembles the playable scene in code and registers it with the mini-game list. The builder lays
 * out the camera, backdrop, ball and first bar groups, then one controllers object that carries
 * the game logic and the sound sources, and last the display, which binds a button to that object.
 * The same group builder serves the opening groups and, as a registered prefab, those added during
 * the climb. A separate dump reads the live components and static counters into JSON without
 * changing them.
 */
#include "game/minigames/tapjump/TapJumpScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Resources.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/MusicSounds.h"
#include "game/art/Palette.h"
#include "game/art/Sounds.h"
#include "game/art/TapJumpArt.h"
#include "game/interaction/changeRandomBGSOUND.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/tapjump/GameController.h"
#include "game/minigames/tapjump/PlayerCamera.h"
#include "game/minigames/tapjump/SoundController.h"
#include "game/minigames/tapjump/UIController.h"
#include "game/minigames/tapjump/barController.h"
#include "game/minigames/tapjump/playerController.h"

namespace tapjump {
namespace {

namespace pal = art::pal;

// Creates one solid bar whose collider has the size of its picture. The x is the bar's centre in
// the group's space, not its edge.
eng::GameObject& Bar(eng::Scene& scene, const char* name, eng::GameObject& group, float x) {
    eng::GameObject& bar = scene.CreateObject(name, &group);
    bar.tag = "Enemy";
    bar.transform.localPosition = {x, 0.0f, 0.0f};
    bar.AddComponent<eng::PictureRenderer>(art::JumpBarPicture(),
                                           glm::vec2(BarLength, BarThickness));
    bar.AddComponent<eng::BoxCollider2D>(glm::vec2(BarLength, BarThickness));
    return bar;
}

// Adds a sensor on the ball's line: x = 3 in the group's space is x = 0 in the world, as the
// groups stand at x = -3.
eng::BoxCollider2D& Trigger(eng::Scene& scene, const char* name, eng::GameObject& group, float y,
                            glm::vec2 size) {
    eng::GameObject& o = scene.CreateObject(name, &group);
    o.transform.localPosition = {3.0f, y, 0.0f};
    auto& box = o.AddComponent<eng::BoxCollider2D>(size);
    box.isTrigger = true;
    return box;
}

// The bar-group template: two bars either side of the ball's line, the score trigger just above
// them, and the group's own trigger for the ball a little higher.
eng::GameObject& BuildBarGroup(eng::Scene& scene, eng::GameObject* parent) {
    eng::GameObject& group = scene.CreateObject("BarGroup", parent);
    // From the ball's line to a bar's centre: 0.8 + 4.5 / 2 = 3.05. The centres lie at -0.05 and
    // 6.05 and the inner edges at 2.2 and 3.8, which leaves a gap of 1.6 at rest for a ball 0.6
    // wide.
    const float reach = BarRestHalfGap + BarLength / 2.0f;
    eng::GameObject& left = Bar(scene, "LeftBar", group, 3.0f - reach);
    eng::GameObject& right = Bar(scene, "RightBar", group, 3.0f + reach);
    Trigger(scene, "ScoreTrigger", group, ScoreTriggerY, {1.2f, 0.2f});
    // The group hears the ball through a trigger of its own object.
    auto& check = group.AddComponent<eng::BoxCollider2D>(glm::vec2(6.0f, 0.4f));
    // Six units wide around the ball's line, it spans world x from -3 to 3. Its height runs from
    // 1.0 to 1.4, above the score trigger's 0.5 to 0.7, so a climbing ball scores before the group
    // begins its stop.
    check.offset = {3.0f, PlayerCheckY};
    check.isTrigger = true;
    barController& bars = group.AddComponent<barController>();
    // The controller takes each bar's local x as the centre of its swing when it is enabled, so
    // the bars must already stand at their rest positions.
    bars.leftBar = &left;
    bars.rightBar = &right;
    bars.speed = BarSpeed;
    bars.distanceDivider = BarDistanceDivider;
    return group;
}

// Builds the ball as a physics body with its picture on a child object. The name and the tag both
// matter: barController looks for "Player" in the name, while GameController searches by the tag.
void BuildBall(eng::Scene& scene) {
    eng::GameObject& ball = scene.CreateObject("Player");
    ball.tag = "Player";
    // The centre sits one radius above the ground: -3.9 + 0.3 = -3.6.
    ball.transform.localPosition = {0.0f, BallStartY, 0.0f};
    auto& body = ball.AddComponent<eng::Rigidbody2D>();
    body.gravityScale = BallGravityScale;
    body.linearDrag = BallDrag;
    body.freezeRotation = true;
    auto& shape = ball.AddComponent<eng::CircleCollider2D>(BallRadius);
    shape.friction = 0.0f;
    eng::GameObject& look = scene.CreateObject("BallLook", &ball);
    // Drawn 0.78 wide over a collider 0.6 wide, so the picture may overlap a bar slightly before
    // the ball touches it.
    look.AddComponent<eng::PictureRenderer>(art::JumpBallPicture(), glm::vec2(0.78f, 0.78f))
        .sortingOrder = 2;
    playerController& player = ball.AddComponent<playerController>();
    player.playerUpwardsForce = PlayerUpwardsForce;
    player.look = &look;
}

void BuildBackdrop(eng::Scene& scene) {
    eng::GameObject& ground = scene.CreateObject("Ground");
    // The object lies at -4.3 and its collider's centre 0.1 lower, at -4.4; half the collider's
    // height of 1 brings the top back to -3.9, which is GroundTop. Change these offsets together,
    // or the ball no longer starts at rest.
    ground.transform.localPosition = {0.0f, GroundTop - 0.4f, 1.0f};
    ground.AddComponent<eng::PictureRenderer>(art::JumpGroundPicture(), glm::vec2(6.0f, 1.4f));
    auto& floor = ground.AddComponent<eng::BoxCollider2D>(glm::vec2(6.0f, 1.0f));
    floor.offset = {0.0f, -0.1f};
    // Clouds up the climb, for a sense of height.
    for (int i = 0; i < 12; ++i) {
        eng::GameObject& cloud = scene.CreateObject("Cloud" + std::to_string(i));
        // Even clouds go left and odd ones right, with a shift of 0, 0.3 or 0.6: the first three
        // stand at -1.4, 1.8 and -0.8. The heights run from -1 to 48.5.
        const float x = (i % 2 == 0 ? -1.4f : 1.5f) + 0.3f * static_cast<float>(i % 3);
        cloud.transform.localPosition = {x, -1.0f + 4.5f * static_cast<float>(i), 2.0f};
        cloud.AddComponent<eng::PictureRenderer>(art::CloudPicture(), glm::vec2(2.2f, 1.1f))
            .sortingOrder = -1;
    }
}

// Puts two effect sources on the controllers object and the music on an object of its own, so that
// the game over can mute the music without touching the effects.
void BuildSound(eng::Scene& scene, eng::GameObject& controllers) {
    auto& first = controllers.AddComponent<eng::AudioSource>();
    auto& second = controllers.AddComponent<eng::AudioSource>();
    SoundController& sound = controllers.AddComponent<SoundController>();
    sound.ClickSound = art::SoundClip("click");
    sound.ballUp = art::JumpSound();
    sound.ScoreIncrease = art::MiniGameSound("coin");
    sound.GameOver = art::MiniGameSound("lose");
    // The order counts: the first source is preferred, and the second takes over while the first
    // is playing.
    sound.audioSources = {&first, &second};

    eng::GameObject& bg = scene.CreateObject("BGMusic");
    auto& music = bg.AddComponent<eng::AudioSource>();
    music.loop = true;
    music.volume = 0.25f;
    sound.bgAudio = &music;
    changeRandomBGSOUND& picker = bg.AddComponent<changeRandomBGSOUND>();
    picker.bgMusics = {art::MusicClip("bg-1"), art::MusicClip("bg-2"), art::MusicClip("bg-3")};
    // Nothing listens in this game: the tune plays with a microphone too.
    picker.onlyWithoutMicrophone = false;
}

// Writes the state of the game for inspection. The score falls back to 0 without a UI controller,
// whereas the keys for the ball, the colour and the camera are left out when their objects are
// missing.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const UIController* ui = scene.FindComponent<UIController>(true);
    const GameController* game = scene.FindComponent<GameController>(true);
    const playerController* player = scene.FindComponent<playerController>(true);
    out["state"] = ToString(playerController::currentState);
    out["score"] = ui ? ui->inGameScore : 0;
    out["coins"] = UIController::CoinsNumber;
    out["record"] = UIController::Best();
    int groups = 0;
    int moving = 0;
    for (const barController* bars : scene.FindComponents<barController>(true)) {
        ++groups;
        // A group counts as moving according to its own moving(), so the two totals differ once
        // groups have stopped.
        if (bars->moving()) ++moving;
    }
    out["barGroups"] = groups;
    out["movingGroups"] = moving;
    if (player) {
        out["ballY"] = player->transform().GetPosition().y;
        out["pushes"] = player->pushes;
    }
    if (game) {
        // The index the next group will take: 4 at the start, 5 after the first one added.
        out["groupIndex"] = game->groupIndex;
        out["colour"] = game->colourIndex;
    }
    if (const eng::GameObject* camera = scene.FindIncludingInactive("Main Camera"))
        out["cameraY"] = camera->transform.GetPosition().y;
}

}  // namespace

// Builds the scene from nothing on each load. The order carries dependencies: the ball exists
// before the camera is pointed at it, and the controllers before the display binds its exit
// button.
void BuildTapJumpScene(eng::Scene& scene) {
    // Must come before GameController first asks for a group by this path, which happens in
    // Update.
    eng::Resources::RegisterPrefab(kBarGroupPrefab, &BuildBarGroup);

    eng::GameObject& cameraObject = minigame::MainCamera(scene, pal::Sky);
    PlayerCamera& camera = cameraObject.AddComponent<PlayerCamera>();
    camera.lerpSpeed = 0.08f;

    BuildBackdrop(scene);
    BuildBall(scene);
    // Given directly, so PlayerCamera::Awake has no need to search by tag when it finds this set.
    camera.playerTransform = scene.FindIncludingInactive("Player");
    for (int i = 0; i < FirstGroups; ++i) {
        eng::GameObject& group = BuildBarGroup(scene, nullptr);
        // The same formula as in GameController::Update, so the opening groups and the later ones
        // form one even ladder.
        group.transform.localPosition = {-3.0f, DistanceBetweenBarGroups * static_cast<float>(i),
                                         0.0f};
    }

    eng::GameObject& controllers = scene.CreateObject("GameController");
    GameController& game = controllers.AddComponent<GameController>();
    game.barGroup = kBarGroupPrefab;
    game.distanceBetweenBarGroups = DistanceBetweenBarGroups;
    // Continues after the opening groups: with 4 of them, the first added group stands at 4 * 6 =
    // 24. A smaller value would place it on top of an existing one.
    game.groupIndex = FirstGroups;
    game.colors = {art::Hex(0x9FD3F2), art::Hex(0xBDE6CF), art::Hex(0xD9C9F2), art::Hex(0xFFD9BF)};
    BuildSound(scene, controllers);
    BuildTapJumpDisplay(scene, controllers);
    minigame::AddMiniGameKit(scene, minigame::BackRule::ReleasedGoesHome);
}

// Describes the game to the registry. The coins come from a static counter, so reading them needs
// no live UIController.
void RegisterTapJump(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::TapAndJump;
    entry.name = "Tap and jump";
    entry.build = &BuildTapJumpScene;
    entry.coins = [] { return UIController::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace tapjump
