#pragma once
// Whether pumping SDL's window events this frame can find any. On X11 SDL's pump reads its
// display connection four times a frame even when nothing came (a system call each, a few per cent
// of the idle window); the watch looks first, with one poll of that connection and a look at the
// events Xlib already holds, and the pump runs only when there is something, after a window
// request of the game's own (whose answers SDL may have read on the way) and every sixth frame
// anyway (for anything else SDL keeps, such as a stop signal). Elsewhere (Wayland, SDL's dummy
// driver) it always says yes, and SDL pumps every frame as before. The pause between frames can
// be the look itself (SleepWatching).
//
//   EventPumpWatch watch(window);
//   per frame:   if (watch.ShouldPump()) SDL_PumpEvents();   then take SDL_PeepEvents
//   after SDL_SetWindowSize, full screen...:   watch.PumpSoon();
struct SDL_Window;

namespace eng::platform {

class EventPumpWatch {
  public:
    static constexpr int kMostFramesWithoutPump = 6;

    EventPumpWatch() = default;  // always pumps
    explicit EventPumpWatch(SDL_Window* window);

    bool ShouldPump();
    // Sleeps `ms` milliseconds as SDL_Delay does, watching SDL's connection on the way, so that
    // the next ShouldPump needs no look of its own (the pause between frames is the look: one
    // system call less a frame). False, without sleeping, where nothing is watched.
    bool SleepWatching(unsigned ms);
    // The next few frames pump whatever the connection shows.
    void PumpSoon() { forced_ = 2; }
    // The connection is watched (an X11 window); otherwise every frame pumps.
    bool watching() const { return fd_ >= 0; }

  private:
    bool HeldByXlib() const;
    bool Waiting() const;

    void* display_ = nullptr;  // SDL's Xlib display
    int fd_ = -1;
    int framesSincePump_ = 0;
    int forced_ = 2;
    bool lookedQuiet_ = false;  // the last pause saw nothing come on the connection
};

}  // namespace eng::platform
