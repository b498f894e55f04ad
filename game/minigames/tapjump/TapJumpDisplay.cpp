// Tap and jump's display: the coin counter and the way home in the corners, the score while
// playing, the main menu, the tutorial and the score board.
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/art/TapJumpArt.h"
#include "game/minigames/kit/MiniGameKit.h"
#include "game/minigames/tapjump/CurveEffects.h"
#include "game/minigames/tapjump/PlayButtonTween.h"
#include "game/minigames/tapjump/TapJumpScene.h"
#include "game/minigames/tapjump/UIController.h"

namespace tapjump {
namespace {

namespace pal = art::pal;
using minigame::Box;
using minigame::Label;

// Adds a decorative picture under the parent. The anchor is a fraction of the parent, with 1 at
// the right and the top, so pictures hung from the top use a negative y offset.
eng::GameObject& Picture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                         eng::PicturePtr picture, glm::vec2 anchor, glm::vec2 offset,
                         glm::vec2 size) {
    eng::GameObject& o = Box(scene, name, parent, anchor, offset, size);
    auto& image = o.AddComponent<eng::Image>();
    image.sprite = eng::Sprite::FromPicture(std::move(picture));
    image.preserveAspect = true;
    // A decoration must not catch clicks meant for a button.
    image.raycastTarget = false;
    return o;
}

// Adds a button on the lower middle of its card and ties it to the UI controller. The visible text
// and the click name are separate: the button reading "Menu" sends "Home".
void MenuButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                const std::string& text, const std::string& clickName, glm::vec2 offset,
                glm::vec2 size, eng::Color fill, eng::GameObject& ui, float fontSize = 34.0f) {
    // The method is found by the name that UIController exposes in its constructor, so both
    // strings must stay equal; clickName must match one of the names compared in OnButtonClicks,
    // or the button makes a sound and nothing else.
    minigame::TextButton(scene, name, parent, text, {0.5f, 0.0f}, offset, size, fill, fontSize)
        .onClick.AddOperation(&ui, "OnButtonClicks", clickName);
}

// Builds the card shown when the scene loads without a restart request. The caller stores the
// returned object in the controller, which shows and hides it as a whole.
eng::GameObject& BuildMainMenu(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& ui) {
    eng::GameObject& menu = minigame::Card(scene, "MainMenuContainer", &canvas, {460, 500}, true);
    menu.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 70});
    menu.AddComponent<curveMove>().speed = 1.6f;
    Picture(scene, "MenuSparkle", &menu, art::SparklePicture(), {0, 1}, {62, -62}, {64, 64})
        .AddComponent<curveRotation>()
        .speed = 0.5f;
    Picture(scene, "MenuBall", &menu, art::JumpBallPicture(), {1, 1}, {-66, -66}, {80, 80});
    Label(scene, "MenuTitle", &menu, "Tap and jump", 50, {0.5f, 1}, {0, -150}, {400, 70}, pal::Ink)
        .gameObject()
        .AddComponent<curveScale>()
        .speed = 0.6f;
    Label(scene, "MenuHint", &menu, "Tap to hop up through", 28, {0.5f, 1}, {0, -212}, {420, 40},
          pal::InkSoft);
    Label(scene, "MenuHint2", &menu, "the gaps between the bars!", 28, {0.5f, 1}, {0, -248},
          {420, 40}, pal::InkSoft);
    // Built without MenuButton because the button's object is needed afterwards, to add the tween
    // that makes it breathe.
    eng::GameObject& play = minigame::TextButton(scene, "PlayButton", &menu, "Play", {0.5f, 0.0f},
                                                 {0, 160}, {260, 100}, pal::Mint, 44)
                                .gameObject();
    play.GetComponent<eng::Button>()->onClick.AddOperation(&ui, "OnButtonClicks", "Play");
    play.AddComponent<PlayButtonTween>();
    MenuButton(scene, "QuitButton", &menu, "Quit game", "Quit", {0, 58}, {220, 64}, pal::Cream, ui,
               26);
    return menu;
}

