// A deferred clip given its length in advance plays without its samples: voices move on through
// it and nothing is made until something reads what was played. Whatever reads it then must get,
// to the bit, what the same clip made before it was played gives.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "AudioTestSupport.h"

using namespace audiotest;

namespace {

constexpr int kTap = eng::OutputTap::kDefaultCapacity;

// Gives a sine of peak 0.6 in which one sample in seven (i = 3, 10, 17 and so on) is halved and
// turned over. With such jumps, a read position off by one sample would show in the output bits.
std::vector<float> Tune(int frames, float phase) {
    std::vector<float> v(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] =
            0.6f * std::sin(0.013f * static_cast<float>(i) + phase) * (i % 7 == 3 ? -0.5f : 1.0f);
    return v;
}

// The last argument is the length, so samples() can answer before the maker has run. The lambda
// holds its own copy of v, as it may run long after the caller's vector is gone.
eng::ClipPtr Known(const std::vector<float>& v) {
    return eng::CreateDeferredClip(
        "known", 1, kRate, [v] { return v; }, eng::SampleFormat::Int16,
        static_cast<std::int64_t>(v.size()));
}

// The clip to compare with: same samples and Int16 format, but no length given and the maker run
// at once, so the two differ only in when they were made.
eng::ClipPtr MadeFirst(const std::vector<float>& v) {
    auto clip = eng::CreateDeferredClip(
        "made", 1, kRate, [v] { return v; }, eng::SampleFormat::Int16);
    clip->MakeNow();
    return clip;
}

// The check for an empty result matters because two empty reads could otherwise pass as a match.
std::vector<float> Output(const eng::AudioSource& s, int channel) {
    std::vector<float> v = LatestOutput(s, channel, kTap);
    EXPECT_FALSE(v.empty()) << "no output to read";
    return v;
}

// An engine whose speaker throws the sound away unheard, as a headless game run's does.
struct SilentWorld {
    eng::Engine engine;
    eng::AudioMixer& mixer = engine.AddSubsystem<eng::AudioMixer>(eng::AudioMixer::Settings{});
    eng::NullAudioOutput& speaker = engine.AddSubsystem<eng::NullAudioOutput>(mixer, 0);
    eng::AudioSource& Source(const std::string& name) {
        return engine.scene().CreateObject(name).AddComponent<eng::AudioSource>();
    }
};

struct Case {
    std::string name;
    int clipFrames;
    bool loop;
    float pitch;
    bool oneShot;      // played as a one-shot over a looping made clip, not as the main clip
    int framesBefore;  // game frames played before anything reads
    bool widen;        // the clip is turned into floats (data()) before the first reading
};

TEST(KnownLengthClip, PlaysWithoutItsSamplesAndReadsAsTheClipMadeFirst) {
    // At 735 samples a game frame, the 9000-sample clip ends 180 samples into its thirteenth frame
    // (12 * 735 = 8820), so its voice stops partway through. The last case reads before the first
    // step.
    const std::vector<Case> cases = {
        {"looping at pitch 1", 3000, true, 1.0f, false, 40, false},
        {"looping at pitch 1.37", 5000, true, 1.37f, false, 25, false},
        {"once, ending inside a block", 9000, false, 1.0f, false, 30, false},
        {"a one-shot", 2000, false, 0.8f, true, 12, false},
        {"read after the clip was turned into floats", 3000, true, 1.0f, false, 10, true},
        {"read from the first frame on", 4000, true, 0.5f, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<float> samples = Tune(c.clipFrames, 0.4f);
        const eng::ClipPtr known = Known(samples);
        const eng::ClipPtr made = MadeFirst(samples);
        ASSERT_EQ(known->samples(), c.clipFrames);
        EXPECT_FALSE(known->made());

        SilentWorld w;
        eng::AudioSource& a = w.Source("known");
        eng::AudioSource& b = w.Source("made");
        const eng::ClipPtr bed = MadeFirst(Tune(1500, 1.0f));
        for (auto [source, clip] : {std::pair{&a, known}, std::pair{&b, made}}) {
            source->pitch = c.pitch;
            source->loop = c.loop;
            source->SetClip(c.oneShot ? bed : clip);
            // The bed has to go on under the one-shot: at pitch 0.8 its 1500 samples would fill
            // only 1875 output samples, about two and a half frames.
            if (c.oneShot) source->loop = true;
            source->Play();
            if (c.oneShot) source->PlayOneShot(clip, 0.7f);
        }
        for (int f = 0; f < c.framesBefore; ++f) {
            w.engine.Step(kFrame);
            EXPECT_EQ(a.timeSamples(), b.timeSamples()) << "frame " << f;
            EXPECT_EQ(a.isPlaying(), b.isPlaying()) << "frame " << f;
        }
        EXPECT_FALSE(known->made()) << "made before anything read it";
        // Only the known clip is widened, so turning it into floats while its voice is under way
        // must leave the output bits as they were.
        if (c.widen) (void)known->data();
        for (int f = 0; f < 20; ++f) {
            for (int ch = 0; ch < 2; ++ch)
                EXPECT_TRUE(SameBits(Output(a, ch), Output(b, ch))) << "read " << f << " ch " << ch;
            // Reading and stepping take turns, so later reads can span sound played before the
            // clip was made and sound mixed after it.
            w.engine.Step(kFrame);
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_TRUE(known->made());
    }
}

TEST(KnownLengthClip, KeepsToItsLengthWhateverTheMakerGives) {
    for (int given : {700, 1000, 1600}) {
        const std::vector<float> samples = Tune(given, 0.1f);
        const eng::ClipPtr fitted = eng::CreateDeferredClip(
            "fitted", 1, kRate, [samples] { return samples; }, eng::SampleFormat::Int16, 1000);
        EXPECT_EQ(fitted->samples(), 1000);
        const auto pcm = fitted->pcm16AsMade();
        ASSERT_EQ(pcm->size(), 1000u) << given;
        // When 700 samples are given, 700 to 999 must be zero; when 1600 are given, those from
        // 1000 on are cut off.
        for (std::size_t i = 0; i < pcm->size(); ++i)
            ASSERT_EQ((*pcm)[i], i < samples.size() ? eng::ToInt16Sample(samples[i]) : 0)
                << given << " at " << i;
        EXPECT_EQ(fitted->samples(), 1000);
    }
    // A length of zero is refused with a null clip, although this maker would give ten samples.
    EXPECT_EQ(
        eng::CreateDeferredClip(
            "none", 1, kRate, [] { return std::vector<float>(10); }, eng::SampleFormat::Int16, 0),
        nullptr);
}

TEST(KnownLengthClip, ACopyHoldsTheSamples) {
    const std::vector<float> samples = Tune(1200, 0.9f);
    const eng::ClipPtr known = Known(samples);
    // Copying makes the source clip first, so both clips hold samples afterwards.
    const eng::AudioClip copy(*known);
    EXPECT_TRUE(known->made());
    EXPECT_TRUE(copy.made());
    ASSERT_EQ(copy.samples(), 1200);
    std::vector<float> a(1200), b(1200);
    known->GetData(a, 0);
    copy.GetData(b, 0);
    EXPECT_TRUE(SameBits(a, b));
}

}  // namespace
