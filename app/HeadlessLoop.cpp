/*
 * Steps the engine in equal 1/60 s frames until RunIsOver says stop, a test the windowed loop
 * shares.
 */
#include "app/HeadlessLoop.h"

#include <chrono>
#include <thread>

#include "engine/core/Engine.h"

std::atomic<bool> g_stopRequested{false};

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
}  // namespace

bool RunIsOver(const eng::Engine& engine, const Options& o, long long frames, double seconds) {
    if (g_stopRequested || engine.quitRequested()) return true;
    if (o.frames && frames >= *o.frames) return true;
    // The 1e-9 absorbs rounding in the summed frame times: sixty additions of 1/60 may land just
    // under 1.0, and one second would then take 61 frames.
    if (o.seconds && seconds + 1e-9 >= *o.seconds) return true;
    return false;
}

void RunFrames(eng::Engine& engine, const Options& options) {
    using Clock = std::chrono::steady_clock;
    long long frames = 0;
    double seconds = 0.0;
    auto next = Clock::now();
    while (!RunIsOver(engine, options, frames, seconds)) {
        engine.Step(kFrameSeconds);
        ++frames;
        seconds += kFrameSeconds;
        if (options.realtime) {
            // Counts from the last deadline, not from now, so later frames catch up after a slow
            // one.
            next += std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(kFrameSeconds));
            std::this_thread::sleep_until(next);
        }
    }
}