// Builds the hint that the Play button brings up; a run begun by Restart goes straight to the game
// without it.
eng::GameObject& BuildTutorial(eng::Scene& scene, eng::GameObject& canvas) {
    // Beside the ball's line, clear of the ball as it climbs.
    eng::GameObject& tutorial =
        Box(scene, "Tutorial", &canvas, {0.5f, 0.5f}, {128, -190}, {250, 240});
    Picture(scene, "TutorialFinger", &tutorial, art::TapFingerPicture(), {0.5f, 1}, {0, -80},
            {150, 150})
        .AddComponent<curveScale>()
        .speed = 1.5f;
    Label(scene, "TutorialText", &tutorial, "Tap to jump!", 36, {0.5f, 0}, {0, 40}, {240, 56},
          pal::Ink);
    // Starts hidden: OnButtonClicks shows it on "Play", and HideTutorial takes it away after
    // tutorialSeconds.
    tutorial.SetActive(false);
    return tutorial;
}

// Builds the game-over card and hands its two changing texts to the controller, so it needs the
// controller itself as well as the object that receives the clicks.
eng::GameObject& BuildScoreBoard(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& ui,
                                 UIController& controller) {
    eng::GameObject& board = minigame::Card(scene, "ScoreBoard", &canvas, {460, 460}, false);
    board.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 70});
    Label(scene, "BoardTitle", &board, "Game over", 54, {0.5f, 1}, {0, -64}, {400, 70}, pal::Ink)
        .gameObject()
        .AddComponent<lerpScaleStamping>();
    // The zeros here are placeholders; OnPlayerDead writes the real score and record when it shows
    // the board.
    controller.finalScoreTextMesh = &Label(scene, "FinalScore", &board, "Score : 0", 42, {0.5f, 1},
                                           {0, -140}, {400, 56}, pal::Ink);
    controller.BestScoreTextMesh = &Label(scene, "BestScore", &board, "Best : 0", 34, {0.5f, 1},
                                          {0, -196}, {400, 48}, pal::GoldDark);
    MenuButton(scene, "RestartButton", &board, "Again", "Restart", {0, 160}, {300, 90}, pal::Mint,
               ui, 40);
    // "Home" reloads this same scene without the restart flag, so the player lands on the main
    // menu; leaving the mini-game is the job of the corner button.
    MenuButton(scene, "HomeButton", &board, "Menu", "Home", {0, 62}, {220, 70}, pal::Peach, ui, 30);
    return board;
}

}  // namespace

// Builds the whole display and fills in the controller's references. The controllers object must
// carry the GameController, since the exit button calls its exposed "Exit".
void BuildTapJumpDisplay(eng::Scene& scene, eng::GameObject& controllers) {
    eng::GameObject& canvas = minigame::Canvas(scene, "JumpCanvas");
    // Created before the menus because their buttons are bound to this object while they are
    // built.
    eng::GameObject& ui = scene.CreateObject("UIController");
    UIController& controller = ui.AddComponent<UIController>();

    controller.CoinsMenu = &minigame::CoinCounter(scene, "Coins", &canvas, {0, 1}, {100, -44});
    // This click goes to the GameController and not to OnButtonClicks, so it plays no click sound.
    minigame::PictureButton(scene, "ExitButton", &canvas, art::IconPicturePtr("close"), {1, 1},
                            {-48, -44}, {72, 72})
        .onClick.AddOperation(&controllers, "Exit");

    eng::GameObject& hud = Box(scene, "hudmenu", &canvas, {0.5f, 1}, {0, -130}, {260, 130});
    controller.scoreTextMesh =
        &Label(scene, "ScoreText", &hud, "0", 100, {0.5f, 0.5f}, {0, 0}, {240, 120}, pal::Ink);
    // Hidden until a run begins, by "Play" or by a load that follows "Restart".
    hud.SetActive(false);
    controller.hudmenu = &hud;

    controller.MainMenuContainer = &BuildMainMenu(scene, canvas, ui);
    controller.Tutorial = &BuildTutorial(scene, canvas);
    controller.ScoreBoard = &BuildScoreBoard(scene, canvas, ui, controller);
}

}  // namespace tapjump
