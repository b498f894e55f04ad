#pragma once
// The clock game's play: loads a level's clocks, runs its timer, launches the point on a tap,
// counts arrivals, and decides the win and the game over. Survival places nine clocks on the
// grid instead and has no timer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/fx/SeededRandom.h"
#include "engine/render/Resources.h"

namespace clocklevels {

class ClockControl;
class Pont;
class SpawmPoint;
class UiControl;
struct GameManagerData;

class LevelControl : public eng::Component<LevelControl> {
  public:
    std::int32_t Level = 1;
    eng::PrefabBuilder clock;  // makes one clock under the given parent
    Pont* point = nullptr;
    GameManagerData* gameData = nullptr;
    UiControl* uiControl = nullptr;
    bool suvival = false;
    std::int32_t CountClock = 0;       // clocks not yet left, the current one included
    std::int32_t CountClockConst = 0;  // clocks of the level
    float timeGame = 0.0f;             // seconds left
    ClockControl* currenClock = nullptr;
    SpawmPoint* spawmPoint = nullptr;
    std::string highScoreKey = "HighScore";
    std::int32_t score = 0;
    std::int32_t star = 0;         // stars of the last win
    std::int32_t restartStar = 5;  // the price of a retry for stars

    static inline std::uint64_t seed = 17;

    LevelControl();
    void Awake() override;
    void Update() override;  // the space key taps too
    void OnDisable() override;

    // Loads level `currenLevel` (false, and nothing changes, when it cannot be played).
    bool LoadScene();
    // Picks the current clock among the first CountClock children.
    void Reset();
    // The tap: launches the point from the current clock along its hand.
    void InputControl();
    // The point reached `clock`.
    void Arrive(ClockControl& clock);
    void LoadWinGame();
    void LoadGameOver();
    // Survival's start: nine clocks on the grid, no timer.
    void StartSuvival();
    // The retry of the level for stars: every clock back, the time limit again.
    void RestartLevel();
    // Goes on after a game over: the clock left comes back, the timer runs on.
    void Continue();

    // The timer: every 0.1 s the time left falls by a tenth; at 0 the game is over.
    void StartTimer();
    void StopTimer();
    // One tick of the timer (the sequence calls it; tests may too).
    void TickTimer();
    // The stars of a win with `secondsLeft` on the clock: half of them, whole, from 1 to 3.
    static std::int32_t StarsFor(float secondsLeft);
    // The time after one tick: a tenth less, kept on whole tenths.
    static float NextTick(float seconds);

    // The clock children that are switched on.
    std::vector<ClockControl*> ActiveClocks() const;
    // Every clock child, in order.
    std::vector<ClockControl*> Clocks() const;
    float TimeLimitOf(int level) const;

    // Writes the clocks now on screen as level `Level`'s file under the data folder's
    // Resources/ (the authoring tool of level files); returns the path, or empty on failure.
    std::string CreatData();
    void WriteLevelHere();  // CreatData as a scene operation
    // The same into a folder of the caller's.
    std::string CreatDataIn(const std::string& folder);

    eng::SeededRandom& random() { return random_; }

  private:
    eng::Sequence Timer();
    void EnsureClocks(int count);
    eng::SeededRandom random_{seed};
};

}  // namespace clocklevels
