// The window on a real (virtual) X display: with MIT-SHM its pixels are shared with the server by
// the window itself, without SDL's wait after each frame; without the extension SDL's surface
// carries them. Either way what the display shows is, pixel for pixel, the frame drawn whole.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "PlatformTestParts.h"
#include "engine/input/Input.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/EventPumpWatch.h"
#include "engine/platform/FrameRenderer.h"
#include "engine/platform/ShmPresenter.h"

extern char** environ;

using eng::platform::Desktop;

namespace {

// An Xvfb of its own on a display number it picks itself, stopped with the object.
class VirtualDisplay {
  public:
    explicit VirtualDisplay(std::vector<std::string> extra) {
        int fds[2];
        if (pipe(fds) != 0) return;
        const std::string writeEnd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb",      "-displayfd",   writeEnd,
                                         "-nolisten", "tcp",          "-screen",
                                         "0",         "2400x1200x24", "-noreset"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (spawned != 0) {
            pid_ = 0;
            close(fds[0]);
            return;
        }
        char digits[16] = {};
        std::size_t got = 0;
        while (got + 1 < sizeof digits) {
            const ssize_t n = read(fds[0], digits + got, 1);
            if (n <= 0 || digits[got] == '\n') break;
            ++got;
        }
        close(fds[0]);
        digits[got] = '\0';
        if (got > 0) name_ = std::string(":") + digits;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", or empty when Xvfb could not start.
    const std::string& name() const { return name_; }

  private:
    pid_t pid_ = 0;
    std::string name_;
};

// What the display shows in a window, as 0x00RRGGBB words, read through a connection of its own.
std::vector<std::uint32_t> WindowPixels(const std::string& display, std::uint32_t window, int w,
                                        int h) {
    std::vector<std::uint32_t> pixels;
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    if (!xcb_connection_has_error(c)) {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            c,
            xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, static_cast<std::uint16_t>(w),
                          static_cast<std::uint16_t>(h), ~0u),
            nullptr);
        if (reply && xcb_get_image_data_length(reply) == w * h * 4) {
            pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            std::memcpy(pixels.data(), xcb_get_image_data(reply), pixels.size() * 4);
            for (std::uint32_t& p : pixels)
                p &= 0xffffffu;
        }
        std::free(reply);
    }
    xcb_disconnect(c);
    return pixels;
}

// Pixels where the display's picture differs from the same frame drawn whole (-1: unreadable).
int DifferencesFromWholeFrame(eng::Engine& engine, const std::vector<std::uint32_t>& shown, int w,
                              int h) {
    if (shown.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) return -1;
    eng::platform::FrameRenderer whole;
    whole.Render(engine, w, h);
    int n = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(whole.data() + y * whole.stride());
        for (int x = 0; x < w; ++x)
            n += (row[x] & 0xffffffu) != shown[static_cast<std::size_t>(y * w + x)];
    }
    return n;
}

std::uint32_t XWindowOf(SDL_Window* window);

struct XWindow : ::testing::Test {
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<platformtest::ScopedEnv> displayVar;
    platformtest::ScopedEnv video{"SDL_VIDEODRIVER", nullptr};
    platformtest::DrawScene s;
    eng::Input& input = s.engine.AddSubsystem<eng::Input>();
    std::unique_ptr<Desktop> desktop;
    std::uint32_t xwindow = 0;

    void Start(std::vector<std::string> xvfbOptions) {
        display = std::make_unique<VirtualDisplay>(std::move(xvfbOptions));
        ASSERT_FALSE(display->name().empty()) << "Xvfb did not start";
        displayVar = std::make_unique<platformtest::ScopedEnv>("DISPLAY", display->name().c_str());
        eng::platform::DesktopOptions o;
        o.sound = false;
        o.microphone = false;
        std::string error;
        desktop = Desktop::Open(s.engine, o, &error);
        ASSERT_NE(desktop, nullptr) << error;
        ASSERT_TRUE(desktop->presentsToWindowSurface());
        xwindow = XWindowOf(SDL_GetWindowFromID(desktop->windowId()));
        ASSERT_NE(xwindow, 0u);
    }
    void TearDown() override { desktop.reset(); }

