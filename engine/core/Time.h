#pragma once
// Frame time as components read it. The engine advances it once per frame.
#include <cstdint>

namespace eng {

struct Time {
    static constexpr double kFixedDeltaTime = 0.02;

    double timeScale = 1.0;             // 0 stops scaled time and fixed steps
    double unscaledDeltaTime = 0.0;     // real seconds of this frame
    double frameDeltaTime = 0.0;        // scaled seconds of this frame
    double time = 0.0;                  // scaled seconds since start
    double unscaledTime = 0.0;          // real seconds of simulated frames since start
    double fixedTime = 0.0;             // scaled seconds of the fixed steps run so far
    double levelLoadTime = 0.0;         // `time` when the current scene was loaded
    double realtimeSinceStartup = 0.0;  // real seconds since start, paused time included
    std::int64_t frameCount = 0;        // frames begun so far (the first frame is 1)
    std::int64_t fixedStepCount = 0;    // fixed steps run so far
    bool inFixedStep = false;

    // Inside a fixed step this is the fixed step length, as physics code expects.
    double deltaTime() const { return inFixedStep ? kFixedDeltaTime : frameDeltaTime; }
    double fixedDeltaTime() const { return kFixedDeltaTime; }
    double timeSinceLevelLoad() const { return time - levelLoadTime; }
};

}  // namespace eng
