// The window on SDL's dummy video driver: events pushed into SDL's queue come out as the game's
// pointer, keys and focus.
#include <SDL.h>
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>

#include "PlatformTestParts.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/HostOverlay.h"

using eng::platform::Desktop;

namespace {

// Opens a fresh desktop for each test. The two driver variables come first among the members
// because SDL reads them when its video starts, which happens later, in SetUp. The desktop is
// declared last and also reset in TearDown, so it goes before the engine it was opened on.
struct Window : ::testing::Test {
    platformtest::ScopedEnv video{"SDL_VIDEODRIVER", "dummy"};
    platformtest::ScopedEnv render{"SDL_RENDER_DRIVER", "software"};
    platformtest::DrawScene s;
    eng::Input& input = s.engine.AddSubsystem<eng::Input>();
    std::unique_ptr<Desktop> desktop;

    // Whatever options a test passes, display, sound and microphone are switched off so that it
    // can run on a machine without them. If no desktop comes back, the fatal failure makes gtest
    // skip the test body, so the tests use the pointer without checking it.
    void Open(eng::platform::DesktopOptions o = {}) {
        o.requireDisplay = false;
        o.sound = false;
        o.microphone = false;
        std::string error;
        desktop = Desktop::Open(s.engine, o, &error);
        ASSERT_NE(desktop, nullptr) << error;
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the window's own opening events
    }
    void SetUp() override { Open(); }
    void TearDown() override { desktop.reset(); }

    SDL_Window* Sdl() const { return SDL_GetWindowFromID(desktop->windowId()); }
    // Coordinates are SDL's window pixels, counted down from the top left corner. The zeroed event
    // leaves the mouse id at 0, so it does not pass for a mouse made up from a touch.
    static void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the position has to go into the member that belongs to the
        // event type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    // Only the scancode is filled in and the key symbol stays zero, so these tests rely on keys
    // being recognised by scancode.
    static void Key(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    static void WindowEvent(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        SDL_PushEvent(&e);
    }
    // Events, then one frame.
    void Frame() {
        // Events are pumped before the step so that the game sees them in this very frame. The
        // pump must report that the window stays open, which is why the closing test calls it
        // directly.
        EXPECT_TRUE(desktop->PumpEvents());
        s.engine.Step(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(Window, MouseDrivesThePointerInTheGamesScreenSpace) {
    EXPECT_EQ(desktop->drawableWidth(), 540);
    EXPECT_EQ(desktop->drawableHeight(), 960);
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 900);  // near the bottom-left: y is flipped
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 100.0f);
    // The game counts y up from the bottom: 960 - 900 = 60 here, and 960 - 800 = 160 after the
    // move.
    EXPECT_FLOAT_EQ(input.mousePosition().y, 60.0f);
    Mouse(SDL_MOUSEMOTION, 200, 800);
    Frame();
    // No new press was pushed, so the button must be remembered as held from the frame before.
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.mousePosition().y, 160.0f);
    Mouse(SDL_MOUSEBUTTONUP, 200, 800);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(Window, TheFirstFingerIsThePointerAndTouchMiceAreIgnored) {
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;  // 0..1 across the window
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    };
    finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    SDL_Event echo{};  // the mouse press SDL makes up from the touch
    echo.type = SDL_MOUSEBUTTONDOWN;
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    // Far from the finger on purpose: if the echo were taken, the pointer would land near the top
    // left corner and the position checks below would fail.
    echo.button.x = 10;
    echo.button.y = 10;
    SDL_PushEvent(&echo);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // 0.5 of 540 is 270 across; 0.25 of 960 is 240 down from the top, which is 720 up from the
    // bottom.
    EXPECT_FLOAT_EQ(input.mousePosition().x, 270.0f);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 720.0f);
    finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger changes nothing
    finger(SDL_FINGERUP, 8, 0.1f, 0.1f);
    Frame();
    EXPECT_TRUE(input.GetMouseButton(0));
    EXPECT_FLOAT_EQ(input.mousePosition().x, 270.0f);
    // Only lifting finger 7, the one that went down first, releases the button; lifting finger 8
    // above left it held.
    finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(Window, AWiderWindowIsLetterboxedAndPressesOnTheBarsAreIgnored) {
    SDL_SetWindowSize(Sdl(), 1080, 960);
    // The drawable size is checked after a present, and the presses below depend on the new size
    // being in use.
    desktop->Present();
    ASSERT_EQ(desktop->drawableWidth(), 1080);
    // The 540 pixel wide picture keeps its size because the height still fits, so 1080 - 540
    // leaves a bar of 270 on each side, and x = 100 lies on the left one.
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 480);  // on the left bar
    Frame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    // The release of a press that was ignored must be ignored too, or the game would see a button
    // go up that never went down.
    Mouse(SDL_MOUSEBUTTONUP, 100, 480);
    Frame();
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    Mouse(SDL_MOUSEBUTTONDOWN, 540, 240);  // the picture runs from x = 270 to 810
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // Positions count from the picture's own edge: 540 - 270 = 270 across and 960 - 240 = 720 up.
    EXPECT_FLOAT_EQ(input.mousePosition().x, 270.0f);
    EXPECT_FLOAT_EQ(input.mousePosition().y, 720.0f);
}

TEST_F(Window, EscapeAndTheBackKeyAreTheBackKey) {
    for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_AC_BACK}) {
        Key(code, true);
        Frame();
        EXPECT_TRUE(input.GetBackKeyDown()) << SDL_GetScancodeName(code);
        Key(code, false);
        Frame();
        EXPECT_TRUE(input.GetBackKeyUp()) << SDL_GetScancodeName(code);
    }
    // An ordinary key, by contrast, reaches the game under its own key code.
    Key(SDL_SCANCODE_SPACE, true);
    Frame();
    EXPECT_TRUE(input.anyKeyDown());
    EXPECT_TRUE(input.GetKeyDown(eng::KeyCode::Space));
}