    void Frame() {
        ASSERT_TRUE(desktop->PumpEvents());
        s.engine.Step(1.0 / 60.0);
        desktop->Present();
    }
    // Frames until the window has the size, or two seconds.
    bool FramesUntilSize(int w, int h) {
        for (int i = 0; i < 120; ++i) {
            Frame();
            if (desktop->drawableWidth() == w && desktop->drawableHeight() == h) return true;
        }
        return false;
    }
    // One more frame with nothing new, so that the last frame's pixels have reached the display,
    // then the display's picture against the frame drawn whole.
    int Differences() {
        desktop->Present();
        const int w = desktop->drawableWidth(), h = desktop->drawableHeight();
        return DifferencesFromWholeFrame(s.engine, WindowPixels(display->name(), xwindow, w, h), w,
                                         h);
    }
    // The picture after the square moved, the button was recoloured and the title changed, the
    // window was made wider (letterboxed) and then given its first size again.
    void PlayAndCompare() {
        Frame();
        Frame();
        EXPECT_EQ(Differences(), 0);
        s.square->transform().SetPosition({-3.0f, 1.0f, 0.0f});
        Frame();
        EXPECT_EQ(Differences(), 0);
        s.buttonImage->color = eng::Color::FromHex(0x20c040);
        s.title->text = "Hello again";
        Frame();
        EXPECT_EQ(Differences(), 0);
        SDL_Window* w = SDL_GetWindowFromID(desktop->windowId());
        SDL_SetWindowSize(w, 1080, 960);
        ASSERT_TRUE(FramesUntilSize(1080, 960));
        EXPECT_EQ(Differences(), 0);
        s.square->transform().SetPosition({2.0f, -1.0f, 0.0f});
        Frame();
        EXPECT_EQ(Differences(), 0);
        SDL_SetWindowSize(w, 540, 960);
        ASSERT_TRUE(FramesUntilSize(540, 960));
        EXPECT_EQ(Differences(), 0);
    }
};

}  // namespace

#include <SDL_syswm.h>  // after the test's own names: it brings Xlib's (None, Window...)

namespace {
std::uint32_t XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<std::uint32_t>(info.info.x11.window);
}
}  // namespace

namespace {
// A press or release of the left button at a window point, as the display delivers it, and
// returned once the display has passed it on (a round trip after it).
void SendButton(const std::string& display, std::uint32_t window, bool down, int x, int y) {
    xcb_connection_t* c = xcb_connect(display.c_str(), nullptr);
    xcb_button_press_event_t e{};
    e.response_type = down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
    e.detail = 1;
    e.root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    e.event = window;
    e.event_x = static_cast<std::int16_t>(x);
    e.event_y = static_cast<std::int16_t>(y);
    e.state = down ? 0 : XCB_BUTTON_MASK_1;
    e.same_screen = 1;
    xcb_send_event(c, 0, window, down ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
                   reinterpret_cast<const char*>(&e));
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_disconnect(c);
}
}  // namespace

// The event pump is skipped in frames where SDL's connection has nothing to read (the pause
// between frames watches it). A click that came is handled in the next frame that starts after a
// pause saw it: here it comes just after a pause, so that is the frame after next at the latest,
// whatever frame of the pump's own rhythm (every sixth frame) it is.
TEST_F(XWindow, EachPressAndReleaseReachesTheGameWithinTwoFrames) {
    Start({});
    for (int i = 0; i < 10; ++i)
        Frame();
    // Frames until the game sees it (0: not in six).
    const auto framesUntil = [&](auto seen) {
        for (int n = 1; n <= eng::platform::EventPumpWatch::kMostFramesWithoutPump; ++n) {
            Frame();
            if (seen()) return n;
        }
        return 0;
    };
    for (int i = 0; i < 2 * eng::platform::EventPumpWatch::kMostFramesWithoutPump; ++i) {
        SendButton(display->name(), xwindow, true, 270, 480);
        const int down = framesUntil([&] { return input.GetMouseButtonDown(0); });
        EXPECT_TRUE(down == 1 || down == 2) << "press " << i << " seen after " << down;
        SendButton(display->name(), xwindow, false, 270, 480);
        const int up = framesUntil([&] { return input.GetMouseButtonUp(0); });
        EXPECT_TRUE(up == 1 || up == 2) << "release " << i << " seen after " << up;
        EXPECT_FALSE(input.GetMouseButton(0));
    }
}

TEST_F(XWindow, WithSharedMemoryTheDisplayShowsEachFrameAsDrawnWhole) {
    Start({});
    ASSERT_TRUE(desktop->sharesPixelsWithDisplay());
    PlayAndCompare();
}

TEST_F(XWindow, WithoutSharedMemorySdlsSurfaceShowsEachFrameAsDrawnWhole) {
    Start({"-extension", "MIT-SHM"});
    EXPECT_FALSE(desktop->sharesPixelsWithDisplay());
    PlayAndCompare();
}

// The presenter refuses what it cannot show, with the reason, rather than failing later.
TEST_F(XWindow, TheSharedPixelsAreRefusedForAWindowThatIsNotThere) {
    Start({});
    std::string why;
    EXPECT_EQ(eng::platform::ShmPresenter::Open(display->name().c_str(), 0x7ffffff0u, &why),
              nullptr);
    EXPECT_EQ(why, "the window is not on the display");
    EXPECT_EQ(eng::platform::ShmPresenter::Open(":4999", xwindow, &why), nullptr);
    EXPECT_EQ(why, "cannot connect to the display");
    auto shm = eng::platform::ShmPresenter::Open(display->name().c_str(), xwindow, &why);
    ASSERT_NE(shm, nullptr) << why;
    const auto pixels = shm->Acquire(40, 30);
    EXPECT_TRUE(pixels.fresh);
    EXPECT_EQ(pixels.stride, 160);
    EXPECT_FALSE(shm->Acquire(40, 30).fresh);
    EXPECT_TRUE(shm->Acquire(41, 30).fresh);
}
