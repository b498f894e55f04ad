#pragma once
// The windowed run: frames paced by the window (vsync, 60 fps cap), each stepping the engine by
// the real time since the last one, until the window is closed, the game quits, a stop signal
// arrives or the run's frame or time limit is reached.
#include "app/Options.h"

namespace eng {
class Engine;
}
namespace eng::platform {
class Desktop;
}

void RunWindowFrames(eng::Engine& engine, eng::platform::Desktop& desktop, const Options& options);
