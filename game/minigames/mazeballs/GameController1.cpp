/*
 * Runs a round of the maze game: spawns obstacles, raises the difficulty over time and shows the
 * end. Update creates a maze piece or an enemy ball when its create flag is set; creation clears
 * the flag, and a timed sequence sets it again. The round's state is largely static, so
 * BallControl can end the round through gameOver, and Start has to reset what the last round left.
 * Coins are the exception: they are carried over through Preferences.
 */
#include "game/minigames/mazeballs/GameController1.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/kit/MiniGameExits.h"

namespace mazeballs {

ENG_STATIC_RESET(MazeBallsController) {
    GameController1::gameMode = 0;
    GameController1::moveSpeed = 1.2f;
    GameController1::cloneInterval = 1.0f;
    GameController1::currentLevel = 1;
    GameController1::gameOver = false;
    GameController1::CoinsNumber = 0;
    GameController1::seed = 419;
}

GameController1::GameController1() {
    Expose("ExitToMenu", &GameController1::ExitToMenu);
}

void GameController1::Start() {
    audio_ = gameObject().GetComponent<eng::AudioSource>();
    if (CoinsText) coinsText_ = CoinsText->GetComponent<eng::TextMesh>();
    if (mainBackground)
        if (auto* look = mainBackground->GetComponentInChildren<eng::Renderer>())
            background_ = look->sharedMaterial();
    // Each round takes the next seed, so rounds differ while the whole series stays repeatable.
    random_ = eng::SeededRandom(seed++);

    LoadCarriedCoins();
    if (gameOverPlane) gameOverPlane->SetActive(false);
    // Level colours are written to the renderer's shared material, so a new round has to put white
    // back.
    if (background_) background_->color = eng::Color::White();
    gameMode = Preferences::GetInt(PrefsKeys::GameMode, 0);
    createMaze = createEnemyBall = true;
    currentLevel = 1;
    levelPassedTime = levelStartTime = 0.0f;
    moveSpeed = 1.2f;
    cloneInterval = 1.0f;
    gameOver = false;
    gameOverFlag = false;
    startTime_ = time().time;
}

void GameController1::LoadCarriedCoins() {
    // With nothing stored, the current count serves as the default and is kept.
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, CoinsNumber);
}

void GameController1::Update() {
    if (coinsText_) coinsText_->text = std::to_string(CoinsNumber);
    if (gameOver) {
        if (!gameOverFlag) {
            // The static gameOver may be set from outside at any time; this flag makes the end
            // sound and panel happen once.
            gameOverFlag = true;
            // The game-over sound cuts a level chime short rather than being lost under it.
            if (audio_) audio_->Stop();
            playSfx(gameoverSfx);
            if (gameOverPlane) gameOverPlane->SetActive(true);
        }
        // Leaving here stops both spawning and levelling for the rest of the round.
        return;
    }
    if (gameMode != 0) {
        if (createEnemyBall) CreateEnemyBall();
    } else if (createMaze) {
        CreateMaze();
    }
    RaiseDifficulty();
}

eng::GameObject& GameController1::Place(const eng::GameObject& original, const char* name) {
    eng::GameObject& copy = scene().Instantiate(original, obstacles.get());
    copy.name = name;
    copy.transform.SetPosition(startPoint);
    copy.transform.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // Makes the copy visible even if the original is kept inactive as a template.
    copy.SetActive(true);
    return copy;
}

void GameController1::CreateMaze() {
    if (maze.empty()) return;
    // Cleared before the wait begins, or Update would spawn another piece on the next frame.
    createMaze = false;
    startPoint = {random_.Range(-1.0f, 1.0f), 0.5f, kSpawnDepth};
    const auto count = static_cast<float>(maze.size());
    // With 4 pieces a draw of 0.6 gives 2.4, so index 2; the min guards against a product that
    // rounds up to the size.
    const auto pick = std::min(maze.size() - 1, static_cast<std::size_t>(random_.Next01() * count));
    if (const eng::GameObject* piece = maze[pick].get()) Place(*piece, "MazePiece");
    // The interval is fixed when the wait starts, so a level gained meanwhile shortens only the
    // following gaps.
    StartSequence(AllowMazeAfter(cloneInterval));
}

void GameController1::CreateEnemyBall() {
    if (!enemyBall) return;
    createEnemyBall = false;
    startPoint = {random_.Range(-3.2f, 3.2f), 0.5f, kSpawnDepth};
    eng::GameObject& ball = Place(*enemyBall, "enemyBall");
    // One amount is added to x and z, keeping a round ball round from above: scale 1 becomes 0.6
    // to 1.1.
    const float r = random_.Range(-0.4f, 0.1f);
    const glm::vec3 s = ball.transform.localScale;
    ball.transform.localScale = {s.x + r, s.y, s.z + r};  // the height stays
    StartSequence(AllowBallAfter(kBallDelay));
}

eng::Sequence GameController1::AllowMazeAfter(float seconds) {
    co_await eng::WaitSeconds(seconds);
    createMaze = true;
}

eng::Sequence GameController1::AllowBallAfter(float seconds) {
    co_await eng::WaitSeconds(seconds);
    createEnemyBall = true;
}

void GameController1::RaiseDifficulty() {
    levelPassedTime = static_cast<float>(time().time - startTime_);
    // Levelling ends once currentLevel reaches kMaxLevel.
    if (levelPassedTime <= levelStartTime + levelJump || currentLevel > kMaxLevel - 1) return;
    ++currentLevel;
    CoinsNumber += 10;
    // Saved at each level, so the coins survive leaving the scene in the middle of a round.
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
    playSfx(levelAdvanceSfx);
    moveSpeed += 0.6f;
    // From 1.0 the gap falls to 0.82, 0.64 and 0.46, then stays at 0.3 from level 5 on.
    cloneInterval = std::max(cloneInterval - 0.18f, 0.3f);
    // Moved on by the fixed step rather than set to the current time, so late frames do not add
    // up.
    levelStartTime += levelJump;
    ShowLevelColour();
}

void GameController1::ShowLevelColour() {
    if (!background_) return;
    // Green and blue drop by a tenth per level, turning the background redder: level 2 gives 0.8.
    const float fade = 1.0f - static_cast<float>(currentLevel) / 10.0f;
    background_->color = {1.0f, fade, fade, 1.0f};
}

void GameController1::playSfx(const eng::ClipPtr& clip) {
    // A sound already playing is not interrupted; the new one is dropped, which is why the
    // game-over branch stops the source first.
    if (!audio_ || !clip || audio_->isPlaying()) return;
    audio_->SetClip(clip);
    audio_->Play();
}

void GameController1::ExitToMenu() {
    minigame::LoadStart(engine());
}

bool Running(const eng::GameObject* controllerObject) {
    const GameController1* game =
        controllerObject ? controllerObject->GetComponent<GameController1>() : nullptr;
    // A missing object, a missing controller or a disabled one all count as not running.
    return game && game->isActiveAndEnabled() && !GameController1::gameOver;
}

}  // namespace mazeballs
