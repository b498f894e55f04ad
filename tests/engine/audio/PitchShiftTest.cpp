#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/PitchShift.h"

namespace {
using namespace audiotest;

// Rising zero crossings per second over [from, to) samples.
double Frequency(const std::vector<float>& s, std::size_t from, std::size_t to, int rate) {
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(to - from);
}

// The first sample whose magnitude reaches `level`.
std::size_t Onset(const std::vector<float>& s, float level) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) >= level) return i;
    return s.size();
}

std::vector<float> Samples(const eng::ClipPtr& clip) {
    return {clip->data().begin(), clip->data().end()};
}

TEST(PitchShift, RaisesThePitchAndKeepsTheLengthAndTheTiming) {
    // Half a second of silence, one second of a 220 Hz tone, half a second of silence.
    std::vector<float> in(2 * kRate, 0.0f);
    const auto tone = Samples(SineClip(220.0, 0.5f, kRate));
    std::copy(tone.begin(), tone.end(), in.begin() + kRate / 2);

    for (float factor : {1.5f, 0.8f}) {
        const std::vector<float> out = eng::PitchShifted(in, kRate, factor);
        ASSERT_EQ(out.size(), in.size()) << factor;
        const double f = Frequency(out, kRate * 3 / 4, kRate * 5 / 4, kRate);
        EXPECT_NEAR(f, 220.0 * factor, 220.0 * factor * 0.03) << factor;
        // The tone starts where it started, give or take a few milliseconds.
        const auto onset = static_cast<double>(Onset(out, 0.1f));
        EXPECT_NEAR(onset / kRate, 0.5, 0.03) << factor;
        // And it is not longer: the last half second is (nearly) silent again.
        float tail = 0.0f;
        for (std::size_t i = kRate * 3 / 2 + kRate / 20; i < out.size(); ++i)
            tail = std::max(tail, std::abs(out[i]));
        EXPECT_LT(tail, 0.05f) << factor;
    }
}

TEST(PitchShift, FactorOneAndEmptyInputAreUnchanged) {
    const auto in = Samples(RampClip(1000));
    EXPECT_EQ(eng::PitchShifted(in, kRate, 1.0f), in);
    EXPECT_TRUE(eng::PitchShifted({}, kRate, 1.5f).empty());
    EXPECT_EQ(eng::PitchShiftedClip(nullptr, 1.5f), nullptr);
}

TEST(PitchShift, ASourceWithAPitchShiftPlaysItsClipHigherForTheSameTime) {
    AudioWorld w;
    eng::AudioSource& source = w.Source();
    const eng::ClipPtr clip = SineClip(200.0, 0.5f, kRate / 2);
    source.SetClip(clip);
    source.pitchShift = 1.5f;
    source.Play();
    w.Frames(15);  // a quarter of a second
    const std::vector<float> heard = w.Heard(kRate / 8);
    EXPECT_NEAR(Frequency(heard, 0, heard.size(), kRate), 300.0, 12.0);
    EXPECT_EQ(source.clip(), clip);  // the source keeps its own clip
    w.Frames(16);                    // past half a second: finished, not stretched
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
