/*
 * Builds the clock game's scene in code and registers it as a mini-game. BuildWorld runs first: it
 * fills the shared settings, makes the world objects and leaves pointers to the level control, the
 * screen control and the settings in Built. The canvas builders then make the screens and store
 * pointers to the parts that change in the screen control, so they rely on Built being filled.
 * Buttons name their handlers by string, through AddOperation on an object, so a handler and its
 * string must change together. Dump later finds the same components in the scene and reports their
 * state.
 */
#include "game/minigames/clocklevels/ClockLevelsScene.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/ClockLevelsArt.h"
#include "game/art/IconArt.h"
#include "game/art/MiniGameSounds.h"
#include "game/art/Palette.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/clocklevels/ClockControl.h"
#include "game/minigames/clocklevels/ClockHome.h"
#include "game/minigames/clocklevels/ClockRules.h"
#include "game/minigames/clocklevels/GameManagerData.h"
#include "game/minigames/clocklevels/LevelControl.h"
#include "game/minigames/clocklevels/LevelGenerator.h"
#include "game/minigames/clocklevels/LevelLibrary.h"
#include "game/minigames/clocklevels/LevelUi.h"
#include "game/minigames/clocklevels/Pont.h"
#include "game/minigames/clocklevels/SoundManager1.h"
#include "game/minigames/clocklevels/SpawmPoint.h"
#include "game/minigames/clocklevels/TapArea.h"
#include "game/minigames/clocklevels/UiControl.h"
#include "game/minigames/kit/MiniGameKit.h"

