// Kept apart from the rest of the window's code: SDL's window-system header brings Xlib's names
// (None, Bool, Window...) along.
#include <SDL.h>
#include <SDL_syswm.h>

#include "engine/platform/ShmPresenter.h"

namespace eng::platform {

std::unique_ptr<ShmPresenter> ShmPresenter::ForWindow(SDL_Window* window, std::string* why) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) {
        if (why) *why = std::string("no window-system information (") + SDL_GetError() + ")";
        return nullptr;
    }
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11)
        return Open(DisplayString(info.info.x11.display),
                    static_cast<std::uint32_t>(info.info.x11.window), why);
#endif
    if (why) *why = "not an X11 window";
    return nullptr;
}

}  // namespace eng::platform
