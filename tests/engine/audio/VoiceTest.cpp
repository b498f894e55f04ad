// A voice read at the output rate (one clip frame per output frame) takes a run without
// interpolation; it must add exactly what reading with a weight of 0 adds, across blocks, at the
// clip's end and around a loop.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace {

eng::ClipPtr Wobbly(int frames, int channels) {
    eng::ClipPtr clip = eng::CreateClip("wobbly", frames, channels, 44100);
    std::span<float> d = clip->data();
    for (std::size_t i = 0; i < d.size(); ++i)  // signs, zeros and odd fractions
        d[i] = i % 7 == 3 ? 0.0f : std::sin(0.37f * static_cast<float>(i)) * 0.9f;
    return clip;
}

// What the voice adds, read the long way: linear interpolation with its weight, frame by frame.
void Reference(const eng::AudioClip& clip, double& position, bool loop, float gain, float* out,
               int frames) {
    const std::int64_t length = clip.samples();
    const int ch = clip.channels();
    const float* d = clip.data().data();  // the span of a made clip
    for (int i = 0; i < frames; ++i) {
        if (position >= static_cast<double>(length)) {
            if (!loop) return;
            position = std::fmod(position, static_cast<double>(length));
        }
        const auto i0 = static_cast<std::int64_t>(position);
        const auto f = static_cast<float>(position - static_cast<double>(i0));
        const std::int64_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
        for (int c = 0; c < 2; ++c) {
            const int k = ch > 1 ? c : 0;
            const float a = d[i0 * ch + k];
            const float b = d[i1 * ch + k];
            out[2 * i + c] += (a + (b - a) * f) * gain;
        }
        position += 1.0;
    }
}

struct WholeFrameCase {
    int channels;
    bool loop;
    double start;
};

class WholeFrames : public ::testing::TestWithParam<WholeFrameCase> {};

TEST_P(WholeFrames, AddExactlyWhatInterpolatingWithWeightZeroAdds) {
    const WholeFrameCase c = GetParam();
    eng::ClipPtr clip = Wobbly(1000, c.channels);
    eng::Voice voice{clip, c.start, c.loop, 1.0f};
    double position = c.start;
    std::vector<float> got(2 * 735, 0.25f);
    std::vector<float> want = got;
    for (int block = 0; block < 4; ++block) {  // across the end (and the loop) of the clip
        voice.MixInto(got.data(), 735, 1.0, 0.8f);
        Reference(*clip, position, c.loop, 0.8f, want.data(), 735);
        ASSERT_EQ(got, want) << "block " << block;
        if (!c.loop && position >= 1000.0) {
            EXPECT_TRUE(voice.Finished());
            EXPECT_GE(voice.position, 1000.0);
        } else {
            EXPECT_EQ(voice.position, position);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clips, WholeFrames,
                         ::testing::Values(WholeFrameCase{1, false, 0.0},
                                           WholeFrameCase{2, false, 0.0},
                                           WholeFrameCase{1, true, 0.0},
                                           WholeFrameCase{2, true, 997.0},
                                           WholeFrameCase{2, true, 999.0}));

}  // namespace
