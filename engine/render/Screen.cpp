/*
 * Holds the window's size, orientation and keep-awake request in one file-local state behind
 * static methods. Sizes arrive through SetSize and orientations through SetOrientation, which may
 * swap the stored sides. Both raise a counter that readers compare with the value they last saw.
 * No lock guards the state.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <utility>

#include "engine/core/StaticReset.h"

namespace eng {
namespace {
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool neverSleep = false;
    int changes = 0;
};
ScreenState g_screen;

bool IsLandscapeOrientation(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

ENG_STATIC_RESET(Screen) {
    Screen::Reset();
}

int Screen::width() {
    return g_screen.width;
}
int Screen::height() {
    return g_screen.height;
}
float Screen::aspect() {
    return g_screen.height > 0 ? static_cast<float>(g_screen.width) / g_screen.height : 1.0f;
}

void Screen::SetSize(int width, int height) {
    // Clamping comes before the comparison, so a 0x0 report is stored as 1x1 and repeating it
    // counts no change.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == g_screen.width && height == g_screen.height) return;
    g_screen.width = width;
    g_screen.height = height;
    g_screen.changes++;
}

ScreenOrientation Screen::orientation() {
    return g_screen.orientation;
}
bool Screen::IsLandscape() {
    return IsLandscapeOrientation(g_screen.orientation);
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    const bool wantLandscape = IsLandscapeOrientation(orientation);
    const bool isWide = g_screen.width > g_screen.height;
    // From 540x960, LandscapeLeft swaps to 960x540; going on to LandscapeRight keeps the size.
    if (wantLandscape != isWide && g_screen.width != g_screen.height)
        std::swap(g_screen.width, g_screen.height);
    if (orientation != g_screen.orientation || wantLandscape != isWide) g_screen.changes++;
    g_screen.orientation = orientation;
}

bool Screen::neverSleep() {
    return g_screen.neverSleep;
}
void Screen::SetNeverSleep(bool value) {
    g_screen.neverSleep = value;
}
int Screen::changeCount() {
    return g_screen.changes;
}

void Screen::Reset() {
    // The count survives the reset and grows, so a reader holding an old count still notices.
    const int changes = g_screen.changes + 1;
    g_screen = ScreenState{};
    g_screen.changes = changes;
}

}  // namespace eng