namespace clocklevels {
namespace {

namespace pal = art::pal;
using minigame::Box;
using minigame::Label;
using minigame::TextButton;

// The display of this scene is landscape.
constexpr glm::vec2 kCanvas{960.0f, 540.0f};

// Wraps the picture in a sprite and keeps its proportions; callers that want the box filled, such
// as the title ribbon and the star's back, turn preserveAspect off on the returned image.
eng::Image& AddImage(eng::GameObject& o, eng::PicturePtr picture, eng::Color color = pal::White) {
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = eng::Sprite::FromPicture(std::move(picture));
    image.preserveAspect = true;
    image.color = color;
    return image;
}

// One size serves both sides, so the picture's area is square in world units. The order decides
// what lies on top, as in a clock: face 0, mark 1, hand 2, centre 3.
eng::PictureRenderer& AddPicture(eng::GameObject& o, eng::PicturePtr picture, float size,
                                 int order) {
    auto& r = o.AddComponent<eng::PictureRenderer>(std::move(picture), glm::vec2(size, size));
    r.sortingOrder = order;
    return r;
}

// One clock: the root carries the trigger's size (its scale) and the turning rules; its body
// pops when the clock becomes the current one.
eng::GameObject& MakeClock(eng::Scene& scene, eng::GameObject* parent) {
    // The four pictures hang under Body, so the pop scales the look alone; the root's scale, which
    // gives the trigger's radius, is not touched by it.
    eng::GameObject& root = scene.CreateObject("Clock", parent);
    eng::GameObject& body = scene.CreateObject("Body", &root);
    eng::GameObject& face = scene.CreateObject("Face", &body);
    eng::GameObject& mark = scene.CreateObject("Mark", &body);
    eng::GameObject& hand = scene.CreateObject("Hand", &body);
    eng::GameObject& centre = scene.CreateObject("Centre", &body);
    auto& look = root.AddComponent<ColorClockData>();
    look.colorData = &GameManagerData::Shared();
    look.clock = &AddPicture(face, art::ClockFacePicture(), 1.0f, 0);
    look.intClock = &AddPicture(mark, art::ClockInnerMarkPicture(), 1.0f, 1);
    look.kim = &AddPicture(hand, art::ClockHandIdlePicture(), 1.0f, 2);
    look.center = &AddPicture(centre, art::ClockCentrePicture(), 1.0f, 3);
    look.spriteTarget = {art::ClockHandIdlePicture(), art::ClockHandActivePicture()};
    auto& anim = root.AddComponent<eng::Animator>(ClockAnimatorController());
    auto& control = root.AddComponent<ClockControl>();
    control.clockData = &look;
    control.anima = &anim;
    control.hand = &hand;
    // These are factors of the speed below, not rates: 4 * 30 = 120 up to 4 * 45 = 180 degrees per
    // second.
    control.randomSpeed = {rules::kSpeedLow, rules::kSpeedHigh};
    control.speed = rules::kHandSpeed;
    // The trigger's radius is half the scale, so 1.1 gives 0.55 units; survival's factors of 0.85
    // to 1.15 spread that from about 0.47 to 0.63.
    control.scaleBegin = {1.1f, 1.1f, 2.0f};
    body.AddComponent<ClockPop>().anima = &anim;
    // Comes last because the idle look colours the parts through the pointers set above.
    look.SetIdle();
    return root;
}

// Borrowed pointers handed from BuildWorld to the screen builders, which use them without a null
// test. They start null, so BuildWorld has to run before anything else reads them.
struct Built {
    LevelControl* control = nullptr;
    UiControl* ui = nullptr;
    GameManagerData* data = nullptr;
};

// Makes the objects that live outside the canvas and links them by raw pointer. Each object is
// made before those that point to it; the level control comes early, so its links to the grid, the
// point and the screen control are filled in as these appear.
void BuildWorld(eng::Scene& scene, Built& b) {
    GameManagerData& data = GameManagerData::Shared();
    // Set at each build because the settings start with no time limits and no clips, while the
    // progress kept in the same object is left alone.
    data.timeLevel = LevelLibrary::Get().timeLevel();
    data.pointClip = art::MiniGameSound("start");
    data.clockClip = art::MiniGameSound("coin");
    data.winClip = art::MiniGameSound("win");
    data.gameoverClup = art::MiniGameSound("lose");
    b.data = &data;

    minigame::MainCamera(scene, data.LevelColour(), rules::kHalfHeight);

    eng::GameObject& back = scene.CreateObject("BackGround");
    back.transform.localPosition = {0, 0, 5};
    // Fills the camera's view exactly: 2 * 8.89, about 17.8 units wide, and 2 * 5 = 10 units high.
    auto& backLook = back.AddComponent<eng::PictureRenderer>(
        art::ClockBackdropPicture(), glm::vec2(2 * rules::kHalfWidth, 2 * rules::kHalfHeight));
    // Behind everything else in the world: clock parts use 0 to 3, the point 10 and the sparks 20.
    backLook.sortingOrder = -10;

    eng::GameObject& sound = scene.CreateObject("SoundManager1");
    auto& player = sound.AddComponent<SoundManager1>();
    player.gameData = &data;
    player.audioSound = &sound.AddComponent<eng::AudioSource>();
    // The mixer is optional: without the subsystem, or with no group matching Master, the source
    // keeps its default output.
    if (auto* mix = scene.engine().GetSubsystem<eng::AudioMixer>()) {
        const auto groups = mix->FindMatchingGroups("Master");
        if (!groups.empty()) player.audioSound->outputAudioMixerGroup = groups.front();
    }

    eng::GameObject& levels = scene.CreateObject("LevelControl");
    auto& control = levels.AddComponent<LevelControl>();
    // The level control gets the function rather than finished clocks, so it can make as many as a
    // level needs; the build itself makes none.
    control.clock = &MakeClock;
    control.gameData = &data;
    control.highScoreKey = "HighScore";
    // Starts disabled, and the point below starts inactive, because building the scene does not
    // begin a level.
    control.SetEnabled(false);
    b.control = &control;

    eng::GameObject& grid = scene.CreateObject("SpawmPoint");
    auto& spawm = grid.AddComponent<SpawmPoint>();
    spawm.deltaPoint = 2.6f;  // cells of about two units: nine clocks spread under the display
    control.spawmPoint = &spawm;

    eng::GameObject& pointObject = scene.CreateObject("Point");
    pointObject.transform.localPosition = {0, 0, -1};
    // Drawn 2 * 0.14 * 1.6 = 0.448 units across, 1.6 times the point's real diameter of 0.28.
    // Changing the 1.6 alters the look alone, while kPointRadius also changes what counts as a
    // hit.
    AddPicture(pointObject, art::ClockPointPicture(), 2 * rules::kPointRadius * 1.6f, 10);
    auto& point = pointObject.AddComponent<Pont>();
    point.speed = rules::kPointSpeed;
    point.control = &control;
    point.soungMana = &player;
    pointObject.SetActive(false);
    control.point = &point;

    eng::GameObject& sparks = scene.CreateObject("WinParticles");
    sparks.transform.localPosition = {0, 0, -2};
    // One burst of 40 particles at time 0. With no looping, no steady rate and no play on awake,
    // nothing appears until the emitter is played, and the longest-lived particles are gone about
    // a second later.
    auto& emitter = sparks.AddComponent<eng::ParticleEmitter>();
    emitter.playOnAwake = false;
    emitter.looping = false;
    emitter.duration = 1.0f;
    emitter.rateOverTime = 0.0f;
    emitter.bursts = {{0.0f, 40}};
    emitter.shape = eng::ParticleShape::Sphere;
    emitter.radius = 0.3f;
    emitter.startSpeed = {2.0f, 5.0f};
    emitter.startSize = {0.12f, 0.3f};
    emitter.startLifetime = {0.5f, 1.0f};
    emitter.startColor = pal::Yellow;
    emitter.endColor = eng::Color{1, 1, 1, 0};
    // Makes the end colour count: each particle goes from yellow to transparent white, so it fades
    // out instead of vanishing at once.
    emitter.colorOverLifetime = true;
    emitter.gravityModifier = 0.3f;
    emitter.simulationSpace = eng::SimulationSpace::World;
    emitter.sortingOrder = 20;

    eng::GameObject& homeClock = scene.CreateObject("ClockHome");
    homeClock.transform.localPosition = {-4.3f, 4.05f, 0};
    AddPicture(homeClock, art::ClockHomePicture(), 0.95f, 0);
    // The hand is a child with its own transform, so ClockHome turns it while the face stands
    // still.
    eng::GameObject& homeHand = scene.CreateObject("ClockHomeHand", &homeClock);
    AddPicture(homeHand, art::ClockHomeHandPicture(), 0.95f, 1);
    homeHand.AddComponent<ClockHome>();

    eng::GameObject& uiObject = scene.CreateObject("UiControl");
    auto& ui = uiObject.AddComponent<UiControl>();
    ui.backGround = &backLook;
    ui.control = &control;
    ui.gameData = &data;
    ui.particleWin = &emitter;
    ui.soungMana = &player;
    // This clock is a world object and not a child of the level menu, so hiding the menu does not
    // hide it; the screen control gets a pointer to handle it separately.
    ui.uiData.homeClock = &homeClock;
    // Closes the loop between the two controls: the screen control already points to the level
    // control, which was made before it.
    control.uiControl = &ui;
    b.ui = &ui;
}

eng::Button& IconButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        const std::string& icon, glm::vec2 anchor, glm::vec2 offset) {
    return minigame::PictureButton(scene, name, parent, art::IconPicturePtr(icon), anchor, offset,
                                   {64, 64});
}

// Builds the display used during play, and the star pop. The pop hangs on the canvas and not on
// the play box, so it can still be seen when the play screen is switched off.
void BuildPlayScreen(eng::Scene& scene, eng::GameObject& canvas, Built& b) {
    UiDataBase& ui = b.ui->uiData;
    eng::GameObject& play = Box(scene, "PlayScreen", &canvas, {0.5f, 0.5f}, {0, 0}, kCanvas);
    // The tap area first, so every other part of the display lies above it.
    eng::GameObject& tap = Box(scene, "TapArea", &play, {0.5f, 0.5f}, {0, 0}, kCanvas);
    // Alpha 0.01 leaves the image all but invisible while still giving taps a full-size target.
    tap.AddComponent<eng::Image>().color = eng::Color{1, 1, 1, 0.01f};
    tap.AddComponent<TapArea>().control = b.control;

    // Anchors run from {0, 0} at the bottom left to {1, 1} at the top right, and y offsets grow
    // upwards: {0, 1} with {100, -36} is 100 right of the top left corner and 36 below it.
    ui.LevelLabel = &Label(scene, "LevelLabel", &play, "Level 1", 30, {0, 1}, {100, -36}, {180, 44},
                           pal::White);
    Label(scene, "ScoreCaption", &play, "score", 20, {0, 1}, {270, -22}, {120, 26}, pal::Cream);
    ui.Score = &Label(scene, "Score", &play, "0", 34, {0, 1}, {270, -52}, {120, 40}, pal::White);
    ui.TimeCaption =
        &Label(scene, "TimeCaption", &play, "time", 20, {0.5f, 1}, {0, -22}, {160, 26}, pal::Cream);
    ui.TimeGame =
        &Label(scene, "TimeGame", &play, "0.0", 40, {0.5f, 1}, {0, -56}, {200, 46}, pal::White);
    b.ui->CoinsCounter = &minigame::CoinCounter(scene, "Coins", &play, {1, 1}, {-190, -40});
    // The target is looked up by name, so the string has to match the object made in BuildWorld,
    // which must already exist here.
    IconButton(scene, "LevelsButton", &play, "close", {1, 1}, {-50, -40})
        .onClick.AddOperation(scene.FindIncludingInactive("UiControl"), "LoaHome");
    ui.PlayScreen = &play;

    eng::GameObject& suvival = Box(scene, "SuvivalScreen", &play, {0.5f, 0}, {0, 28}, {520, 40});
    Label(scene, "SuvivalText", &suvival, "Survival: the clocks come back!", 24, {0.5f, 0.5f},
          {0, 0}, {500, 36}, pal::Cream);
    // Starts hidden; the pointer kept below lets the screen control show it.
    suvival.SetActive(false);
    ui.SuvivalScreen = &suvival;

    eng::GameObject& starLabel = Box(scene, "AddStar", &canvas, {0.5f, 0.5f}, {0, 40}, {300, 120});
    eng::Text& plus = starLabel.AddComponent<eng::Text>("+3");
    plus.fontSize = 90;
    plus.bold = true;
    plus.color = pal::Yellow;
    // The label's object stays active, so its animator can run; the zero alpha is what keeps the
    // text unseen at first.
    plus.color.a = 0.0f;
    // The trigger setstar enters the state of the same name from any state. That state lasts 1.0
    // and then returns by itself to Idle, which loops, so the pop can be triggered again without a
    // reset.
    auto starController = std::make_shared<eng::AnimatorController>("AddStar");
    starController->AddTrigger("setstar");
    starController->AddState("Idle", 1.0, true);
    starController->AddState("setstar", 1.0).Then("Idle");
    starController->AddAnyStateTransition("setstar").WhenTrigger("setstar");
    auto& starAnim = starLabel.AddComponent<eng::Animator>(starController);
    starLabel.AddComponent<StarPop>().anima = &starAnim;
    b.ui->addStar = &starAnim;
    b.ui->addStarText = &plus;
}

// A chapter's page: its title, ten level buttons in two rows and the lock over them.
void BuildChapter(eng::Scene& scene, eng::GameObject& list, int chapter, Built& b) {
    // Pages lie side by side, 800 apart with the first at 0, so chapter 3 sits at x = 1600. At 760
    // wide, they leave a gap of 40.
    eng::GameObject& page = Box(scene, "Chapter" + std::to_string(chapter), &list, {0.5f, 0.5f},
                                {static_cast<float>(800 * (chapter - 1)), 0}, {760, 300});
    auto& chapterControl = page.AddComponent<ChapterControl>();
    chapterControl.chapter = chapter;
    chapterControl.gameData = b.data;
    Label(scene, "ChapterTitle" + std::to_string(chapter), &page,
          "Chapter " + std::to_string(chapter), 30, {0.5f, 1}, {0, -18}, {300, 40}, pal::White);
    eng::GameObject& grid =
        Box(scene, "Grid" + std::to_string(chapter), &page, {0.5f, 0.5f}, {0, -22}, {620, 240});
    for (int i = 0; i < kLevelsPerChapter; ++i) {
        // Chapter 1 gives levels 1 to 10 and chapter 2 gives 11 to 20. The fixed 10 has to agree
        // with kLevelsPerChapter, or chapters would overlap or leave gaps.
        const int level = 10 * chapter - 9 + i;
        // Five columns from -240 to 240 and two rows: i = 7 falls in column 2 of the lower row, at
        // x = 0, y = -64.
        const float x = -240.0f + 120.0f * static_cast<float>(i % 5);
        const float y = i < 5 ? 56.0f : -64.0f;
        eng::GameObject& o =
            Box(scene, "Level" + std::to_string(level), &grid, {0.5f, 0.5f}, {x, y}, {100, 100});
        auto& levelUi = o.AddComponent<LevelUi>();
        levelUi.chapter = chapter;
        levelUi.uiControl = b.ui;
        levelUi.uiData.data = b.data;
        // Every button starts in the locked colour, whatever the progress; the pointers stored
        // here let LevelUi change its look later.
        levelUi.uiData.levelIma = &AddImage(o, art::ClockLevelButtonPicture(), b.data->colorUiLock);
        levelUi.uiData.textLevel = &Label(scene, "Number", &o, std::to_string(level), 40,
                                          {0.5f, 0.5f}, {0, 4}, {80, 56}, pal::Ink);
        eng::GameObject& starBack = Box(scene, "StarBack", &o, {1, 0}, {-14, 14}, {40, 40});
        levelUi.uiData.StarBackGround = &AddImage(starBack, art::ClockCentrePicture());
        levelUi.uiData.StarBackGround->preserveAspect = false;
        // The star and its back overlap the button's corner, so neither may catch the taps meant
        // for the button.
        levelUi.uiData.StarBackGround->raycastTarget = false;
        eng::GameObject& star = Box(scene, "Star", &starBack, {0.5f, 0.5f}, {0, 0}, {28, 28});
        levelUi.uiData.starIma = &AddImage(star, art::IconPicturePtr("level-star"));
        levelUi.uiData.starIma->raycastTarget = false;
        // Hides the star as well, since it is a child of this back.
        starBack.SetActive(false);
        levelUi.uiData.button = &o.AddComponent<eng::Button>();
        // The target is the button's own object, so the call reaches this LevelUi and its level.
        // The menu's Play button uses the same handler name but sends it to UiControl.
        levelUi.uiData.button->onClick.AddOperation(&o, "ButtonLevel");
    }
    // Made after the grid so that it lies above the level buttons, and moved to the grid's own
    // offset of -22. The buttons span 580 by 220 and the card 600 by 230, so all ten are covered.
    eng::GameObject& lock =
        minigame::Card(scene, "Lock" + std::to_string(chapter), &page, {600, 230}, true);
    lock.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, -22});
    eng::GameObject& lockIcon = Box(scene, "LockIcon", &lock, {0.5f, 0.5f}, {0, 34}, {90, 90});
    AddImage(lockIcon, art::IconPicturePtr("lock")).raycastTarget = false;
    // Names the last level of the chapter before: 10 * 2 - 10 = 10 for chapter 2, and 20 for
    // chapter 3.
    Label(scene, "LockText", &lock, "Win level " + std::to_string(10 * chapter - 10) + " to open",
          28, {0.5f, 0.5f}, {0, -50}, {520, 40}, pal::InkSoft);
    chapterControl.Lock = &lock;
}

