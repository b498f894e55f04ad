#pragma once
// The window as the game sees it: its size in pixels and its orientation. The platform sets the
// size whenever the window changes; the game asks for an orientation and the platform follows.
//
// Screen space, used by cameras, the interface and the pointer: pixels of the window, origin at
// the BOTTOM-LEFT corner, x to the right, y UP. (A platform whose events come with a top-left
// origin converts with y = height - y.)
namespace eng {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

class Screen {
  public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    static int width();
    static int height();
    static float aspect();  // width / height
    // The platform: the window's drawable size.
    static void SetSize(int width, int height);

    static ScreenOrientation orientation();
    static bool IsLandscape();
    // The game: asks for an orientation. The size is swapped at once when its shape does not match,
    // so cameras and canvases see the new shape in the same frame; the platform resizes its window.
    static void SetOrientation(ScreenOrientation orientation);

    // Keeps the display awake while the game runs (a request for the platform).
    static bool neverSleep();
    static void SetNeverSleep(bool value);

    // Grows by one on every change of size or orientation, so readers can notice a change.
    static int changeCount();

    // Back to 540x960 portrait (tests; also registered as a class-level reset).
    static void Reset();
};

}  // namespace eng
