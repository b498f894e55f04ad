// Kept apart from the rest of the window's code: SDL's window-system header brings Xlib's names
// (None, Bool, Window...) along.
#include "engine/platform/EventPumpWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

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

bool EventPumpWatch::Waiting() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Events Xlib has read already (a macro over the display's own fields: no call, no I/O).
    if (QLength(static_cast<Display*>(display_)) > 0) return true;
#endif
    pollfd p{fd_, POLLIN, 0};
    return poll(&p, 1, 0) != 0;  // bytes to read, the connection closed, or an error: pump
}

bool EventPumpWatch::ShouldPump() {
    bool pump = fd_ < 0 || forced_ > 0 || ++framesSincePump_ >= kMostFramesWithoutPump;
    if (!pump) pump = Waiting();
    if (forced_ > 0) --forced_;
    if (pump) framesSincePump_ = 0;
    return pump;
}

}  // namespace eng::platform
