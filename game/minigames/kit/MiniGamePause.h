#pragma once
// Every mini-game stops while the application has no focus: scaled time (and with it the fixed
// steps, physics and timed waits) stands still and an optional "paused" overlay shows; focus
// back, or the scene left, lets time run again at the scale it had.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class MiniGamePause : public eng::Component<MiniGamePause> {
  public:
    // Scene value: shown while paused (may be none).
    eng::ObjectRef overlay;

    // The running mini-game is paused (games ignore taps while it is set).
    static bool IsPaused() { return paused_; }

    void OnApplicationFocus(bool hasFocus) override;
    void OnDisable() override;

  private:
    void Resume();
    static inline bool paused_ = false;
    double scaleBefore_ = 1.0;
    friend struct MiniGamePauseReset;
};
