#pragma once
// The snake's game on the object "GameManager": the head steps 0.2 every 0.4 s in the chosen
// direction (four buttons or the arrow keys), the tail follows, one food lies somewhere in the
// field, the score counts the foods eaten and a timer counts down from 99 (on past 0). Each food
// is also a coin of this visit (carried across restarts under "CircleCoins"), and the best score
// is kept under "SnakeBest".
#include <cstdint>
#include <deque>
#include <glm/vec2.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/fx/SeededRandom.h"

namespace eng {
class AudioSource;
class GameObject;
class Text;
class Transform;
}  // namespace eng

namespace snake {

class GameManagers : public eng::Component<GameManagers> {
  public:
    // Scene values.
    eng::GameObject* borderTop = nullptr;
    eng::GameObject* borderBottom = nullptr;
    eng::GameObject* borderLeft = nullptr;
    eng::GameObject* borderRight = nullptr;
    eng::Text* Timer = nullptr;
    eng::Text* Score = nullptr;
    eng::GameObject* ZmijicaGlava = nullptr;  // the head
    eng::GameObject* foodPrefab = nullptr;    // its name begins with "FoodPrefab"
    eng::GameObject* tailPrefab = nullptr;    // a tail segment
    eng::GameObject* field = nullptr;         // where food and segments are placed (may be none)
    // Display and sounds of our own (each may be none).
    eng::Text* coinsText = nullptr;
    eng::Text* bestText = nullptr;
    eng::Text* resultLine = nullptr;      // on the restart panel
    eng::GameObject* headLook = nullptr;  // the head's picture, turned to face the way it goes
    eng::AudioSource* sound = nullptr;
    eng::ClipPtr soundStart, soundEat, soundCoin, soundTurn, soundLose, soundWin;

    float Time1 = 99.0f;
    float Scoref = 0.0f;
    glm::vec2 dir{0.2f, 0.0f};
    std::int32_t Smer = 1;             // 1 right, 2 left, 3 up, 4 down
    std::deque<eng::Transform*> tail;  // front first

    static constexpr double kMoveInterval = 0.4;
    static constexpr float kStep = 0.2f;
    static constexpr float kFoodSideMargin = 0.5f;

    // Food was eaten since the last move.
    static inline bool ate = false;
    // The coins of this visit (every food eaten, over restarts); relayed to the home scene.
    static inline std::int32_t CoinsNumber = 0;
    // The food's places are drawn from this seed (a session replays the same), one more each
    // scene start.
    static inline std::uint64_t seed = 8;

    GameManagers();
    void Start() override;
    void Update() override;

    // Buttons.
    void Gore();     // up
    void Dole();     // down
    void Levo();     // left
    void Desno();    // right
    void Restart();  // scene 8 again
    void Pause();    // does nothing
    void Exit();     // home

    // Repeated every 0.4 s.
    void Move();
    // Places new food (named call "Spawn").
    void Spawn();
    // One more point (named call "Dodaj").
    void Dodaj();

    // The head met something deadly (told by each deadly object; the first time counts).
    void HeadLost();
    bool dead() const { return dead_; }
    // "SnakeBest", 0 when none.
    static std::int32_t Best();

  private:
    void Choose(std::int32_t smer);
    void ShowScore();
    void ShowCoins();
    void Play(const eng::ClipPtr& clip, float volume = 1.0f);
    eng::SeededRandom random_{seed};
    std::int32_t bestBefore_ = 0;
    bool dead_ = false;
};

const char* StateName(const GameManagers& game);

}  // namespace snake
