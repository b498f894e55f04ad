#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"

using audiotest::WaitUntilMade;

namespace {

// A clip a scene will play at once is made on the worker while the scene is built; the others
// wait until the worker is told to make them all.
TEST(ClipWorker, MakesAClipWantedSoonAheadOfTheRest) {
    std::atomic<int> made{0};
    auto maker = [&made] {
        ++made;
        return std::vector<float>(2000, 0.5f);
    };
    const eng::ClipPtr later = eng::CreateDeferredClip("later", 1, 8000, maker);
    const eng::ClipPtr soon = eng::CreateDeferredClip("soon", 1, 8000, maker);
    eng::MakeClipSoon(soon);
    ASSERT_TRUE(WaitUntilMade(soon));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(later->made());
    EXPECT_EQ(made.load(), 1);

    eng::MakeClipSoon(soon);     // already made: left alone
    eng::MakeClipSoon(nullptr);  // nothing to make
    eng::MakeDeferredClipsInBackground();
    EXPECT_TRUE(WaitUntilMade(later));
    eng::StopMakingDeferredClips();
    EXPECT_EQ(made.load(), 2);
    EXPECT_EQ(soon->samples(), 2000);
}

// Played while the worker is still making it, a clip waits for it and is made once, whole.
TEST(ClipWorker, AClipPlayedWhileTheWorkerMakesItWaitsForIt) {
    std::atomic<int> made{0};
    const eng::ClipPtr slow = eng::CreateDeferredClip("slow", 1, 8000, [&made] {
        ++made;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return std::vector<float>(1234, 0.25f);
    });
    eng::MakeClipSoon(slow);
    EXPECT_EQ(slow->samples(), 1234);
    EXPECT_EQ(slow->data()[1233], 0.25f);
    eng::StopMakingDeferredClips();
    EXPECT_EQ(made.load(), 1);
}

}  // namespace
