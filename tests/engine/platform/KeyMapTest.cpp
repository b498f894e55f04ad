/*
 * Checks the lookup from SDL's physical keys to the engine's key codes: a sample of scancodes must
 * each give the expected key, and one without a counterpart must give an empty result.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyMap.h"

using eng::KeyCode;
using eng::platform::KeyForScancode;

TEST(KeyMap, PhysicalKeysBecomeTheGamesKeys) {
    // SDL places the scancode for 0 after the one for 9, so both ends of the digit row are listed.
    const std::pair<SDL_Scancode, KeyCode> cases[] = {
        {SDL_SCANCODE_ESCAPE, eng::kBackKey},
        {SDL_SCANCODE_AC_BACK, eng::kBackKey},
        {SDL_SCANCODE_A, KeyCode::A},
        {SDL_SCANCODE_Z, KeyCode::Z},
        {SDL_SCANCODE_1, KeyCode::Alpha1},
        {SDL_SCANCODE_9, KeyCode::Alpha9},
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_F1, KeyCode::F1},
        {SDL_SCANCODE_F12, KeyCode::F12},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    };
    for (const auto& [scancode, key] : cases) {
        const auto got = KeyForScancode(scancode);
        // Ends the test on a missing key, before the optional is dereferenced below.
        ASSERT_TRUE(got.has_value()) << SDL_GetScancodeName(scancode);
        EXPECT_EQ(*got, key) << SDL_GetScancodeName(scancode);
    }
    EXPECT_FALSE(KeyForScancode(SDL_SCANCODE_CAPSLOCK).has_value());
}
