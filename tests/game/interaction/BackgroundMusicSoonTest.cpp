#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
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

}  // namespace
