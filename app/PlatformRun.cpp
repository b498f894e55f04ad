#include "app/PlatformRun.h"

#include "app/HeadlessLoop.h"
#include "engine/core/Engine.h"
#include "engine/platform/Desktop.h"

namespace {
// How long a paused game sleeps on the window's events before it looks again.
constexpr double kPausedWaitSeconds = 0.25;
}  // namespace

void RunWindowFrames(eng::Engine& engine, eng::platform::Desktop& desktop, const Options& options) {
    long long frames = 0;
    double seconds = 0.0;
    while (desktop.PumpEvents() && !RunIsOver(engine, options, frames, seconds)) {
        if (!engine.hasFocus()) {
            // Paused like a phone app in the background: sleep on the window's events; only
            // the real clock moves on.
            const double waited = desktop.WaitWhilePaused(kPausedWaitSeconds);
            engine.Step(waited);
            seconds += waited;
            continue;
        }
        const double dt = desktop.FrameSeconds();
        engine.Step(dt);
        ++frames;
        seconds += dt;
        desktop.Present();
    }
}
