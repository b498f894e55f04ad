/*
 * Checks the small synthesizer that the game's sounds are made with, from single tones and
 * envelopes to joining, mixing, filtering and packing into clips. Most tests render a plain tone,
 * pass it through one function and measure the samples by length, peak, RMS or zero crossings.
 * Exact values are compared only where the arithmetic is simple; elsewhere a tolerance is given.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/art/Synth.h"

namespace {

using namespace art::synth;

// The envelope has no attack, decay or release and a sustain of 1, so the bare wave comes out at a
// constant level. With the volume at 0.5, no sample should exceed 0.5.
Tone Plain(Wave wave, float hz, float seconds) {
    Tone t;
    t.wave = wave;
    t.frequency = hz;
    t.seconds = seconds;
    t.volume = 0.5f;
    t.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    return t;
}

// Counts sign changes between neighbouring samples in the range from..to, cut off at the end of
// the buffer. Zero counts as positive. A wave changes sign twice per cycle, so one second at 440
// Hz gives about 880.
int Crossings(const Samples& s, std::size_t from, std::size_t to) {
    int n = 0;
    for (std::size_t i = from + 1; i < to && i < s.size(); ++i)
        if ((s[i - 1] < 0) != (s[i] < 0)) ++n;
    return n;
}

TEST(Synth, EveryWaveHasTheLengthAskedAndIsNotSilent) {
    struct Case {
        Wave wave;
        float seconds;
        std::size_t frames;
    };
    // Frames are seconds times 44100: 0.02 s makes 882.
    const Case cases[] = {{Wave::Sine, 0.5f, 22050},
                          {Wave::Square, 0.1f, 4410},
                          {Wave::Triangle, 0.25f, 11025},
                          {Wave::Saw, 1.0f, 44100},
                          {Wave::Noise, 0.02f, 882}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.wave));
        const Samples s = Render(Plain(c.wave, 440, c.seconds));
        EXPECT_EQ(s.size(), c.frames);
        EXPECT_GT(Rms(s), 0.1f);
        EXPECT_LE(Peak(s), 0.5f + 1e-5f);
    }
}

TEST(Synth, ASineHasItsFrequency) {
    const Samples s = Render(Plain(Wave::Sine, 440, 1.0f));
    EXPECT_NEAR(Crossings(s, 0, s.size()), 880, 2);
    const Samples square = Render(Plain(Wave::Square, 100, 1.0f));
    EXPECT_NEAR(Crossings(square, 0, square.size()), 200, 2);
}

TEST(Synth, ASweepRisesInPitch) {
    Tone t = Plain(Wave::Sine, 200, 1.0f);
    t.endFrequency = 800;
    const Samples s = Render(t);
    const std::size_t tenth = s.size() / 10;
    const int early = Crossings(s, 0, tenth);
    const int late = Crossings(s, s.size() - tenth, s.size());
    // Two crossings per cycle over 0.1 s at some 215 Hz make 43; in the last tenth, at 750 Hz,
    // they make 150.
    EXPECT_NEAR(early, 2 * 0.1 * 215, 10);  // about 200..230 Hz in the first tenth
    EXPECT_NEAR(late, 2 * 0.1 * 750, 20);   // about 700..800 Hz in the last
}

TEST(Synth, TheEnvelopeRisesHoldsAndFallsToSilence) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t;
        float gain;
    };
    // For a note of one second: 0.05 is halfway up the attack, 0.15 halfway down from 1 to the
    // sustain of 0.5, and 0.9 halfway through the release, which starts at 0.8 and so has 0.25
    // left. Past the end the gain stays 0.
    const Case cases[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                          {0.5f, 0.5f}, {0.9f, 0.25f}, {1.0f, 0.0f}, {1.2f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(e.At(c.t, 1.0f), c.gain, 1e-4f) << c.t;

    Tone t = Plain(Wave::Sine, 440, 0.5f);
    t.envelope = e;
    const Samples s = Render(t);
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
    EXPECT_NEAR(s.front(), 0.0f, 1e-6f);
}

TEST(Synth, TheSameRecipeGivesTheSameSamples) {
    Tone noise = Plain(Wave::Noise, 0, 0.1f);
    // Noise depends on its seed alone, so equal seeds must repeat it exactly and another seed must
    // change it.
    noise.seed = 5;
    EXPECT_EQ(Render(noise), Render(noise));
    Tone other = noise;
    other.seed = 6;
    EXPECT_NE(Render(noise), Render(other));
    Tone vib = Plain(Wave::Triangle, 300, 0.2f);
    vib.vibratoHz = 5;
    vib.vibratoSemitones = 1;
    EXPECT_EQ(Render(vib), Render(vib));
}

TEST(Synth, PiecesJoinAndMix) {
    const Samples a = Render(Plain(Wave::Sine, 440, 0.1f));
    const Samples b = Render(Plain(Wave::Square, 220, 0.2f));
    EXPECT_EQ(Concat({a, b, Silence(0.05f)}).size(), a.size() + b.size() + Frames(0.05f));

    // Mixing adds samples without scaling them, and the result is as long as the longest piece.
    // Sample 100 holds both tones; the last one holds only b.
    const Samples mixed = Mix({a, b});
    ASSERT_EQ(mixed.size(), b.size());
    EXPECT_FLOAT_EQ(mixed[100], a[100] + b[100]);
    EXPECT_FLOAT_EQ(mixed[b.size() - 1], b[b.size() - 1]);

    Samples into = a;
    // The target is shorter than the starting point, so it has to grow: a stays as it was at the
    // front, and b enters half a second in at half its level.
    MixInto(into, b, 0.5f, 0.5f);
    ASSERT_EQ(into.size(), Frames(0.5f) + b.size());
    EXPECT_FLOAT_EQ(into[Frames(0.5f) + 10], 0.5f * b[10]);
    EXPECT_FLOAT_EQ(into[10], a[10]);
}

TEST(Synth, AChordSharesItsVolumeBetweenItsNotes) {
    Tone shape = Plain(Wave::Sine, 440, 0.2f);
    shape.volume = 0.9f;
    // Three notes share the volume of 0.9 as 0.3 each, so even when their peaks coincide the sum
    // stays within 0.9.
    const Samples chord = Chord({Note("C5"), Note("E5"), Note("G5")}, shape);
    EXPECT_EQ(chord.size(), Frames(0.2f));
    EXPECT_LE(Peak(chord), 0.9f + 1e-4f);
    EXPECT_GT(Peak(chord), 0.5f);
    // Not any one of its notes alone.
    Tone c5 = shape;
    c5.frequency = Note("C5");
    c5.volume = 0.3f;
    EXPECT_NE(chord, Render(c5));
}

TEST(Synth, NotesByNumberAndName) {
    // Numbers count semitones with 69 as A4, so 60 lies nine below: 440 * 2^(-9/12) = 261.63. A
    // name that is no note gives 0.
    EXPECT_FLOAT_EQ(Note(69), 440.0f);
    EXPECT_NEAR(Note(60), 261.63f, 0.01f);
    EXPECT_FLOAT_EQ(Note("A4"), 440.0f);
    EXPECT_NEAR(Note("C5"), 523.25f, 0.01f);
    EXPECT_NEAR(Note("F#4"), 369.99f, 0.01f);
    EXPECT_NEAR(Note("Bb3"), 233.08f, 0.01f);
    EXPECT_FLOAT_EQ(Note("H2"), 0.0f);
}

TEST(Synth, TheLowPassKeepsLowsAndCutsHighs) {
    Samples low = Render(Plain(Wave::Sine, 100, 0.5f));
    Samples high = Render(Plain(Wave::Sine, 10000, 0.5f));
    // The filters work in place, so the levels must be measured before they run.
    const float lowBefore = Rms(low), highBefore = Rms(high);
    LowPass(low, 500);
    LowPass(high, 500);
    EXPECT_GT(Rms(low), 0.8f * lowBefore);
    EXPECT_LT(Rms(high), 0.2f * highBefore);
}

TEST(Synth, TheBandPassKeepsItsBand) {
    Samples inside = Render(Plain(Wave::Sine, 1000, 0.5f));
    Samples below = Render(Plain(Wave::Sine, 100, 0.5f));
    const float before = Rms(inside);
    BandPass(inside, 1000, 4);
    BandPass(below, 1000, 4);
    EXPECT_GT(Rms(inside), 0.8f * before);
    EXPECT_LT(Rms(below), 0.1f * before);
}

TEST(Synth, NormalizeAndDeclick) {
    Samples s = Render(Plain(Wave::Square, 200, 0.1f));
    Normalize(s, 0.8f);
    EXPECT_NEAR(Peak(s), 0.8f, 1e-5f);
    Declick(s, 0.003f);
    EXPECT_FLOAT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(s.back(), 0.0f, 0.01f);
    // Silence has no peak to scale up from, and must come out still silent.
    Samples quiet = Silence(0.1f);
    Normalize(quiet);
    EXPECT_EQ(Peak(quiet), 0.0f);
}

TEST(Synth, ClipsAreMonoAt44100AndHoldTheSamples) {
    Samples s = Render(Plain(Wave::Saw, 330, 0.25f));
    s[5] = 3.0f;  // beyond full scale: clamped in the clip
    const eng::ClipPtr clip = ToClip("saw", s);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "saw");
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), static_cast<std::int64_t>(s.size()));
    EXPECT_NEAR(clip->length(), 0.25, 1e-4);
    EXPECT_FLOAT_EQ(clip->data()[5], 1.0f);
    // Samples within full scale pass through unchanged; only the one beyond it is altered.
    EXPECT_FLOAT_EQ(clip->data()[100], s[100]);
}

}  // namespace