TEST_F(Window, LosingFocusOrMinimisingTellsTheGame) {
    EXPECT_TRUE(s.engine.hasFocus());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    EXPECT_FALSE(s.engine.hasFocus());
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    Frame();
    EXPECT_TRUE(s.engine.hasFocus());
    // Minimising alone must take the focus away; no separate focus event is pushed with it.
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frame();
    EXPECT_FALSE(s.engine.hasFocus());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    Frame();
    EXPECT_TRUE(s.engine.hasFocus());
}

TEST_F(Window, F11TogglesFullScreen) {
    EXPECT_FALSE(desktop->fullscreen());
    Key(SDL_SCANCODE_F11, true);
    Frame();
    EXPECT_TRUE(desktop->fullscreen());
    EXPECT_FALSE(input.GetKeyDown(eng::KeyCode::F11));  // the window's key, not the game's
    // The release and the second press go through a single pump, and that second press must still
    // toggle back.
    Key(SDL_SCANCODE_F11, false);
    Key(SDL_SCANCODE_F11, true);
    Frame();
    EXPECT_FALSE(desktop->fullscreen());
}

TEST_F(Window, ClosingTheWindowEndsThePump) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    // Called without Frame, which expects the pump to go on.
    EXPECT_FALSE(desktop->PumpEvents());
    EXPECT_TRUE(desktop->closeRequested());
}

TEST_F(Window, ALandscapeSceneTurnsTheWindow) {
    // The orientation is static state outside the engine, so it is put back at the end; otherwise
    // later tests in the same process would start in landscape.
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    s.Step();
    desktop->Present();
    int w = 0, h = 0;
    SDL_GetWindowSize(Sdl(), &w, &h);
    EXPECT_EQ(w, 960);
    EXPECT_EQ(h, 540);
    eng::Screen::Reset();
}

