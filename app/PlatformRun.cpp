#include "app/PlatformRun.h"

#include "app/HeadlessLoop.h"
#include "engine/core/Engine.h"
#include "engine/platform/Desktop.h"

void RunWindowFrames(eng::Engine& engine, eng::platform::Desktop& desktop, const Options& options) {
    long long frames = 0;
    double seconds = 0.0;
    while (desktop.PumpEvents() && !RunIsOver(engine, options, frames, seconds)) {
        const double dt = desktop.FrameSeconds();
        engine.Step(dt);
        ++frames;
        seconds += dt;
        desktop.Present();
    }
}
