#include "app/PlatformRun.h"

#include "engine/core/Engine.h"
#include "engine/platform/Desktop.h"

WindowedResult RunWindowed(eng::Engine& engine, const WindowedRun& run) {
    WindowedResult result;
    eng::platform::DesktopOptions options;
    options.title = run.title;
    options.fullscreen = run.fullscreen;
    auto desktop = eng::platform::Desktop::Open(engine, options, &result.error);
    if (!desktop) return result;
    while (true) {
        if (!desktop->PumpEvents()) {
            result.end = WindowedEnd::WindowClosed;
            break;
        }
        if (engine.quitRequested()) {
            result.end = WindowedEnd::GameQuit;
            break;
        }
        if (run.beforeFrame && !run.beforeFrame(engine, result.frames, result.seconds)) {
            result.end = WindowedEnd::Stopped;
            break;
        }
        const double dt = desktop->FrameSeconds();
        engine.Step(dt);
        ++result.frames;
        result.seconds += dt;
        desktop->Present();
    }
    return result;
}
