#pragma once
// SDL's physical keys to the keys the game reads. Escape and the Android back key both become
// the back key (KeyCode::Escape); keys the game has no code for give nothing.
#include <optional>

#include "engine/input/KeyCode.h"

namespace eng::platform {

// `scancode` is an SDL_Scancode (an int here so this header needs no SDL).
std::optional<KeyCode> KeyForScancode(int scancode);

}  // namespace eng::platform