// Builds the level list's screen. The paging buttons send their calls to the scroll object; the
// others, apart from the level buttons, send theirs to UiControl.
void BuildLevelMenu(eng::Scene& scene, eng::GameObject& canvas, Built& b) {
    UiDataBase& ui = b.ui->uiData;
    eng::GameObject* uiObject = scene.FindIncludingInactive("UiControl");
    eng::GameObject& menu = Box(scene, "LevelMenu", &canvas, {0.5f, 0.5f}, {0, 0}, kCanvas);
    // The first image of the list is tinted with the level's colour: the title's ribbon.
    eng::GameObject& ribbon = Box(scene, "TitleRibbon", &menu, {0.5f, 1}, {0, -48}, {340, 74});
    AddImage(ribbon, art::ClockLevelButtonPicture()).preserveAspect = false;
    Label(scene, "Title", &ribbon, "Clock levels", 40, {0.5f, 0.5f}, {0, 0}, {320, 56}, pal::White);

    eng::GameObject& stars = Box(scene, "Stars", &menu, {0, 1}, {110, -44}, {170, 56});
    eng::GameObject& starIcon = Box(scene, "StarsIcon", &stars, {0, 0.5f}, {26, 0}, {44, 44});
    AddImage(starIcon, art::IconPicturePtr("level-star")).raycastTarget = false;
    ui.StarsText =
        &Label(scene, "StarsText", &stars, "0", 32, {0.5f, 0.5f}, {22, 0}, {100, 44}, pal::White);
    ui.MenuBest =
        &Label(scene, "MenuBest", &menu, "Best: 0", 26, {1, 1}, {-220, -44}, {200, 40}, pal::White);
    IconButton(scene, "HomeButton", &menu, "close", {1, 1}, {-50, -44})
        .onClick.AddOperation(uiObject, "BacokToMeni");

    // The box stays fixed while the list inside it moves. Its nearly invisible image gives drags a
    // surface to land on, also between the level buttons.
    eng::GameObject& scroll = Box(scene, "LevelScroll", &menu, {0.5f, 0.5f}, {0, 10}, {960, 310});
    scroll.AddComponent<eng::Image>().color = eng::Color{1, 1, 1, 0.01f};
    eng::GameObject& list = Box(scene, "LevelList", &scroll, {0.5f, 0.5f}, {0, 0}, {760, 300});
    auto& scrollControl = scroll.AddComponent<ScrollViewControl>();
    scrollControl.content = list.GetComponent<eng::UiRect>();
    scrollControl.gameData = b.data;
    scrollControl.speedScroll = 12.0f;  // a fifth of the way each frame at 60 frames a second
    // Must equal the number of pages made by the loop below, so both use kChapters.
    scrollControl.pages = kChapters;
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        BuildChapter(scene, list, chapter, b);
    // The paging buttons belong to the menu and not to the list, so they stay in place while the
    // pages slide.
    TextButton(scene, "PreviousPage", &menu, "<", {0, 0.5f}, {52, 10}, {72, 110}, pal::Cream, 44)
        .onClick.AddOperation(&scroll, "PreviousPage");
    TextButton(scene, "NextPage", &menu, ">", {1, 0.5f}, {-52, 10}, {72, 110}, pal::Cream, 44)
        .onClick.AddOperation(&scroll, "NextPage");

    TextButton(scene, "PlayButton", &menu, "Play", {0.5f, 0}, {-140, 58}, {240, 80}, pal::Mint)
        .onClick.AddOperation(uiObject, "ButtonLevel");
    TextButton(scene, "SuvivalButton", &menu, "Survival", {0.5f, 0}, {140, 58}, {240, 80},
               pal::Peach)
        .onClick.AddOperation(uiObject, "StartSuvival");
    ui.LevelMenu = &menu;
}

