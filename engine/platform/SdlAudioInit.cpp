#include "engine/platform/SdlAudioInit.h"

#include <SDL.h>
#include <dlfcn.h>

namespace eng::platform {
namespace {

// ALSA's error handler: says nothing.
extern "C" void SayNothing(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints its own lines for every device it tries; the
// game says once itself that it runs silent. The library lets its error handler be replaced;
// it is opened (and kept open) here, so SDL finds it with the handler already set.
void SilenceAlsa() {
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (alsa == nullptr) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set != nullptr) set(&SayNothing);
        return set != nullptr;
    }();
    (void)done;
}

}  // namespace

SdlAudioInit::SdlAudioInit() {
    SilenceAlsa();
    ok_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!ok_) error_ = SDL_GetError();
}

SdlAudioInit::~SdlAudioInit() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng::platform
