#pragma once
#include <atomic>

#include "app/Options.h"

namespace eng {
class Engine;
}

// Stops the run at the next frame (a signal, or the window closing).
extern std::atomic<bool> g_stopRequested;

// The run ends: a stop request, the game's quit, or the frame or time limit of the options.
bool RunIsOver(const eng::Engine& engine, const Options& options, long long frames, double seconds);

// Steps the engine at fixed 1/60 s frames until the run's end (frames, seconds, the game's quit
// or a stop request); with `realtime` the frames are paced to the wall clock.
void RunFrames(eng::Engine& engine, const Options& options);