// One card serves both kinds of play. The level buttons and the survival buttons take up the same
// area, so one group at a time should be active; the card starts with the level group.
void BuildGameOver(eng::Scene& scene, eng::GameObject& canvas, Built& b) {
    UiDataBase& ui = b.ui->uiData;
    eng::GameObject* uiObject = scene.FindIncludingInactive("UiControl");
    eng::GameObject& card = minigame::Card(scene, "Gameover", &canvas, {560, 440}, false);
    ui.OverTitle = &Label(scene, "OverTitle", &card, "Game over", 46, {0.5f, 1}, {0, -46},
                          {480, 60}, pal::Ink);
    ui.ScoreOver =
        &Label(scene, "ScoreOver", &card, "0", 56, {0.5f, 1}, {-90, -112}, {200, 64}, pal::Ink);
    b.ui->CoinsText = &minigame::CoinCounter(scene, "OverCoins", &card, {0.5f, 1}, {110, -112});
    ui.BestOver = &Label(scene, "BestOver", &card, "BEST SCORE:0", 28, {0.5f, 1}, {0, -170},
                         {480, 40}, pal::InkSoft);

    eng::GameObject& levelButtons =
        Box(scene, "LevelButtons", &card, {0.5f, 0}, {0, 120}, {520, 220});
    // The label is looked up below as RetryButtonText, this button's name with Text added, so the
    // two strings must change together.
    eng::Button& retry = TextButton(scene, "RetryButton", &levelButtons, "Retry", {0.5f, 0.5f},
                                    {-125, 50}, {240, 80}, pal::Yellow, 28);
    retry.onClick.AddOperation(uiObject, "ResetStarButton");
    // A child of the button, pinned to its top right corner, so it moves and hides with it.
    eng::GameObject& retryStar =
        Box(scene, "RetryStar", &retry.gameObject(), {1, 1}, {-10, -8}, {40, 40});
    AddImage(retryStar, art::IconPicturePtr("level-star")).raycastTarget = false;
    // The retry's price is written on its label.
    ui.RetryText = retry.gameObject().FindChild("RetryButtonText")->GetComponent<eng::Text>();
    // Holds the whole button object, so switching it off takes the label and the star along.
    ui.imaRestart1 = &retry.gameObject();
    eng::Button& cont = TextButton(scene, "ContinueButton", &levelButtons, "Continue", {0.5f, 0.5f},
                                   {125, 50}, {240, 80}, pal::Mint, 30);
    cont.onClick.AddOperation(uiObject, "RestartSave");
    ui.ContinueButton = &cont.gameObject();
    TextButton(scene, "StartAgainButton", &levelButtons, "From level 1", {0.5f, 0.5f}, {-125, -46},
               {240, 80}, pal::Cream, 28)
        .onClick.AddOperation(uiObject, "ResetButton");
    TextButton(scene, "OverLevelsButton", &levelButtons, "Levels", {0.5f, 0.5f}, {125, -46},
               {240, 80}, pal::Peach, 30)
        .onClick.AddOperation(uiObject, "LoaHome");
    ui.LevelButtons = &levelButtons;

    eng::GameObject& suvivalButtons =
        Box(scene, "SuvivalButtons", &card, {0.5f, 0}, {0, 120}, {520, 220});
    TextButton(scene, "AgainButton", &suvivalButtons, "Again", {0.5f, 0.5f}, {-125, 0}, {240, 80},
               pal::Mint, 30)
        .onClick.AddOperation(uiObject, "StartSuvival");
    TextButton(scene, "SuvivalLevelsButton", &suvivalButtons, "Levels", {0.5f, 0.5f}, {125, 0},
               {240, 80}, pal::Peach, 30)
        .onClick.AddOperation(uiObject, "LoaHome");
    // The survival group starts hidden, leaving the level buttons free to be seen and tapped.
    suvivalButtons.SetActive(false);
    ui.SuvivalButtons = &suvivalButtons;
    ui.Gameover = &card;
}

