/*
 * Lays out the game's canvas: score board, coin counter, close and steering buttons, a start hint
 * and the game-over card. Control runs from the buttons to the manager object, which each click
 * reaches by operation name. Data runs the other way through CarControl, which receives pointers
 * to the score, coin and final-score texts and a reference to the panel. The operation names are
 * plain strings, so renaming one in CarControl needs the same change here, and the compiler will
 * not point it out.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/art/IconArt.h"
#include "game/art/Palette.h"
#include "game/minigames/cardodge/CarControl.h"
#include "game/minigames/cardodge/CarDodgeScene.h"
#include "game/minigames/cardodge/destroyz.h"
#include "game/minigames/kit/MiniGameKit.h"

namespace cardodge {
namespace {

namespace pal = art::pal;

// Both buttons hang from the panel's bottom edge with their positions 210 apart and a width of 190
// each, which leaves a gap of 20 between them.
void BuildGameOverPanel(eng::Scene& scene, eng::GameObject& canvas, CarControl& game,
                        eng::GameObject& manager) {
    using minigame::Label;
    eng::GameObject& panel = minigame::Card(scene, "GameOverPanel", &canvas, {460, 380}, false);
    panel.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 60});
    Label(scene, "GameOverTitle", &panel, "Crash!", 56, {0.5f, 1}, {0, -62}, {420, 72},
          pal::Cherry);
    // The line is created empty because its score is not known until a run has ended; the game
    // keeps the pointer.
    game.FinalScore =
        &Label(scene, "FinalScore", &panel, "", 32, {0.5f, 1}, {0, -136}, {420, 46}, pal::InkSoft);
    minigame::TextButton(scene, "RestartButton", &panel, "Again", {0.5f, 0}, {-105, 84}, {190, 96},
                         pal::Mint)
        .onClick.AddOperation(&manager, "Restart");
    minigame::TextButton(scene, "ExitButton", &panel, "Home", {0.5f, 0}, {105, 84}, {190, 96},
                         pal::Peach)
        .onClick.AddOperation(&manager, "Exit");
    game.GameOverPanel = &panel;
}

}  // namespace

void BuildCarDodgeDisplay(eng::Scene& scene, CarControl& game, eng::GameObject& manager) {
    using minigame::Label;
    eng::GameObject& canvas = minigame::Canvas(scene, "CarCanvas");

    // Score at the top in the middle, coins on the left, the way home on the right.
    eng::GameObject& board =
        minigame::Box(scene, "ScoreBoard", &canvas, {0.5f, 1}, {0, -58}, {150, 92});
    Label(scene, "ScoreCaption", &board, "SCORE", 22, {0.5f, 1}, {0, -12}, {140, 26}, pal::Cream);
    eng::Text& score =
        Label(scene, "ScoreText", &board, "0", 58, {0.5f, 0}, {0, 30}, {150, 62}, pal::White);
    // With best fit off, the digits keep their size of 58 as the score gets longer.
    score.bestFit = false;
    game.Score = &score;
    game.Coin = &minigame::CoinCounter(scene, "Coins", &canvas, {0, 1}, {100, -44});
    minigame::PictureButton(scene, "CloseButton", &canvas, art::IconPicturePtr("close"), {1, 1},
                            {-48, -44}, {72, 72})
        .onClick.AddOperation(&manager, "BackToMeni");

    // The steering buttons in the bottom corners, clear of the road's middle lane.
    minigame::PictureButton(scene, "LeftButton", &canvas, art::IconPicturePtr("arrow-left"), {0, 0},
                            {86, 80}, {136, 136})
        .onClick.AddOperation(&manager, "Levo");
    minigame::PictureButton(scene, "RightButton", &canvas, art::IconPicturePtr("arrow-right"),
                            {1, 0}, {-86, 80}, {136, 136})
        .onClick.AddOperation(&manager, "Desno");

    // A word at the start of each game, gone with the first car.
    eng::GameObject& hint = minigame::Card(scene, "Hint", &canvas, {400, 96}, true);
    hint.GetComponent<eng::UiRect>()->SetAnchoredPosition({0, 150});
    Label(scene, "HintText", &hint, "Dodge the cars!", 40, {0.5f, 0.5f}, {0, 0}, {360, 70},
          pal::Ink);
    // The card lies over the playing field, so it must not catch presses meant for what is under
    // it.
    hint.GetComponent<eng::Image>()->raycastTarget = false;
    // The timer in destroyz takes the hint away, so no other code here has to hide it.
    hint.AddComponent<destroyz>();

    BuildGameOverPanel(scene, canvas, game, manager);
}

}  // namespace cardodge
