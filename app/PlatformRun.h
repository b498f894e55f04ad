#pragma once
// The windowed run of the game: opens the desktop window for the engine (sound out and the
// microphone included) and runs frames until the window is closed, the game quits or the caller
// stops it. Each frame: window events, the caller's hook, one engine step of the real time since
// the last frame (at most 0.1 s), drawing; vsync and a 60 fps cap pace it.
//
// Leaving is the caller's: after the run, focus lost, Shutdown, then the store's flush.
#include <functional>
#include <string>

namespace eng {
class Engine;
}

struct WindowedRun {
    std::string title = "Pet";
    bool fullscreen = false;
    // Before every frame, after the window's events: false ends the run (frame or time limits, a
    // stop signal). `frame` counts the frames run so far, `seconds` their total time.
    std::function<bool(eng::Engine& engine, long long frame, double seconds)> beforeFrame;
};

enum class WindowedEnd { NotOpened, WindowClosed, GameQuit, Stopped };

struct WindowedResult {
    WindowedEnd end = WindowedEnd::NotOpened;
    std::string error;  // one line when the window could not be opened (suggests --headless)
    long long frames = 0;
    double seconds = 0.0;
};

WindowedResult RunWindowed(eng::Engine& engine, const WindowedRun& run);