// Needs no labels kept for later, as its text is fixed; the card's pointer is enough to show or
// hide it. Both buttons use handlers that the other screens use too.
void BuildEndScreen(eng::Scene& scene, eng::GameObject& canvas, Built& b) {
    eng::GameObject* uiObject = scene.FindIncludingInactive("UiControl");
    eng::GameObject& card = minigame::Card(scene, "EndScreen", &canvas, {600, 360}, false);
    Label(scene, "EndTitle", &card, "Every level won!", 46, {0.5f, 1}, {0, -56}, {540, 60},
          pal::Ink);
    Label(scene, "EndText", &card, "Now try survival: how far can you go?", 26, {0.5f, 1},
          {0, -116}, {540, 40}, pal::InkSoft);
    TextButton(scene, "EndSuvivalButton", &card, "Survival", {0.5f, 0}, {-140, 80}, {240, 84},
               pal::Peach)
        .onClick.AddOperation(uiObject, "StartSuvival");
    TextButton(scene, "EndLevelsButton", &card, "Levels", {0.5f, 0}, {140, 80}, {240, 84},
               pal::Mint)
        .onClick.AddOperation(uiObject, "LoaHome");
    b.ui->uiData.EndScreen = &card;
}

// Reports the game's state as flat JSON. Either component may be absent, and then defaults stand
// in: state LevelList, score 0, restartStar 5. Coins and progress come from static data, so they
// are reported even then.
void Dump(const eng::Scene& scene, nlohmann::json& out) {
    const UiControl* ui = scene.FindComponent<UiControl>(true);
    const LevelControl* control = scene.FindComponent<LevelControl>(true);
    const GameManagerData& data = GameManagerData::Shared();
    // Indexed by the number behind ui->state(), so the names must keep the order of that enum, and
    // a new state needs a new name here.
    static const char* const kStates[] = {"LevelList", "Playing",  "Won",
                                          "GameOver",  "Survival", "End"};
    out["state"] = ui ? kStates[static_cast<int>(ui->state())] : "LevelList";
    out["score"] = control ? control->score : 0;
    out["coins"] = UiControl::CoinsNumber;
    out["record"] = data.highScore;
    out["level"] = control ? control->Level : 0;
    out["currenLevel"] = data.currenLevel;
    out["levelUnlock"] = data.levelUnlock;
    out["stars"] = data.star;
    out["restartStar"] = control ? control->restartStar : 5;
    out["survival"] = control && control->suvival;
    out["timeGame"] = control ? control->timeGame : 0.0f;
    out["countClock"] = control ? control->CountClock : 0;
    out["countClockConst"] = control ? control->CountClockConst : 0;
    out["landscape"] = eng::Screen::IsLandscape();
    int playable = 0;
    // Levels are numbered from 1, so the last one is Count() itself; a true from Playable adds 1
    // to the sum.
    for (int n = 1; n <= LevelLibrary::Get().Count(); ++n)
        playable += LevelLibrary::Get().Playable(n);
    out["playableLevels"] = playable;
}

}  // namespace

