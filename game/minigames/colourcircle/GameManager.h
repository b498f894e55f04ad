#pragma once
// The colour circle's game state and its record: the lowest count left at the end of a game,
// and the whole seconds that game took.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace colourcircle {

class GameManager : public eng::Component<GameManager> {
  public:
    enum class GameState : std::int32_t { Menu = 0, Playing = 1, Success = 2, Fail = 3 };

    GameState state = GameState::Menu;
    std::int32_t countDownFrom = 99;  // the count still to go
    eng::ClipPtr soundSuccess;
    float timeStart = 0.0f;
    float timeEnd = 0.0f;
    // The count when the scene started: right taps so far are countDownStart - countDownFrom.
    std::int32_t countDownStart = 99;

    static inline GameManager* instance = nullptr;

    GameManager();
    void Awake() override;
    void OnDestroy() override;

    // Static properties over `instance` and the store.
    static GameState CurrentState();
    static void SetCurrentState(GameState value);
    static std::int32_t CountDown();
    static void SetCountDown(std::int32_t value);
    static std::int32_t Best();  // "best", default 99
    static void SetBest(std::int32_t value);
    static std::int32_t TimeAtBest();  // "time", default 0
    static void SetTimeAtBest(std::int32_t value);

    void Play();
    void GameOver();
    void GameSuccess();
    void CheckRecord();
    // The end panel's button: the start scene.
    void CloseGame();
};

const char* ToString(GameManager::GameState state);

}  // namespace colourcircle
