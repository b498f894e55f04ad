// Kept apart from the rest of the window's code: SDL's window-system header brings Xlib's names
// (None, Bool, Window...) along.
#include "engine/platform/EventPumpWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <time.h>

#include <cerrno>

namespace eng::platform {

EventPumpWatch::EventPumpWatch(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11 &&
        info.info.x11.display) {
        display_ = info.info.x11.display;
        fd_ = ConnectionNumber(info.info.x11.display);
    }
#else
    (void)window;
#endif
}

bool EventPumpWatch::HeldByXlib() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Events Xlib has read already (a macro over the display's own fields: no call, no I/O).
    return QLength(static_cast<Display*>(display_)) > 0;
#else
    return false;
#endif
}

bool EventPumpWatch::Waiting() const {
    if (HeldByXlib()) return true;
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) != 0;  // bytes to read, the connection closed, or an error: pump
}

bool EventPumpWatch::SleepWatching(unsigned ms) {
    if (fd_ < 0) return false;
    const timespec wait{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    timespec until{};
    clock_gettime(CLOCK_MONOTONIC, &until);
    until.tv_sec += wait.tv_sec;
    until.tv_nsec += wait.tv_nsec;
    if (until.tv_nsec >= 1000000000L) {
        until.tv_sec += 1;
        until.tv_nsec -= 1000000000L;
    }
    pollfd p{fd_, POLLIN, 0};
    lookedQuiet_ = ppoll(&p, 1, &wait, nullptr) == 0;
    // Something came (or a signal woke the pause): the rest of the pause without watching.
    if (!lookedQuiet_)
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
        }
    return true;
}

bool EventPumpWatch::ShouldPump() {
    bool pump = fd_ < 0 || forced_ > 0 || ++framesSincePump_ >= kMostFramesWithoutPump;
    // A pause that watched the connection to its end is as good as a look now (what Xlib holds
    // is still looked at).
    if (!pump) pump = lookedQuiet_ ? HeldByXlib() : Waiting();
    lookedQuiet_ = false;
    if (forced_ > 0) --forced_;
    if (pump) framesSincePump_ = 0;
    return pump;
}

}  // namespace eng::platform
