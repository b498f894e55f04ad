#include "engine/platform/SdlAudioInit.h"

#include <SDL.h>

namespace eng::platform {

SdlAudioInit::SdlAudioInit() {
    ok_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!ok_) error_ = SDL_GetError();
}

SdlAudioInit::~SdlAudioInit() {
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace eng::platform
