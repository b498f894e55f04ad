#include <SDL.h>
#include <gtest/gtest.h>

#include "PlatformTestParts.h"
#include "engine/platform/DisplayCheck.h"

using eng::platform::DisplayProbe;
using eng::platform::NoDisplayMessage;

struct ProbeCase {
    const char* what;
    DisplayProbe probe;
    bool windowable;
};

namespace {
DisplayProbe Skipped() {
    DisplayProbe p;
    p.skipped = true;
    return p;
}
}  // namespace

TEST(DisplayCheck, ADisplayIsOneThatCanBeSeen) {
    const ProbeCase cases[] = {
        {"x11 with DISPLAY", {true, "", "x11", true, false}, true},
        {"wayland", {true, "", "wayland", true, false}, true},
        {"SDL could not start video",
         {false, "no available video device", "", false, false},
         false},
        {"offscreen fallback, no display variables", {true, "", "offscreen", false, false}, false},
        {"offscreen fallback although DISPLAY is set", {true, "", "offscreen", true, false}, false},
        {"dummy asked for, no display", {true, "", "dummy", false, true}, false},
        {"dummy asked for on a machine with a display", {true, "", "dummy", true, true}, true},
        {"nothing to try", Skipped(), false},
    };
    for (const ProbeCase& c : cases) {
        const auto message = NoDisplayMessage(c.probe);
        EXPECT_EQ(!message.has_value(), c.windowable) << c.what;
        if (message) {
            EXPECT_NE(message->find("--headless"), std::string::npos) << c.what;
            EXPECT_EQ(message->find('\n'), std::string::npos) << "one line: " << c.what;
        }
    }
}

TEST(DisplayCheck, NoDisplayVariablesAndTheDummyDriverMeanNoWindow) {
    platformtest::ScopedEnv display("DISPLAY", nullptr);
    platformtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    const DisplayProbe probe = eng::platform::ProbeDisplay();
    EXPECT_TRUE(probe.videoStarted);
    EXPECT_EQ(probe.driver, "dummy");
    EXPECT_TRUE(probe.driverRequested);
    EXPECT_FALSE(probe.displayVariable);
    std::string message;
    EXPECT_FALSE(eng::platform::DisplayAvailable(&message));
    EXPECT_NE(message.find("neither DISPLAY nor WAYLAND_DISPLAY"), std::string::npos) << message;
}

TEST(DisplayCheck, AWindowThatGetsTheInvisibleFallbackAfterTheProbeIsNoWindow) {
    // The probe found a display; then SDL came up on "offscreen" all the same (a busy machine).
    platformtest::ScopedEnv display("DISPLAY", ":0");
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const DisplayProbe started = eng::platform::ProbeStartedVideo();
    EXPECT_TRUE(started.videoStarted);
    EXPECT_EQ(started.driver, "offscreen");
    EXPECT_FALSE(started.driverRequested);
    const auto message = NoDisplayMessage(started);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ASSERT_TRUE(message.has_value());
    EXPECT_NE(message->find("offscreen"), std::string::npos) << *message;
}

TEST(DisplayCheck, WithoutDisplayVariablesSdlIsNotEvenStarted) {
    platformtest::ScopedEnv display("DISPLAY", nullptr);
    platformtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    const DisplayProbe probe = eng::platform::ProbeDisplay();
    EXPECT_TRUE(probe.skipped);
    EXPECT_FALSE(probe.videoStarted);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    std::string message;
    EXPECT_FALSE(eng::platform::DisplayAvailable(&message));
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
}
