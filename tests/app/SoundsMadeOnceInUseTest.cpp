// The game's services make no sound ahead while the pet is left alone, and start making them all
// once the player first touches the game (here a script's tap, which reaches the game as a
// player's does).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "app/Services.h"
#include "engine/audio/AudioClip.h"
#include "engine/testing/Harness.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace {

using audiotest::WaitUntilMade;

TEST(SoundsMadeOnceInUse, NothingIsMadeAheadUntilThePlayerFirstTouchesTheGame) {
    eng::StopMakingDeferredClips();  // as at a game's start, whatever tests ran before
    eng::testing::Harness h;
    Options options;
    options.host = "none";
    AddServices(h.engine(), options,
                std::get<std::vector<ScriptAction>>(ParseScript("at 2.0 tap 270 480\n", "t")));
    const eng::ClipPtr sound = eng::CreateDeferredClip(
        "a sound of the game", 1, 44100, [] { return std::vector<float>(441, 0.25f); },
        eng::SampleFormat::Int16);

    // A second and a half of game, and more than the worker's moment on the machine's clock.
    h.Seconds(0.75);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    h.Seconds(0.75);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(sound->made()) << "made ahead while the game was left alone";

    h.Seconds(1.0);  // the tap at 2 s
    EXPECT_TRUE(WaitUntilMade(sound));
    eng::StopMakingDeferredClips();
}

}  // namespace
