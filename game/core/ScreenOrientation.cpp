/*
 * A static reset puts the requested orientation back to portrait.
 */
#include "game/core/ScreenOrientation.h"

#include "engine/core/StaticReset.h"

ENG_STATIC_RESET(ScreenOrientation) {
    ScreenOrientation::LockPortrait();
}
