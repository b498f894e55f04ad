#pragma once
// The clock game's shared settings: colours, time limits, clips and the progress of this run
// (the unlocked level, the level to play next, the best score and the stars). One instance
// lives for the whole run of the app; the scene's components all read the same one.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"

namespace clocklevels {

struct GameManagerData {
    std::int32_t levelUnlock = 1;  // highest unlocked level (saved under kLevelUnlockKey)
    std::int32_t currenLevel = 1;  // the level to load next
    std::int32_t highScore = 0;    // loaded from and saved under "HighScore"
    std::int32_t star = 0;         // stars collected (retries for stars may take it below 0)
    eng::Color Clock;              // idle faces; the current clock's hand
    eng::Color ActiveClock;        // the current clock's face
    float Alpha = 1.0f;
    eng::Color colorUiLock, colorUiUnlock, colorUiActive;  // level buttons
    std::vector<eng::Color> BackGround;                    // per-level colour, by level
    std::vector<std::int32_t> timeLevel;                   // seconds of level n at n - 1
    bool sound = true;
    eng::ClipPtr pointClip, clockClip, winClip, gameoverClup;

    GameManagerData();

    // The level's colour: BackGround at (currenLevel - 1) modulo its length.
    eng::Color LevelColour() const;

    // The instance of this run.
    static GameManagerData& Shared();
};

// The unlocked level is kept between runs under this key.
inline constexpr const char* kLevelUnlockKey = "ClockLevelUnlock";

}  // namespace clocklevels
