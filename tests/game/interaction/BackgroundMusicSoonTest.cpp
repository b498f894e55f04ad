#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/testing/Harness.h"
#include "game/interaction/changeRandomBGSOUND.h"

namespace {

// The tune made on the worker while a scene is built is the one the music then starts with, and
// making it ahead uses up no draw.
TEST(BackgroundMusic, TheTuneMadeAheadIsTheOneTheFirstStartPlays) {
    for (std::uint64_t seed : {7u, 8u, 9u, 123u}) {
        eng::testing::Harness h;  // (a new harness resets the class's draws)
        changeRandomBGSOUND::seed = seed;
        std::vector<eng::ClipPtr> tunes;
        for (int i = 0; i < 3; ++i)
            tunes.push_back(eng::CreateDeferredClip("tune" + std::to_string(i), 1, 44100,
                                                    [] { return std::vector<float>(4410, 0.1f); }));
        changeRandomBGSOUND::MakeNextTuneSoon(tunes);
        eng::ClipPtr made;
        for (int tries = 0; tries < 500 && !made; ++tries) {
            for (const eng::ClipPtr& t : tunes)
                if (t->made()) made = t;
            if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_NE(made, nullptr) << seed;
        EXPECT_EQ(changeRandomBGSOUND::seed, seed);

        eng::GameObject& bg = h.scene().CreateObject("BGMusic");
        bg.AddComponent<eng::AudioSource>();
        auto& picker = bg.AddComponent<changeRandomBGSOUND>();
        picker.onlyWithoutMicrophone = false;
        picker.bgMusics = tunes;
        h.Frames(1);
        EXPECT_EQ(bg.GetComponent<eng::AudioSource>()->clip(), made) << seed;
        int madeCount = 0;
        for (const eng::ClipPtr& t : tunes)
            madeCount += t->made() ? 1 : 0;
        EXPECT_EQ(madeCount, 1) << seed;  // the others wait for the worker's turn
    }
    eng::StopMakingDeferredClips();
}

// A run whose speaker throws the sound away (headless) makes no tune ahead: it plays without its
// samples. Recording what is played (--audio-out) needs them at once, so it is made ahead again.
TEST(BackgroundMusic, NoTuneIsMadeAheadWhereNothingHearsIt) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    engine.AddSubsystem<eng::NullAudioOutput>(mixer, 0);
    std::vector<eng::ClipPtr> tunes;
    for (int i = 0; i < 3; ++i)
        tunes.push_back(eng::CreateDeferredClip(
            "quiet tune" + std::to_string(i), 1, 44100,
            [] { return std::vector<float>(4410, 0.1f); }, eng::SampleFormat::Int16, 4410));
    EXPECT_FALSE(mixer.heardAsPlayed());
    changeRandomBGSOUND::MakeNextTuneSoon(tunes);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    for (const eng::ClipPtr& t : tunes)
        EXPECT_FALSE(t->made());

    mixer.AddOutputListener([](const float*, int) {});
    EXPECT_TRUE(mixer.heardAsPlayed());
    changeRandomBGSOUND::MakeNextTuneSoon(tunes);
    int made = 0;
    for (int tries = 0; tries < 500 && made == 0; ++tries) {
        for (const eng::ClipPtr& t : tunes)
            made += t->made() ? 1 : 0;
        if (made == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(made, 1);
    eng::StopMakingDeferredClips();
}

}  // namespace
