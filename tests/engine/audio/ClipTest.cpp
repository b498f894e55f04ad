/*
 * Checks how a clip is shaped, read and written by comparing its whole sample buffer with values
 * worked out by hand. Lengths and offsets count frames, while the buffer holds one value for each
 * channel of each frame, so most expectations turn frames into values. Small clips written with
 * SetData and read back through GetData or data() show where each value lands when a copy runs
 * past the end. The last test builds clips from a maker function and counts its calls, so a clip's
 * samples must be asked for before the count may move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace {

TEST(AudioClip, CreatedSilentWithItsShape) {
    auto clip = eng::CreateClip("beep", 22050, 2, 44100);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "beep");
    EXPECT_EQ(clip->samples(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    // 22050 frames at 44100 frames a second last half a second; with two channels they take 44100
    // values.
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    ASSERT_EQ(clip->data().size(), 44100u);
    for (float v : clip->data())
        ASSERT_EQ(v, 0.0f);
}

TEST(AudioClip, RefusesShapesThatCannotHoldSound) {
    struct Case {
        std::int64_t length;
        int channels, frequency;
    };
    // Each case spoils one part of the shape and leaves the others usable, so a refusal can be put
    // down to that part.
    for (Case c : {Case{0, 1, 44100}, Case{-5, 1, 44100}, Case{100, 0, 44100}, Case{100, 1, 0}}) {
        eng::LogCapture log;
        EXPECT_EQ(eng::CreateClip("bad", c.length, c.channels, c.frequency), nullptr)
            << c.length << " " << c.channels << " " << c.frequency;
        EXPECT_TRUE(log.Contains("cannot create clip 'bad'"));
    }
}

TEST(AudioClip, DataRoundTripsAtAnOffset) {
    auto clip = eng::CreateClip("c", 10, 2, 8000);
    std::vector<float> in = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f, -0.3f};
    // Six values over two channels are three frames, so they fill frames 4 to 6, values 8 to 13.
    ASSERT_TRUE(clip->SetData(in, 4));
    std::vector<float> out(6);
    ASSERT_TRUE(clip->GetData(out, 4));
    EXPECT_EQ(out, in);
    // Frame 4 starts at value 8; frames before it are untouched.
    EXPECT_EQ(clip->data()[8], 0.1f);
    EXPECT_EQ(clip->data()[7], 0.0f);
}

TEST(AudioClip, WritingAndReadingPastTheEndWrapToTheStart) {
    auto clip = eng::CreateClip("loop", 4, 1, 8000);
    // The 1 lands in frame 3, the last; the 2 and 3 go round to frames 0 and 1, and frame 2 stays
    // silent.
    ASSERT_TRUE(clip->SetData(std::vector<float>{1, 2, 3}, 3));
    std::vector<float> all(clip->data().begin(), clip->data().end());
    EXPECT_EQ(all, (std::vector<float>{2, 3, 0, 1}));

    std::vector<float> read(6);
    ASSERT_TRUE(clip->GetData(read, 2));
    EXPECT_EQ(read, (std::vector<float>{0, 1, 2, 3, 0, 1}));

    // A write longer than the clip leaves its last lap, each value where it would have landed.
    ASSERT_TRUE(clip->SetData(std::vector<float>{1, 2, 3, 4, 5, 6}, 1));
    // From frame 1, the values 1, 2, 3 land in frames 1 to 3, then 4, 5, 6 in frames 0 to 2, which
    // leaves 3 alone from the first lap.
    all.assign(clip->data().begin(), clip->data().end());
    EXPECT_EQ(all, (std::vector<float>{4, 5, 6, 3}));
    // An offset beyond the end counts round the clip too.
    ASSERT_TRUE(clip->GetData(read, 9));
    // Offset 9 in a clip of 4 frames is frame 1.
    EXPECT_EQ(read, (std::vector<float>{5, 6, 3, 4, 5, 6}));
}

TEST(AudioClip, NegativeOffsetIsRefused) {
    auto clip = eng::CreateClip("c", 4, 1, 8000);
    // The 7s show up a refused call that still copied: a read would overwrite them, and a write
    // counted back from the end would put one in frame 3.
    std::vector<float> buf(2, 7.0f);
    EXPECT_FALSE(clip->SetData(buf, -1));
    EXPECT_FALSE(clip->GetData(buf, -1));
    EXPECT_EQ(buf[0], 7.0f);
    EXPECT_EQ(clip->data()[3], 0.0f);
}

}  // namespace

TEST(AudioClip, ADeferredClipIsMadeOnceWhenFirstAskedAbout) {
    int made = 0;
    const auto maker = [&made] {
        ++made;
        return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f};  // two frames and a half
    };
    struct Ask {
        const char* what;
        std::function<void(eng::AudioClip&)> ask;
    };
    for (const Ask& a : {Ask{"length", [](eng::AudioClip& c) { (void)c.samples(); }},
                         Ask{"seconds", [](eng::AudioClip& c) { (void)c.length(); }},
                         Ask{"data", [](eng::AudioClip& c) { (void)c.data(); }},
                         Ask{"read", [](eng::AudioClip& c) {
                                 std::vector<float> one(2);
                                 c.GetData(one, 0);
                             }}}) {
        // The maker shares this counter by reference, so it starts again for each way of asking.
        made = 0;
        auto clip = eng::CreateDeferredClip("later", 2, 8000, maker);
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->made());
        EXPECT_EQ(clip->name(), "later");
        EXPECT_EQ(clip->channels(), 2);
        EXPECT_EQ(clip->frequency(), 8000);
        EXPECT_EQ(made, 0) << a.what;  // name and shape need no samples
        a.ask(*clip);
        EXPECT_EQ(made, 1) << a.what;
        EXPECT_TRUE(clip->made());
        // The odd sample is padded to a whole frame of silence.
        EXPECT_EQ(clip->samples(), 3);
        EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
                  (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.0f}));
        EXPECT_EQ(made, 1) << a.what;
    }
    // A maker with nothing to give leaves one silent frame; no maker is refused.
    auto empty = eng::CreateDeferredClip("empty", 1, 8000, [] { return std::vector<float>{}; });
    EXPECT_EQ(empty->samples(), 1);
    EXPECT_EQ(empty->data()[0], 0.0f);
    EXPECT_EQ(eng::CreateDeferredClip("none", 1, 8000, nullptr), nullptr);
    EXPECT_EQ(eng::CreateDeferredClip("bad", 0, 8000, maker), nullptr);
}
