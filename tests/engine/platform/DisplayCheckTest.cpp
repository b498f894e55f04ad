/*
 * Checks how the engine decides whether a window could be seen, and what it tells the player if
 * not. A probe records what happened when SDL's video was started; NoDisplayMessage turns it into
 * a one-line message, or into nothing when a window can be opened. The first tests feed in made-up
 * probes, others run real ones on SDL's dummy and offscreen drivers. The environment, SDL's hints
 * and its video state are shared by the whole process, so each test sets up what it needs and has
 * to leave video stopped, because a later test checks that it was never started.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "PlatformTestParts.h"
#include "engine/platform/DisplayCheck.h"

using eng::platform::DisplayProbe;
using eng::platform::NoDisplayMessage;

// The braces in the tables fill a probe in this order: whether video started, SDL's error, the
// driver, whether a display variable is set, and whether the driver was asked for.
struct ProbeCase {
    const char* what;
    DisplayProbe probe;
    bool windowable;
};

namespace {
// Set by name because the five values used in the tables do not reach this flag.
DisplayProbe Skipped() {
    DisplayProbe p;
    p.skipped = true;
    return p;
}
}  // namespace

TEST(DisplayCheck, ADisplayIsOneThatCanBeSeen) {
    // The driver's name does not settle it. Offscreen fails even with DISPLAY set, because nobody
    // asked for it, while dummy passes when it was asked for and a display exists.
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
        // Having no message is the sign that a window can be opened.
        EXPECT_EQ(!message.has_value(), c.windowable) << c.what;
        if (message) {
            // Every refusal must name the option that works without a display, and must fit on one
            // line.
            EXPECT_NE(message->find("--headless"), std::string::npos) << c.what;
            EXPECT_EQ(message->find('\n'), std::string::npos) << "one line: " << c.what;
        }
    }
}

TEST(DisplayCheck, NoDisplayVariablesAndTheDummyDriverMeanNoWindow) {
    platformtest::ScopedEnv display("DISPLAY", nullptr);
    platformtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // Asking for a driver makes the probe start SDL even without a display variable; the test
    // further down leaves this out and SDL is not started.
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    const DisplayProbe probe = eng::platform::ProbeDisplay();
    EXPECT_TRUE(probe.videoStarted);
    EXPECT_EQ(probe.driver, "dummy");
    EXPECT_TRUE(probe.driverRequested);
    EXPECT_FALSE(probe.displayVariable);
    std::string message;
    // The started dummy video is still no window anyone could see, so no hold is given out and the
    // message names the missing variables.
    EXPECT_EQ(eng::platform::VisibleVideo::Start(&message), nullptr);
    EXPECT_NE(message.find("neither DISPLAY nor WAYLAND_DISPLAY"), std::string::npos) << message;
}

TEST(DisplayCheck, AWindowThatGetsTheInvisibleFallbackAfterTheProbeIsNoWindow) {
    // The probe found a display; then SDL came up on "offscreen" all the same (a busy machine).
    platformtest::ScopedEnv display("DISPLAY", ":0");
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    // The driver is chosen by a hint and not by the variable, so that it does not count as asked
    // for. The variable has to be absent, since SDL lets it win over a hint of normal priority.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    const DisplayProbe started = eng::platform::ProbeStartedVideo();
    EXPECT_TRUE(started.videoStarted);
    EXPECT_EQ(started.driver, "offscreen");
    EXPECT_FALSE(started.driverRequested);
    const auto message = NoDisplayMessage(started);
    // Undone before the fatal check below, which would otherwise return early and leave video
    // running and the hint set for later tests.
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
    // Also relies on earlier tests having let go of video, since SDL counts starts for the whole
    // process.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    std::string message;
    EXPECT_EQ(eng::platform::VisibleVideo::Start(&message), nullptr);
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
}

namespace {
DisplayProbe Seen() {
    return {true, "", "x11", true, false};
}
// SDL came up on a driver nobody can see. With a display variable set this may pass, so it is
// worth another try; without one it is final.
DisplayProbe Fallback(bool displaySet) {
    return {true, "", "offscreen", displaySet, false};
}
// Video did not start at all although a display variable is set, which also counts as worth
// retrying.
DisplayProbe Refused() {
    return {false, "x11 not available", "", true, false};
}
}  // namespace

TEST(DisplayCheck, ABusyDisplayGetsMoreTriesAMomentApartAndNothingElseDoes) {
    struct TriesCase {
        const char* what;
        std::vector<DisplayProbe> answers;  // what each try finds; the last one repeats
        int tries;                          // expected tries
        bool windowable;
    };
    // Another try is made only while a display variable is set and nothing visible was found; the
    // case that never succeeds uses up all 5 tries.
    const TriesCase cases[] = {
        {"seen at once", {Seen()}, 1, true},
        {"fallback twice, then seen", {Fallback(true), Fallback(true), Seen()}, 3, true},
        {"refused, then seen", {Refused(), Seen()}, 2, true},
        {"never seen although DISPLAY is set", {Fallback(true)}, 5, false},
        {"no display variable: nothing to wait for", {Fallback(false)}, 1, false},
        {"nothing to try", {Skipped()}, 1, false},
    };
    for (const TriesCase& c : cases) {
        int tries = 0;
        std::vector<int> pauses;
        // The index stops at the last answer, so a case with one answer gives it on every try. The
        // pause function only notes its number, so the test never really waits.
        const DisplayProbe found = eng::platform::TryUntilVisible(
            [&] { return c.answers[std::min<size_t>(tries++, c.answers.size() - 1)]; },
            [&](int tryNumber) { pauses.push_back(tryNumber); }, 5);
        EXPECT_EQ(tries, c.tries) << c.what;
        EXPECT_EQ(!NoDisplayMessage(found).has_value(), c.windowable) << c.what;
        // A pause before every try but the first, numbered from the second try.
        ASSERT_EQ(pauses.size(), static_cast<size_t>(c.tries - 1)) << c.what;
        // Three tries, for instance, leave the pauses 1 and 2.
        for (size_t i = 0; i < pauses.size(); ++i)
            EXPECT_EQ(pauses[i], int(i) + 1) << c.what;
    }
}

// Video started by the display check stays started for the window, which takes a start of its
// own; video stops only when both have let go. No display means no hold and video left stopped.
TEST(DisplayCheck, VideoHeldFromTheCheckToTheWindowStopsWithTheLastHolder) {
    {
        platformtest::ScopedEnv display("DISPLAY", ":0");
        // Dummy counts as visible here because DISPLAY is set as well; the second half of the test
        // removes DISPLAY and the same driver is refused.
        platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
        std::string message;
        auto check = eng::platform::VisibleVideo::Start(&message);
        ASSERT_TRUE(check) << message;
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u);
        auto window = eng::platform::VisibleVideo::Start(&message);  // as Desktop::Open does
        ASSERT_TRUE(window) << message;
        // SDL counts the starts of its video, so letting go of the first hold must leave the
        // second one working.
        check.reset();
        EXPECT_NE(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "stopped under the window";
        window.reset();
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    }
    platformtest::ScopedEnv display("DISPLAY", nullptr);
    platformtest::ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    platformtest::ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    std::string message;
    EXPECT_FALSE(eng::platform::VisibleVideo::Start(&message));
    EXPECT_NE(message.find("--headless"), std::string::npos) << message;
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// X's input method reads no compose table for a game that takes no typed text, unless the
// player chose one.
TEST(DisplayCheck, NoComposeTableIsReadUnlessThePlayerChoseOne) {
    {
        platformtest::ScopedEnv compose("XCOMPOSEFILE", nullptr);
        eng::platform::SkipComposeTable();
        ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
        EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/dev/null");
    }
    // A value that is already set must come through unchanged; only a missing one is replaced with
    // the empty device above.
    platformtest::ScopedEnv compose("XCOMPOSEFILE", "/home/player/.XCompose");
    eng::platform::SkipComposeTable();
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/home/player/.XCompose");
}
