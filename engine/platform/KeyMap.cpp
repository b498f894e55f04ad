/*
 * Translates an SDL scancode to a game key: letters, digits 1 to 9 and function keys by their
 * distance from the first key of their run, the others one by one in a switch.
 */
#include "engine/platform/KeyMap.h"

#include <SDL.h>

namespace eng::platform {

namespace {
// Works only while the KeyCode values of a run are consecutive and in SDL's order: C is two after
// A in both. The range test before each call is what bounds `by`.
KeyCode Offset(KeyCode first, int by) {
    return static_cast<KeyCode>(static_cast<int>(first) + by);
}
}  // namespace

std::optional<KeyCode> KeyForScancode(int code) {
    const auto sc = static_cast<SDL_Scancode>(code);
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
        return Offset(KeyCode::A, sc - SDL_SCANCODE_A);
    // SDL orders the digit row 1..9, then 0.
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, sc - SDL_SCANCODE_1);
    // SDL does not number F13 right after F12, so the run has to end here.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, sc - SDL_SCANCODE_F1);
    switch (sc) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
            return kBackKey;
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return KeyCode::Return;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        default:
            return std::nullopt;
    }
}

}  // namespace eng::platform