TEST_F(Window, TheVideoOverlayTakesThePointerBeforeTheGame) {
    eng::SimulatedHostTable table;
    // The simulated host shows its video for the method named here, so it has to match the name
    // called through the bridge below.
    table.video.method = "ShowVideo";
    auto& bridge =
        s.engine.AddSubsystem<eng::HostBridge>(std::make_unique<eng::SimulatedHost>(table));
    auto& host = *bridge.hostAs<eng::SimulatedHost>();
    bridge.Call("ShowVideo");
    ASSERT_TRUE(host.videoVisible());
    const auto close = eng::platform::HostOverlay::LayoutFor({540, 960}).closeButton.center();
    // The layout counts y up from the bottom while SDL counts down from the top, so y is turned
    // over before the click is pushed.
    const int x = static_cast<int>(close.x), y = static_cast<int>(960 - close.y);
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, x, y);
    Frame();
    EXPECT_FALSE(host.videoVisible());
    // This release ends a press that the overlay took, so the game must not hear of it even though
    // the overlay is gone by now.
    EXPECT_FALSE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(Window, PresentShowsFramesAndMeasuresTheirTime) {
    // Three presents leave two gaps between them, so there is a frame time to measure.
    for (int i = 0; i < 3; ++i) {
        Frame();
        desktop->Present();
    }
    EXPECT_GT(desktop->FrameSeconds(), 0.0);
    EXPECT_LE(desktop->FrameSeconds(), 0.1);
}

namespace {

// The window surface's pixel at a window pixel, as 0xRRGGBB.
Uint32 SurfacePixel(SDL_Window* window, int x, int y) {
    // The surface is asked for anew on every call, because resizing a window makes SDL's earlier
    // surface invalid. Rows are found by pitch, which may be larger than width times pixel size.
    // Four bytes are copied, so this suits formats of 32 bits a pixel, and SDL_GetRGB sorts out
    // the channel order.
    SDL_Surface* s = SDL_GetWindowSurface(window);
    Uint32 value = 0;
    std::memcpy(&value,
                static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                sizeof value);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return (Uint32{r} << 16) | (Uint32{g} << 8) | b;
}

// Rounds to the nearest byte, so 0.5 gives 127.5 and then 128. Channels must lie within 0 to 1, or
// one would spill into its neighbour's bits.
Uint32 Rgb(const eng::Color& c) {
    const auto byte = [](float v) { return static_cast<Uint32>(std::lround(v * 255.0f)); };
    return (byte(c.r) << 16) | (byte(c.g) << 8) | byte(c.b);
}

}  // namespace

// With no GPU behind it the window shows its frames through its own surface: the picture lands
// there letterboxed, what moves is shown again where it moved, and a resized window gets it all.
TEST_F(Window, WithoutAGpuFramesGoStraightIntoTheWindowsSurface) {
    // Without this path the pixels read below would not be the ones the window shows, so the test
    // stops here.
    ASSERT_TRUE(desktop->presentsToWindowSurface());
    Frame();
    desktop->Present();
    EXPECT_EQ(SurfacePixel(Sdl(), 270, 480), Rgb(platformtest::kSquare));
    EXPECT_EQ(SurfacePixel(Sdl(), 20, 300), Rgb(platformtest::kBackground));
    s.square->transform().SetPosition({-3.0f, 0.0f, 0.0f});  // 162 pixels to the left
    Frame();
    desktop->Present();
    // The place the square left must be covered with background again, not just the new place
    // drawn: 270 - 162 = 108 is its new centre.
    EXPECT_EQ(SurfacePixel(Sdl(), 270, 480), Rgb(platformtest::kBackground));
    EXPECT_EQ(SurfacePixel(Sdl(), 108, 480), Rgb(platformtest::kSquare));
    SDL_SetWindowSize(Sdl(), 1080, 960);
    Frame();
    desktop->Present();
    ASSERT_EQ(desktop->drawableWidth(), 1080);
    EXPECT_EQ(SurfacePixel(Sdl(), 100, 480), 0u);  // the bar
    // The bar moves the whole picture right by 270, so the square's centre is now at x = 378.
    EXPECT_EQ(SurfacePixel(Sdl(), 270 + 108, 480), Rgb(platformtest::kSquare));
}
