/*
 * Freezes time by setting the engine's time scale to 0 when focus is lost, and puts the earlier
 * scale back on focus or when the component is disabled.
 */
#include "game/minigames/kit/MiniGamePause.h"

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"

struct MiniGamePauseReset {
    static void Reset() { MiniGamePause::paused_ = false; }
};

ENG_STATIC_RESET(MiniGamePause) {
    MiniGamePauseReset::Reset();
}

void MiniGamePause::OnApplicationFocus(bool hasFocus) {
    // Testing paused_ matters: a repeated focus loss would otherwise store 0 as the scale to
    // return to.
    if (!hasFocus && !paused_) {
        paused_ = true;
        scaleBefore_ = engine().time().timeScale;
        engine().time().timeScale = 0.0;
        if (overlay) overlay->SetActive(true);
    } else if (hasFocus && paused_) {
        Resume();
    }
}

void MiniGamePause::OnDisable() {
    // Leaving the scene while paused must not leave the next scene frozen.
    if (paused_) Resume();
}

void MiniGamePause::Resume() {
    paused_ = false;
    engine().time().timeScale = scaleBefore_;
    if (overlay) overlay->SetActive(false);
}
