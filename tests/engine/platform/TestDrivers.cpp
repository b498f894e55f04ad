// Every test of this program runs on SDL's dummy video and audio drivers and its software
// renderer unless the environment already names others: no display or sound card is needed, and
// LeakSanitizer sees no X libraries.
#include <cstdlib>

namespace {

bool UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    return true;
}

const bool kDummyDrivers = UseDummyDrivers();

}  // namespace