// The order matters twice: BuildWorld fills b and creates the UiControl object that the screens
// look up by name, and later screens lie above earlier ones, so the menu and the two cards cover
// the play screen.
void BuildClockLevelsScene(eng::Scene& scene) {
    Built b;
    BuildWorld(scene, b);
    eng::GameObject& canvas = eng::CreateCanvas(scene, "ClockCanvas", kCanvas);
    canvas.GetComponent<eng::Canvas>()->sortingOrder = 10;
    BuildPlayScreen(scene, canvas, b);
    BuildLevelMenu(scene, canvas, b);
    BuildGameOver(scene, canvas, b);
    BuildEndScreen(scene, canvas, b);
    minigame::AddMiniGameKit(scene, minigame::BackRule::PressedGoesHome);
}

// The coins function captures nothing and reads a static member, so it can be called whether or
// not the scene is loaded. The entry is moved into the registry and must not be used afterwards.
void RegisterClockLevels(eng::SceneManager& scenes) {
    MiniGameEntry entry;
    entry.scene = MiniGameScenes::ClockLevels;
    entry.name = "Clock levels";
    entry.build = &BuildClockLevelsScene;
    entry.coins = [] { return UiControl::CoinsNumber; };
    entry.dump = &Dump;
    MiniGameRegistry::Register(scenes, std::move(entry));
}

}  // namespace clocklevels
