/*
 * Builds the circle shooter's scene in code and reports on it. The world comes first: a turning
 * wheel with marks on its rim, catch zones, a ball template and the shooter component that drives
 * them. The display follows, because its buttons call that shooter by operation name and its
 * restart panel has to be handed to the judges and catches already in the world. Registration adds
 * the builder, the coin count and the state dump to the mini-game registry, and the dump reads the
 * live scene without changing it.
 */
#include "game/minigames/circleshooter/CircleShooterScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/CircleShooterArt.h"
#include "game/art/IconArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/art/Shapes.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/circleshooter/DestroyMini.h"
#include "game/minigames/circleshooter/RotateCircle.h"
#include "game/minigames/circleshooter/ShooterResult.h"
#include "game/minigames/circleshooter/Success.h"
#include "game/minigames/circleshooter/leftRIGHT.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/minigames/kit/PulseLook.h"

namespace circleshooter {
namespace {

namespace pal = art::pal;

// Depths along the camera's view (smaller is nearer): the press area in front of everything,
// then the ball, the marks, the wheel and the launcher.
constexpr float kPressZ = -1.0f;
constexpr float kBallZ = -0.3f;
constexpr float kMarkZ = -0.2f;
constexpr float kLauncherZ = 0.1f;

// Pointers gathered while the scene is built. The objects belong to the scene, and this record
// lasts only as long as BuildCircleShooterScene runs.
struct Built {
    RotateCircle* shooter = nullptr;
    eng::AudioSource* sounds = nullptr;
    eng::ParticleEmitter* goodBurst = nullptr;
    eng::ParticleEmitter* badBurst = nullptr;
    eng::GameObject* circle = nullptr;
    eng::GameObject* holder = nullptr;
};

// The size goes to the picture alone and the object's scale is left as it is, so colliders and
// children added to it stay in plain world units. With a parent, the position counts from that
// parent.
eng::GameObject& WorldPicture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                              eng::PicturePtr picture, float size, glm::vec3 at) {
    eng::GameObject& o = scene.CreateObject(name, parent);
    o.transform.localPosition = at;
    o.AddComponent<eng::PictureRenderer>(std::move(picture), glm::vec2(size, size));
    return o;
}

// Sparks thrown out from a point (moved there before each burst), staying where they flew.
eng::ParticleEmitter& Sparks(eng::Scene& scene, const std::string& name, eng::PicturePtr picture,
                             eng::Color from, eng::Color to, std::uint64_t seed) {
    eng::GameObject& o = scene.CreateObject(name);
    o.transform.localPosition = {0, 0, kBallZ - 0.1f};
    auto& fx = o.AddComponent<eng::ParticleEmitter>();
    // These settings leave Emit as the source of sparks: nothing plays on waking, loops or flows
    // at a steady rate. World space keeps sparks already thrown in place when the shared emitter
    // is moved to the next hit.
    fx.playOnAwake = false;
    fx.looping = false;
    fx.rateOverTime = 0.0f;
    fx.simulationSpace = eng::SimulationSpace::World;
    fx.startLifetime = {0.4f, 0.7f};
    fx.startSpeed = {1.5f, 3.0f};
    fx.startSize = {0.12f, 0.22f};
    fx.endSizeMultiplier = 0.4f;
    fx.shape = eng::ParticleShape::Sphere;
    fx.radius = 0.1f;
    fx.colorOverLifetime = true;
    fx.startColor = from;
    fx.endColor = to;
    fx.particlePicture = std::move(picture);
    fx.SetRandomSeed(seed);
    return fx;
}

// Good and bad marks take turns around the rim; every mark's top faces outwards.
void BuildMarks(eng::Scene& scene, Built& built) {
    const eng::ClipPtr hit = art::MiniGameSound("hit");
    for (int i = 0; i < 2 * MarkPairs; ++i) {
        // Eight marks stand 45 degrees apart: i = 1 gives Spike0 at 45 degrees, about (1.31, 1.31)
        // from the wheel's centre.
        const float degrees = 360.0f * static_cast<float>(i) / (2.0f * MarkPairs);
        const float a = glm::radians(degrees);
        const glm::vec3 at{MarkRadius * std::cos(a), MarkRadius * std::sin(a), kMarkZ};
        const bool good = i % 2 == 0;
        const std::string name = (good ? "Pocket" : "Spike") + std::to_string(i / 2);
        eng::GameObject& mark =
            good ? WorldPicture(scene, name, built.circle, art::ShooterPocketPicture(),
                                2.4f * PocketRadius, at)
                 : WorldPicture(scene, name, built.circle, art::ShooterSpikePicture(),
                                2.8f * SpikeRadius, at);
        // A picture's top points along +y, which is 90 degrees, so that much is taken off: the
        // mark at 0 degrees is turned by -90 and faces right, away from the centre.
        mark.transform.SetLocalEulerAngles({0.0f, 0.0f, degrees - 90.0f});
        auto& trigger = mark.AddComponent<eng::CircleCollider2D>(good ? PocketRadius : SpikeRadius);
        trigger.isTrigger = true;
        // A spike carries the bad tag and has no judge of its own; the ball's DestroyMini reacts
        // to it. A pocket gets neither tag, so the ball's judge lets it pass and the pocket's
        // judge takes the ball.
        if (!good) {
            mark.tag = kBadTag;
            continue;
        }
        auto& flash = mark.AddComponent<eng::Animator>(minigame::ReactionController());
        mark.AddComponent<minigame::PulseLook>();
        DestroyMini& judge = mark.AddComponent<DestroyMini>();
        judge.Pogodi = built.sounds;
        judge.Zvuk = hit;
        judge.Flash = &flash;
        judge.GoodBurst = built.goodBurst;
    }
}

// The sounds, the bursts and the circle have to exist before BuildMarks runs, because it copies
// their pointers into the marks. The restart panel does not exist yet; BuildDisplay hands it to
// the judges and catches later.
void BuildWorld(eng::Scene& scene, Built& built) {
    minigame::MainCamera(scene, art::Lighten(pal::Sky, 0.6f));

    eng::GameObject& soundObject = scene.CreateObject("ShooterSounds");
    built.sounds = &soundObject.AddComponent<eng::AudioSource>();
    built.goodBurst = &Sparks(scene, "HoopSparks", art::IconPicturePtr("level-star"), pal::Yellow,
                              pal::Gold.WithAlpha(0.0f), 7);
    built.badBurst =
        &Sparks(scene, "BurrSparks", nullptr, pal::Red, pal::Cherry.WithAlpha(0.0f), 11);

    // The holder swings from the tenth point on; the circle turns inside it.
    eng::GameObject& holder = scene.CreateObject("CircleHolder");
    // Set before SwayLook is added, whose Awake takes the position it finds as the middle of the
    // swing.
    holder.transform.localPosition = {0, CircleY, 0};
    auto& sway = holder.AddComponent<eng::Animator>(SwayController());
    holder.AddComponent<SwayLook>();
    leftRIGHT& mover = holder.AddComponent<leftRIGHT>();
    mover.anim = &sway;
    mover.Sound = built.sounds;
    mover.StartClip = art::MiniGameSound("win");
    built.holder = &holder;

    // The swing moves the holder and the turn is written to its child, so neither overwrites the
    // other and the swing stays horizontal whatever the wheel's angle.
    eng::GameObject& circle = WorldPicture(scene, "Circle", &holder, art::ShooterWheelPicture(),
                                           2.0f * WheelRadius, {0, 0, 0});
    built.circle = &circle;
    eng::GameObject& core = scene.CreateObject("Core", &circle);
    // The core reaches 1.8 from the centre and a pocket 1.85 + 0.3 = 2.15, so a ball coming from
    // outside can touch the mark first. With its own radius of 0.2 it meets a pocket head-on at
    // 2.35 and the core at 2.0, about 0.09 seconds later at 4 units a second.
    core.AddComponent<eng::CircleCollider2D>(CoreRadius).isTrigger = true;
    Success& caught = core.AddComponent<Success>();
    caught.Pogodi = built.sounds;
    caught.Zvuk = art::MiniGameSound("lose");
    BuildMarks(scene, built);

    // Above the screen: a ball that passes everything is caught there.
    eng::GameObject& top = scene.CreateObject("CatchTop");
    top.transform.localPosition = {0, 5.8f, 0};
    top.AddComponent<eng::BoxCollider2D>(glm::vec2(8.0f, 1.0f)).isTrigger = true;
    Success& lost = top.AddComponent<Success>();
    lost.Pogodi = built.sounds;
    lost.Zvuk = art::MiniGameSound("lose");

    WorldPicture(scene, "Launcher", nullptr, art::ShooterLauncherPicture(), 1.1f,
                 {0, LaunchY - 0.3f, kLauncherZ});
    eng::GameObject& launch = scene.CreateObject("Pucanj");
    launch.transform.localPosition = {0, LaunchY, kBallZ};

    // The ball every shot copies: kept switched off.
    eng::GameObject& ball = WorldPicture(scene, "Ball", nullptr, art::ShooterBallPicture(),
                                         2.3f * BallRadius, {0, LaunchY, kBallZ});
    // Pockets accept a ball by this tag, so a copy without it would not score.
    ball.tag = kGoodTag;
    auto& body = ball.AddComponent<eng::Rigidbody2D>();
    body.bodyType = eng::BodyType2D::Kinematic;
    body.gravityScale = 0.0f;
    ball.AddComponent<eng::CircleCollider2D>(BallRadius).isTrigger = true;
    // No clip is set here, as this judge is for spikes: it takes away the spike the ball ran into,
    // and the ball itself flies on to a catch.
    ball.AddComponent<DestroyMini>().BadBurst = built.badBurst;
    ball.SetActive(false);

    // The whole screen takes the taps that shoot.
    eng::GameObject& shooterObject = scene.CreateObject("RotateCircle");
    // Nearest to the camera, so a press meets this area before the wheel's and the ball's
    // colliders. Its 6 by 10 units cover the visible 5.62 by 10.
    shooterObject.transform.localPosition = {0, 0, kPressZ};
    shooterObject.AddComponent<eng::BoxCollider2D>(glm::vec2(6.0f, 10.0f)).isTrigger = true;
    RotateCircle& shooter = shooterObject.AddComponent<RotateCircle>();
    shooter.RotateObject = &circle;
    shooter.SpawBall = &ball;
    shooter.Pucanj = &launch;
    shooter.ShotSource = built.sounds;
    shooter.ShotClip = art::ShooterShotSound();
    shooter.CoinClip = art::MiniGameSound("coin");
    built.shooter = &shooter;
}

eng::GameObject& Blocker(eng::Scene& scene, const std::string& name, eng::GameObject* canvas) {
    eng::GameObject& o =
        minigame::Box(scene, name, canvas, {0.5f, 0.5f}, {0, 0}, minigame::kCanvasSize);
    o.AddComponent<eng::Image>().color = pal::Ink.WithAlpha(0.35f);
    return o;
}

// The restart panel, shown when a game ends (by the marks and the catches).
eng::GameObject& BuildRestartPanel(eng::Scene& scene, eng::GameObject* canvas) {
    using minigame::Label;
    eng::GameObject& panel = Blocker(scene, "RestartPanel", canvas);
    eng::GameObject& card = minigame::Card(scene, "RestartCard", &panel, {460, 340}, true);
    Label(scene, "RestartTitle", &card, "Game over", 50, {0.5f, 1}, {0, -56}, {420, 66}, pal::Ink);
    // Sits on the panel itself, so switching the panel on runs OnEnable and replaces the
    // placeholder texts given below.
    ShooterResult& result = panel.AddComponent<ShooterResult>();
    result.ScoreLine = &Label(scene, "RestartScore", &card, "Score 0", 36, {0.5f, 1}, {0, -124},
                              {420, 50}, pal::InkSoft);
    result.BestLine = &Label(scene, "RestartBest", &card, "Best 0", 30, {0.5f, 1}, {0, -172},
                             {420, 44}, pal::GoldDark);
    panel.SetActive(false);
    return panel;
}

void BuildDisplay(eng::Scene& scene, eng::GameObject& canvas, Built& built) {
    using minigame::Label;
    RotateCircle& shooter = *built.shooter;
    eng::GameObject* shooterObject = &shooter.gameObject();

    eng::Text& score =
        Label(scene, "ScoreText", &canvas, "0", 110, {0.5f, 1}, {0, -120}, {300, 140}, pal::Ink);
    score.bestFit = false;
    shooter.ScoreText = &score;
    shooter.CoinText = &minigame::CoinCounter(scene, "Coins", &canvas, {0, 1}, {100, -44});
    // Buttons find their operation by its text, which has to match a name passed to Expose in
    // RotateCircle's constructor; renaming one side alone breaks the button without a compile
    // error.
    minigame::PictureButton(scene, "PauseButton", &canvas, art::IconPicturePtr("pause"), {1, 1},
                            {-48, -44}, {72, 72})
        .onClick.AddOperation(shooterObject, "Pause");
    eng::Text& hint = Label(scene, "ShooterHint", &canvas, "Tap to shoot into the green hoops!", 30,
                            {0.5f, 0}, {0, 48}, {500, 48}, pal::InkSoft);
    shooter.Hint = &hint.gameObject();

    // The restart panel, then the pause panel over everything of the game.
    eng::GameObject& restart = BuildRestartPanel(scene, &canvas);
    eng::GameObject* card = restart.FindChild("RestartCard");
    minigame::TextButton(scene, "AgainButton", card, "Again", {0.5f, 0}, {-110, 70}, {200, 90},
                         pal::Mint)
        .onClick.AddOperation(shooterObject, "Restart");
    minigame::TextButton(scene, "HomeButton", card, "Home", {0.5f, 0}, {110, 70}, {200, 90},
                         pal::Peach)
        .onClick.AddOperation(shooterObject, "Splash");
    // True includes objects that are switched off. The ball template is off by now, and it needs
    // the panel before the first shot copies it, or a spike hit would not open the panel.
    for (DestroyMini* judge : scene.FindComponents<DestroyMini>(true))
        judge->Restart = &restart;
    for (Success* catcher : scene.FindComponents<Success>(true))
        catcher->Restart = &restart;

    eng::GameObject& pause = Blocker(scene, "Pausa", &canvas);
    eng::GameObject& pauseCard = minigame::Card(scene, "PausaCard", &pause, {440, 350}, true);
    Label(scene, "PausaTitle", &pauseCard, "Paused", 50, {0.5f, 1}, {0, -56}, {400, 66}, pal::Ink);
    minigame::TextButton(scene, "ResumeButton", &pauseCard, "Go on", {0.5f, 1}, {0, -150},
                         {300, 90}, pal::Mint)
        .onClick.AddOperation(shooterObject, "ExitPausa");
    minigame::TextButton(scene, "PausaAgainButton", &pauseCard, "Again", {0.5f, 0}, {-105, 64},
                         {190, 84}, pal::Cream)
        .onClick.AddOperation(shooterObject, "Restart");
    minigame::TextButton(scene, "PausaHomeButton", &pauseCard, "Home", {0.5f, 0}, {105, 64},
                         {190, 84}, pal::Peach)
        .onClick.AddOperation(shooterObject, "Splash");
    pause.SetActive(false);
    shooter.Pausa = &pause;
}

// The order decides when several conditions hold: an open restart panel wins over a pause, and a
// pause over a ball in flight. After a resume the answer stays Paused until pausaa clears, half a
// game second later.
const char* StateOf(const eng::Scene& scene, const RotateCircle* shooter) {
    if (!shooter) return "Ready";
    const eng::GameObject* restart = scene.FindIncludingInactive("RestartPanel");
    if (restart && restart->activeSelf()) return "Over";
    if (shooter->pausaa) return "Paused";
    if (shooter->BallInFlight() && !RotateCircle::_canShoot) return "Flying";
    return "Ready";
}

// Works without a shooter too: the score, coins and shot permission are static, and the fields
// that need an instance are left out.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const RotateCircle* shooter = scene.FindComponent<RotateCircle>(true);
    out["state"] = StateOf(scene, shooter);
    out["score"] = RotateCircle::Score;
    out["coins"] = RotateCircle::Score;
    out["record"] = ShooterResult::Best();
    out["canShoot"] = RotateCircle::_canShoot;
    const eng::GameObject* holder = scene.FindIncludingInactive("CircleHolder");
    const auto* sway = holder ? holder->GetComponent<eng::Animator>() : nullptr;
    out["moving"] = sway && sway->IsName("Sway");
    if (shooter) {
        out["shots"] = shooter->shots();
        out["circleAngle"] = shooter->Angle();
        out["speed"] = shooter->speed;
        out["paused"] = shooter->pausaa;
    }
}

}  // namespace

void BuildCircleShooterScene(eng::Scene& scene) {
    Built built;
    BuildWorld(scene, built);
    BuildDisplay(scene, minigame::Canvas(scene, "ShooterCanvas"), built);
    // RotateCircle::Update reads the back key itself and pauses, so the kit is given no back rule.
    minigame::AddMiniGameKit(scene, minigame::BackRule::None);
}

void RegisterCircleShooter(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::CircleShooter;
    entry.name = "Circle shooter";
    entry.build = &BuildCircleShooterScene;
    // Reads the static score, so no scene object is needed to answer.
    entry.coins = [] { return RotateCircle::Score; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace circleshooter
