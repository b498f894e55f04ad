/*
 * Runs the snake on two clocks: the frame update counts the timer down and turns the chosen
 * direction into a step vector, while a repeated call moves the head by that vector and brings the
 * tail after it. Start restores the coins, notes the best score and places the first food. Eating
 * sets the static `ate` flag and calls Spawn and Dodaj by name; the next Move reads the flag and
 * clears it. HeadLost latches the loss, which ends all further steps.
 */
#include "game/minigames/snake/GameManagers.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"

namespace snake {

// Loading the scene again makes a new component but leaves statics as they were; this block
// returns them to the values declared in the class.
ENG_STATIC_RESET(SnakeGameManagers) {
    GameManagers::ate = false;
    GameManagers::CoinsNumber = 0;
    GameManagers::seed = 8;
}

// Buttons, the repeated call and the food's messages reach these methods by string, so a name
// changed here must change at its callers too.
GameManagers::GameManagers() {
    Expose("Gore", &GameManagers::Gore);
    Expose("Dole", &GameManagers::Dole);
    Expose("Levo", &GameManagers::Levo);
    Expose("Desno", &GameManagers::Desno);
    Expose("Restart", &GameManagers::Restart);
    Expose("Pause", &GameManagers::Pause);
    Expose("Exit", &GameManagers::Exit);
    Expose("Move", &GameManagers::Move);
    Expose("Spawn", &GameManagers::Spawn);
    Expose("Dodaj", &GameManagers::Dodaj);
}

void GameManagers::Start() {
    Scoref = 0;
    Time1 = 99;
    Smer = 1;
    // A food eaten just before a restart must not grow the new snake.
    ate = false;
    // This visit's coins so far (0 once the home scene has paid them).
    CoinsNumber = Preferences::GetInt(PrefsKeys::CircleCoins, 0);
    // Taken before any food can raise the stored best. HeadLost needs this older value, because
    // Dodaj has already saved a new record by then.
    bestBefore_ = Best();
    // Must come before Spawn, which draws from this generator; the first start uses 8, the next
    // one 9.
    random_.Seed(seed++);
    ShowScore();
    ShowCoins();
    InvokeRepeating("Move", kMoveInterval, kMoveInterval);
    Spawn();
    Play(soundStart);
}

void GameManagers::Update() {
    Time1 -= static_cast<float>(time().deltaTime());
    if (Timer) {
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(Time1));
        // "-0.0" reads oddly for the moment just past zero.
        Timer->text = std::string(shown) == "-0.0" ? "0.0" : shown;
    }

    if (const eng::Input* input = eng::Input::Find(engine()); input && !MiniGamePause::IsPaused()) {
        if (input->GetKeyDown(eng::KeyCode::RightArrow)) Desno();
        if (input->GetKeyDown(eng::KeyCode::LeftArrow)) Levo();
        if (input->GetKeyDown(eng::KeyCode::UpArrow)) Gore();
        if (input->GetKeyDown(eng::KeyCode::DownArrow)) Dole();
    }

    // Move reads `dir` once per step, so of several turns between two steps the last one counts.
    switch (Smer) {
        case 1:
            dir = {kStep, 0.0f};
            break;
        case 2:
            dir = {-kStep, 0.0f};
            break;
        case 3:
            dir = {0.0f, kStep};
            break;
        case 4:
            dir = {0.0f, -kStep};
            break;
        default:
            break;
    }
}

// Choosing the current direction again makes no sound. After a loss the value still changes, but
// silently, and the snake stays put because Move returns early.
void GameManagers::Choose(std::int32_t smer) {
    if (MiniGamePause::IsPaused()) return;
    if (smer != Smer && !dead_) Play(soundTurn, 0.4f);
    Smer = smer;
}

void GameManagers::Gore() {
    Choose(3);
}
void GameManagers::Dole() {
    Choose(4);
}
void GameManagers::Levo() {
    Choose(2);
}
void GameManagers::Desno() {
    Choose(1);
}

void GameManagers::Restart() {
    engine().scenes().LoadScene(MiniGameScenes::Snake);
}

void GameManagers::Pause() {}

void GameManagers::Exit() {
    minigame::LoadHome(engine());
}

