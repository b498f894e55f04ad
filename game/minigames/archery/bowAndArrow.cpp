/*
 * Runs a round of archery from the bow: Update polls the pointer while gameState is game,
 * prepareArrow turns a held press into an angle and a draw, and shootArrow turns the release into
 * a velocity. From then on the arrow's rotateArrow drives the round, calling setPoints on a target
 * hit and createArrow when its arrow is done. createArrow puts the next arrow on the bow or, with
 * none left, ends the game. The score must outlive the game-over screen, since checkHighScore and
 * hideHighScore still compare it with the stored best before resetGame clears it.
 */
#include "game/minigames/archery/bowAndArrow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/archery/camMovement.h"
#include "game/minigames/archery/rotateArrow.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace archery {

// Start takes seed++ for its generator, so without this reset the target's places would depend on
// how often the scene had been started before.
ENG_STATIC_RESET(ArcheryBow) {
    bowAndArrow::seed = 6006;
}

namespace {

// The string's three points in the bow's own space: top tip, middle, bottom tip.
const glm::vec3 kStringTop{-0.44f, 1.43f, 2.0f};
const glm::vec3 kStringBottom{-0.43f, -1.32f, 2.0f};
// A finger 1.5 units away gives a length of 0.5 and so a launch at 12.5 units per second; beyond 3
// units the length stays at 1.
constexpr float kFullDraw = 3.0f;    // world units from the bow to the finger for a full draw
constexpr float kShotSpeed = 25.0f;  // units per second at a full draw
constexpr float kRayLength = 1000.0f;

// Gives null when there is no main camera or it carries no camMovement, so callers test the
// result.
camMovement* Follower(const eng::Scene& scene) {
    eng::Camera* camera = eng::Camera::Main(scene);
    return camera ? camera->gameObject().GetComponent<camMovement>() : nullptr;
}

// Skips empty references, so a screen that was not assigned is simply left out.
void SetActive(const eng::ObjectRef& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

bowAndArrow::bowAndArrow() {
    Expose("startGame", &bowAndArrow::startGame);
    Expose("showInstructions", &bowAndArrow::showInstructions);
    Expose("hideInstructions", &bowAndArrow::hideInstructions);
    Expose("showHighscore", &bowAndArrow::showHighscore);
    Expose("hideHighScore", &bowAndArrow::hideHighScore);
    Expose("checkHighScore", &bowAndArrow::checkHighScore);
    Expose("GoBack", &bowAndArrow::GoBack);
    Expose("showMenu", &bowAndArrow::showMenu);
}

std::int32_t bowAndArrow::StoredScore() {
    return Preferences::GetInt(PrefsKeys::Score, 0);
}

void bowAndArrow::Start() {
    // Seeding comes before createArrow(true), which already draws the target's first place from
    // random_.
    random_.Seed(seed++);
    ShowScreens(true, false, false, false, false);
    if (!Preferences::HasKey(PrefsKeys::Score)) Preferences::SetInt(PrefsKeys::Score, 0);
    // Takes the first arrow out of the 20, leaving 19 on the counter; startGame later uses this
    // arrow as it is.
    createArrow(true);

    if (bowString) {
        bowStringLinerenderer = bowString->GetComponent<eng::LineRenderer>();
        if (!bowStringLinerenderer)
            bowStringLinerenderer = &bowString->AddComponent<eng::LineRenderer>();
        bowStringLinerenderer->SetPositionCount(3);
        bowStringLinerenderer->startWidth = 0.05f;
        bowStringLinerenderer->endWidth = 0.05f;
        bowStringLinerenderer->useWorldSpace = false;
        bowStringLinerenderer->SetSharedMaterial(
            eng::Resources::Load<eng::Material>("Materials/bowStringMaterial"));
    }
    bowStringPosition = {kStringTop, stringRestPosition, kStringBottom};
    arrowStartX = 0.7f;
    stringPullout = stringRestPosition;
    drawBowString();
    initScore();
}

void bowAndArrow::Update() {
    const eng::Input* input = eng::Input::Find(engine());
    if (gameState == GameStates::game) {
        showArrows();
        showScore();
        // Returning here leaves arrowPrepared and the aim alone, so a drawn bow stays drawn
        // through a pause.
        if (!input || MiniGamePause::IsPaused()) {
            drawBowString();
            return;
        }
        if (input->GetBackKeyDown()) {
            showMenu();
            return;
        }
        // Presses on the play screen's own buttons do not draw the bow.
        const bool onUi = input->pressOnUi();
        if (input->GetMouseButton(0) && !onUi) prepareArrow();
        // A release counts only after prepareArrow has run, so letting go of a press on a button
        // shoots nothing.
        if (input->GetMouseButtonUp(0) && arrowPrepared) {
            // Only createArrow clears the two sound flags. A press during the flight sets
            // arrowPrepared again, and its release comes through here without repeating the
            // sounds.
            if (!stringReleaseSoundPlayed) {
                PlayClip(stringRelease);
                stringReleaseSoundPlayed = true;
            }
            if (!arrowSwooshSoundPlayed) {
                PlayClip(arrowSwoosh);
                arrowSwooshSoundPlayed = true;
            }
            shootArrow();
        }
        drawBowString();
    } else if (gameState == GameStates::menu) {
        if (input && input->GetBackKeyDown()) GoBack();
    }
}

// hitTarget asks for a new target place; after a miss it is false and the target stays put.
// rotateArrow calls this when its arrow is finished, which makes it the place where the game ends
// too.
void bowAndArrow::createArrow(bool hitTarget) {
    if (camMovement* cam = Follower(scene())) {
        cam->resetCamera();
        cam->setArrow(nullptr);  // the last arrow is gone (or about to go)
    }
    stringReleaseSoundPlayed = false;
    arrowSwooshSoundPlayed = false;

    // The count falls to 19 with the first arrow and to 0 with the twentieth, so the call after
    // that one ends the game. setPoints adds a bonus arrow before the fade is over, so a 50 with
    // the last arrow keeps the game going.
    if (arrows <= 0) {
        gameState = GameStates::over;
        SetActive(gameOverCanvas, true);
        if (endscoreText)
            endscoreText->text =
                "You shot all the arrows and scored " + std::to_string(score) + " points.";
        // Equalling the best counts as lost. The new best is not stored here but in hideHighScore,
        // so the later screens can still make the same comparison.
        PlayClip(score > StoredScore() ? gameWon : gameLost);
        return;
    }
    if (hitTarget && target) {
        const glm::vec3 at = target->transform.GetPosition();
        const float x = random_.Range(targetRangeX.x, targetRangeX.y);
        const float y = random_.Range(targetRangeY.x, targetRangeY.y);
        target->transform.SetPosition({x, y, at.z});
    }
    // The identity rotation undoes the last aim before the new arrow is placed under the bow.
    transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (!arrowTemplate) return;

    eng::GameObject& made = scene().Instantiate(*arrowTemplate, &gameObject());
    // resetGame looks the arrow up by this name.
    made.name = "arrow";
    made.transform.localScale = glm::vec3(1.0f);
    made.transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    made.transform.localPosition = {arrowStartX, 0.0f, 0.0f};
    made.SetActive(true);
    // The arrow needs the bow to report its points and to ask for its successor.
    if (auto* flight = made.GetComponent<rotateArrow>()) {
        flight->setBow(&gameObject());
        flight->arrowHead = made.FindChild("arrowHead");
    }
    arrow = &made;
    arrowShot = false;
    arrowPrepared = false;
    --arrows;
}

// Finds the finger's place in the world by casting a ray through the pointer, so aiming needs a
// collider there to hit. Without a hit the earlier aim stays.
void bowAndArrow::prepareArrow() {
    eng::Camera* camera = eng::Camera::Main(scene());
    eng::Physics3D* physics = engine().GetSubsystem<eng::Physics3D>();
    const eng::Input* input = eng::Input::Find(engine());
    if (camera && physics && input) {
        const eng::Ray ray = camera->ScreenPointToRay(input->mousePosition());
        rayHit = physics->Raycast(ray.origin, ray.direction, kRayLength);
        if (rayHit && !arrowShot) {
            posX = rayHit->point.x;
            posY = rayHit->point.y;
            const glm::vec3 bowAt = transform().GetPosition();
            // The difference runs from the finger to the bow, which makes the bow point away from
            // the finger. With the bow at (0, 0) and the finger at (-1.5, -1.5), d is (1.5, 1.5):
            // an angle of 45 degrees and a length of 2.12 / 3, about 0.71.
            const glm::vec2 d{bowAt.x - posX, bowAt.y - posY};
            transform().SetEulerAngles({0.0f, 0.0f, glm::degrees(std::atan2(d.y, d.x))});
            length = std::clamp(glm::length(d) / kFullDraw, 0.0f, 1.0f);
            // String and arrow go back by the same length: at a full draw the string's middle
            // moves from x = -0.44 to -1.44 and the arrow from 0.7 to -0.3.
            stringPullout = {-(length + 0.44f), -0.06f, 2.0f};
            if (arrow) {
                glm::vec3 local = arrow->transform.localPosition;
                local.x = arrowStartX - length;
                arrow->transform.localPosition = local;
            }
        }
    }
    // Set even when the ray hit nothing or the arrow is in flight; shootArrow checks for an arrow
    // that has already left.
    arrowPrepared = true;
}

// A Rigidbody on the arrow means it has been shot, so a second release cannot push it again; it
// only resets the string and the camera.
void bowAndArrow::shootArrow() {
    if (arrow && !arrow->GetComponent<eng::Rigidbody>()) {
        arrowShot = true;
        eng::Rigidbody& body = arrow->AddComponent<eng::Rigidbody>();
        // Out of the bow's hierarchy, the arrow is not turned when createArrow levels the bow.
        arrow->SetParent(gameManager.get(), true);
        // The bow's rotation turns its local x axis into the flight direction. VelocityChange
        // ignores mass, so length * kShotSpeed is the launch speed itself.
        const glm::vec3 push = transform().GetRotation() * glm::vec3(length * kShotSpeed, 0, 0);
        body.AddForce(push, eng::ForceMode::VelocityChange);
    }
    arrowPrepared = false;
    stringPullout = stringRestPosition;
    if (camMovement* cam = Follower(scene())) {
        cam->resetCamera();
        cam->setArrow(arrow.get());
    }
}

// Rebuilds the points from stringPullout, so code that moves the string only has to change that
// field before this runs.
void bowAndArrow::drawBowString() {
    bowStringPosition = {kStringTop, stringPullout, kStringBottom};
    if (bowStringLinerenderer) bowStringLinerenderer->SetPositions(bowStringPosition);
}

void bowAndArrow::setPoints(std::int32_t points) {
    score += points;
    // 50 is what the innermost band of kRings pays; other values only add to the score.
    if (points != 50) return;
    ++arrows;
    PlayClip(bonusSound);
    if (!risingText) return;
    eng::GameObject& text = scene().Instantiate(*risingText, nullptr);
    text.name = "rt1";
    text.SetActive(true);
    text.transform.SetPosition(transform().GetPosition());
    if (auto* mesh = text.GetComponent<eng::TextMesh>()) {
        mesh->text = "Bonus arrow";
        // It starts at the bow and reads towards the target, so it stays on the screen while
        // the camera is over by the target.
        mesh->anchor = eng::TextAnchor::MiddleLeft;
    }
}

// Touches neither score nor arrows and relies on Start or resetGame having set them.
void bowAndArrow::startGame() {
    SetActive(menuCanvas, false);
    SetActive(highscoreCanvas, false);
    SetActive(instructionsCanvas, false);
    SetActive(gameCanvas, true);
    gameState = GameStates::game;
}

void bowAndArrow::showMenu() {
    SetActive(menuCanvas, true);
    gameState = GameStates::menu;
    resetGame();
}

// Sets the counts back, then deals with the arrow it finds: one still on the bow is kept, one
// already shot is destroyed and replaced, and if there is none a new one is made.
void bowAndArrow::resetGame() {
    arrows = kArrowsPerGame;
    score = 0;
    initScore();
    eng::GameObject* current = scene().Find("arrow");
    if (current && !arrowShot) {
        // The arrow waiting on the bow is the new game's first.
        --arrows;
        return;
    }
    if (current) {
        // An arrow of the old game still flying or fading: it scores nothing in the new one.
        scene().Destroy(current);
        arrow = nullptr;
        if (camMovement* cam = Follower(scene())) cam->setArrow(nullptr);
    }
    createArrow(true);
}

void bowAndArrow::showInstructions() {
    SetActive(menuCanvas, false);
    SetActive(instructionsCanvas, true);
}

void bowAndArrow::hideInstructions() {
    SetActive(menuCanvas, true);
    SetActive(instructionsCanvas, false);
}

// A new best keeps its score for the next screen and leaves the reset to hideHighScore; otherwise
// the menu returns with a fresh game at once.
void bowAndArrow::checkHighScore() {
    SetActive(gameOverCanvas, false);
    if (score > StoredScore()) {
        showHighscore();
    } else {
        SetActive(menuCanvas, true);
        gameState = GameStates::menu;
        resetGame();
    }
}

void bowAndArrow::showHighscore() {
    SetActive(menuCanvas, false);
    SetActive(highscoreCanvas, true);
    const std::int32_t stored = StoredScore();
    if (actualHighscoreText)
        actualHighscoreText->text = "Actual Hiscore: " + std::to_string(stored) + " points";
    // Opened from the menu the score is 0 after the reset, so the notice stays hidden.
    if (newHighText) newHighText->gameObject().SetActive(score > stored);
}

void bowAndArrow::hideHighScore() {
    SetActive(menuCanvas, true);
    SetActive(highscoreCanvas, false);
    // The best must be stored before resetGame sets the score to 0.
    if (score > StoredScore()) {
        Preferences::SetInt(PrefsKeys::Score, score);
        Preferences::Save();
    }
    gameState = GameStates::menu;
    resetGame();
}

void bowAndArrow::GoBack() {
    minigame::LoadHome(engine());
}

void bowAndArrow::showArrows() {
    if (arrowText) arrowText->text = "Arrows: " + std::to_string(arrows);
}

void bowAndArrow::showScore() {
    if (scoreText) scoreText->text = "Score: " + std::to_string(score);
    if (Coinstext) Coinstext->text = std::to_string(rotateArrow::CoinsNumber);
}

void bowAndArrow::initScore() {
    showArrows();
    showScore();
}

void bowAndArrow::ShowScreens(bool menu, bool instructions, bool highscore, bool game, bool over) {
    SetActive(menuCanvas, menu);
    SetActive(instructionsCanvas, instructions);
    SetActive(highscoreCanvas, highscore);
    SetActive(gameCanvas, game);
    SetActive(gameOverCanvas, over);
}

void bowAndArrow::PlayClip(const eng::ClipPtr& clip) {
    if (!clip) return;
    if (auto* source = gameObject().GetComponent<eng::AudioSource>()) source->PlayOneShot(clip);
}

const char* ToString(bowAndArrow::GameStates state) {
    switch (state) {
        case bowAndArrow::GameStates::menu:
            return "menu";
        case bowAndArrow::GameStates::instructions:
            return "instructions";
        case bowAndArrow::GameStates::game:
            return "game";
        case bowAndArrow::GameStates::over:
            return "over";
        case bowAndArrow::GameStates::hiscore:
            return "hiscore";
    }
    // Reached only by a value outside the enumerators, as the switch has no default.
    return "menu";
}

}  // namespace archery
