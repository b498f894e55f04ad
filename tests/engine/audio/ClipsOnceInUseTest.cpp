// A mixer told to wait for the player makes no sound ahead while the game is left alone. A sound
// played meanwhile makes its samples as it starts and is heard whole from its first frame; once
// the player does something, the worker makes the rest.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"

using namespace audiotest;

namespace {

std::vector<float> Tune(int frames, float phase) {
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = 0.5f * std::sin(0.021f * static_cast<float>(i) + phase);
    return v;
}

std::vector<float> Output(const eng::AudioSource& s, int channel) {
    std::vector<float> v = LatestOutput(s, channel, kFrameSamples);
    EXPECT_FALSE(v.empty()) << "no output to read";
    return v;
}

TEST(ClipWorker, WaitsForThePlayerAndASoundPlayedFirstIsHeardWhole) {
    std::atomic<int> made{0};
    auto counted = [&made](float phase) {
        return [&made, phase] {
            ++made;
            return Tune(3000, phase);
        };
    };
    eng::StopMakingDeferredClips();  // as at a game's start, whatever tests ran before
    AudioWorld w;
    bool inUse = false;
    w.mixer.MakeClipsOnceInUse([&inUse] { return inUse; });
    const eng::ClipPtr later =
        eng::CreateDeferredClip("later", 1, kRate, counted(0.2f), eng::SampleFormat::Int16);
    const eng::ClipPtr first =
        eng::CreateDeferredClip("first", 1, kRate, counted(0.7f), eng::SampleFormat::Int16);
    const eng::ClipPtr ahead = eng::CreateDeferredClip(
        "ahead", 1, kRate, [] { return Tune(3000, 0.7f); }, eng::SampleFormat::Int16);
    ahead->MakeNow();

    // Well past the moment the worker would start, in game time and on the machine's clock.
    w.Frames(30);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    w.Frames(30);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(made.load(), 0) << "a sound was made ahead while the game was left alone";
    EXPECT_FALSE(later->made());

    // Played on a frame of its own, the unmade sound is heard from that frame as the one made
    // ahead, to the bit, until it ends.
    eng::AudioSource& a = w.Source("first");
    eng::AudioSource& b = w.Source("ahead");
    for (auto [source, clip] : {std::pair{&a, first}, std::pair{&b, ahead}}) {
        source->SetClip(clip);
        source->Play();
    }
    for (int f = 0; f < 6; ++f) {
        w.Frames(1);
        for (int ch = 0; ch < 2; ++ch)
            EXPECT_TRUE(SameBits(Output(a, ch), Output(b, ch))) << "frame " << f << " ch " << ch;
        EXPECT_EQ(a.isPlaying(), b.isPlaying()) << "frame " << f;
    }
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(made.load(), 1);
    EXPECT_FALSE(later->made());

    // The player touches the game: the rest are made on the worker, each once.
    inUse = true;
    w.Frames(1);
    EXPECT_TRUE(WaitUntilMade(later));
    eng::StopMakingDeferredClips();
    EXPECT_EQ(made.load(), 2);
    EXPECT_EQ(later->pcm16().size(), 3000u);
}

}  // namespace