void GameManagers::Move() {
    // A snake that has lost stays where it lost (its head is off; the tail would otherwise crawl
    // on behind nothing).
    if (!ZmijicaGlava || dead_) return;
    eng::Transform& head = ZmijicaGlava->transform;
    // The head's place before the step; the segment placed below goes exactly here, which keeps
    // the tail joined to the head.
    const glm::vec3 p = head.localPosition;
    head.localPosition += glm::vec3(dir, 0.0f);
    if (headLook) {
        // The picture faces right when unturned.
        const float degrees = Smer == 2 ? 180.0f : Smer == 3 ? 90.0f : Smer == 4 ? -90.0f : 0.0f;
        headLook->transform.SetLocalEulerAngles({0.0f, 0.0f, degrees});
    }
    // Take a head at x 0.2 with segments at 0.0 and -0.2, stepping to 0.4. Without food the last
    // segment jumps from -0.2 to 0.2 and becomes the first; after food a new one appears at 0.2
    // and the others stay.
    if (ate) {
        if (tailPrefab) {
            eng::GameObject& segment = scene().Instantiate(*tailPrefab, field);
            segment.name = "TailSegment";
            segment.transform.localPosition = {p.x, p.y, tailPrefab->transform.localPosition.z};
            segment.transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
            segment.SetActive(true);
            tail.push_front(&segment.transform);
        }
        ate = false;
    } else if (!tail.empty()) {
        eng::Transform* last = tail.back();
        tail.pop_back();
        last->localPosition = {p.x, p.y, last->localPosition.z};
        tail.push_front(last);
    }
}

void GameManagers::Spawn() {
    if (!foodPrefab || !borderLeft || !borderRight || !borderTop || !borderBottom) return;
    const float x = random_.Range(borderLeft->transform.localPosition.x + kFoodSideMargin,
                                  borderRight->transform.localPosition.x - kFoodSideMargin);
    const float y = random_.Range(borderBottom->transform.localPosition.y,
                                  borderTop->transform.localPosition.y);
    eng::GameObject& food = scene().Instantiate(*foodPrefab, field);
    food.transform.localPosition = {x, y, foodPrefab->transform.localPosition.z};
    food.transform.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    food.SetActive(true);
}

void GameManagers::Dodaj() {
    Scoref += 1;
    ShowScore();
    ++CoinsNumber;
    // Stored with each food, so that Start can read the count back after a restart.
    Preferences::SetInt(PrefsKeys::CircleCoins, CoinsNumber);
    ShowCoins();
    const auto score = static_cast<std::int32_t>(Scoref);
    if (score > Best()) Preferences::SetInt(PrefsKeys::SnakeBest, score);
    // ShowScore wrote this label before the new best was stored, so it is written again.
    if (bestText) bestText->text = "Best " + std::to_string(Best());
    Play(soundEat);
    Play(soundCoin);
}

void GameManagers::HeadLost() {
    if (dead_) return;
    dead_ = true;
    const auto score = static_cast<std::int32_t>(Scoref);
    // A tie is no record: with 5 before this run, a score of 6 wins and 5 shows the plain line.
    const bool record = score > bestBefore_;
    if (resultLine)
        resultLine->text =
            record ? "New best: " + std::to_string(score) + "!"
                   : "Score " + std::to_string(score) + "   Best " + std::to_string(Best());
    Play(record ? soundWin : soundLose);
    // Kept at once: the player may close the game on the restart panel.
    Preferences::Save();
}

std::int32_t GameManagers::Best() {
    return Preferences::GetInt(PrefsKeys::SnakeBest, 0);
}

void GameManagers::ShowScore() {
    if (Score) Score->text = std::to_string(static_cast<std::int32_t>(Scoref));
    if (bestText) bestText->text = "Best " + std::to_string(Best());
}

void GameManagers::ShowCoins() {
    if (coinsText) coinsText->text = std::to_string(CoinsNumber);
}

void GameManagers::Play(const eng::ClipPtr& clip, float volume) {
    if (sound && clip) sound->PlayOneShot(clip, volume);
}

const char* StateName(const GameManagers& game) {
    return game.dead() ? "GameOver" : "Playing";
}

}  // namespace snake
