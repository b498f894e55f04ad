#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/PitchShift.h"
#include "engine/audio/Voice.h"

namespace {

// One 16-bit step, the most a stored sample may differ from the float it was made from.
constexpr float kStep = 1.0f / 32767.0f;

// A sweep of values through -0.9..0.9, interleaved over `channels`.
std::vector<float> Sweep(int frames, int channels) {
    std::vector<float> v(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = 0.9f * std::sin(0.013f * static_cast<float>(i));
    return v;
}

eng::ClipPtr Deferred(const std::vector<float>& samples, int channels, eng::SampleFormat format) {
    return eng::CreateDeferredClip(
        "sweep", channels, 44100, [samples] { return samples; }, format);
}

TEST(SixteenBitClip, SamplesAreRoundedToTheNearestStepAndKeptWithinFullScale) {
    struct Case {
        float in;
        int out;
    };
    for (Case c : {Case{0.0f, 0}, Case{1.0f, 32767}, Case{-1.0f, -32767}, Case{2.5f, 32767},
                   Case{-7.0f, -32767}, Case{0.25f, 8192}, Case{-0.25f, -8192},
                   Case{std::numeric_limits<float>::quiet_NaN(), 0}})
        EXPECT_EQ(eng::ToInt16Sample(c.in), c.out) << c.in;
}

TEST(SixteenBitClip, HoldsHalfTheBytesAndReadsBackWithinOneStep) {
    const std::vector<float> source = Sweep(1000, 2);
    auto clip = Deferred(source, 2, eng::SampleFormat::Int16);
    EXPECT_EQ(clip->samples(), 1000);
    EXPECT_EQ(clip->format(), eng::SampleFormat::Int16);
    EXPECT_EQ(clip->sampleBytes(), source.size() * sizeof(std::int16_t));
    EXPECT_EQ(clip->pcm16().size(), source.size());

    // Read from frame 990: ten frames to the end, then on from the start.
    std::vector<float> read(2 * 20);
    ASSERT_TRUE(clip->GetData(read, 990));
    for (std::size_t i = 0; i < read.size(); ++i) {
        const std::size_t from = (2 * 990 + i) % source.size();
        ASSERT_NEAR(read[i], source[from], kStep) << i;
    }
    EXPECT_EQ(clip->format(), eng::SampleFormat::Int16);  // reading leaves it as it is
}

TEST(SixteenBitClip, AVoiceHearsItAsItHearsTheFloats) {
    for (int channels : {1, 2}) {
        const std::vector<float> source = Sweep(700, channels);
        auto narrow = Deferred(source, channels, eng::SampleFormat::Int16);
        auto wide = Deferred(source, channels, eng::SampleFormat::Float32);
        // Looping, stepping by a fraction of a frame (interpolated) past the end and round.
        eng::Voice a{narrow, 650.0, true, 1.0f};
        eng::Voice b{wide, 650.0, true, 1.0f};
        std::vector<float> outA(2 * 512, 0.0f), outB(2 * 512, 0.0f);
        a.MixInto(outA.data(), 512, 0.75, 0.8f);
        b.MixInto(outB.data(), 512, 0.75, 0.8f);
        EXPECT_DOUBLE_EQ(a.position, b.position);
        for (std::size_t i = 0; i < outA.size(); ++i)
            ASSERT_NEAR(outA[i], outB[i], 2 * kStep) << channels << " channels, value " << i;
        // A clip that does not loop stops at its end the same way.
        eng::Voice once{narrow, 600.0, false, 1.0f};
        std::vector<float> out(2 * 512, 0.0f);
        once.MixInto(out.data(), 512, 1.0, 1.0f);
        EXPECT_TRUE(once.Finished());
        EXPECT_EQ(out[2 * 200], 0.0f);  // nothing after the hundredth frame
        EXPECT_NEAR(out[0], source[static_cast<std::size_t>(600 * channels)], kStep);
    }
}

TEST(SixteenBitClip, BecomesFloatsWhenItsWholeBufferIsAskedForOrWritten) {
    const std::vector<float> source = Sweep(300, 1);
    auto inspected = Deferred(source, 1, eng::SampleFormat::Int16);
    const auto values = inspected->data();
    EXPECT_EQ(inspected->format(), eng::SampleFormat::Float32);
    EXPECT_EQ(inspected->storage(), eng::SampleFormat::Int16);  // how its maker's samples are kept
    EXPECT_EQ(inspected->sampleBytes(), source.size() * sizeof(float));
    ASSERT_EQ(values.size(), source.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_NEAR(values[i], source[i], kStep) << i;

    auto written = Deferred(source, 1, eng::SampleFormat::Int16);
    const std::vector<float> capture = {0.123456f, -0.654321f};
    ASSERT_TRUE(written->SetData(capture, 10));
    EXPECT_EQ(written->format(), eng::SampleFormat::Float32);
    EXPECT_EQ(written->data()[10], capture[0]);  // written exactly, not rounded to a step
    EXPECT_EQ(written->data()[11], capture[1]);
    EXPECT_NEAR(written->data()[12], source[12], kStep);
}

TEST(SixteenBitClip, APitchShiftedCopyLeavesTheOriginalAsItIs) {
    const std::vector<float> source = Sweep(4410, 1);
    auto clip = Deferred(source, 1, eng::SampleFormat::Int16);
    eng::ClipPtr higher = eng::PitchShiftedClip(clip, 1.5f);
    ASSERT_NE(higher, nullptr);
    EXPECT_EQ(higher->samples(), clip->samples());
    EXPECT_EQ(higher->name(), clip->name());
    EXPECT_EQ(clip->format(), eng::SampleFormat::Int16);
}

}  // namespace
