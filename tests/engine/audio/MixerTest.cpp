/*
 * Checks the audio mixer by playing constant, ramp and sine clips whose mixed values can be worked
 * out by hand. Each engine step mixes the sources that can be heard, scales them by their group
 * and the master volume, clips the sum and puts stereo frames in a bounded queue, which a speaker
 * or a direct Take empties. A source's own tap is read before the master volume and the mixer's
 * tap after it. Sound exists only once the engine has stepped, so the tests set up, step and then
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace {
using namespace audiotest;

TEST(AudioMixer, MasterVolumeInDecibelsScalesEverything) {
    struct Case {
        float set, reads, gain;
    };
    // Gain is 10^(dB / 20), so -6 gives 0.5012. The floor is -80: lower settings read back as -80,
    // and there the gain is exactly 0, not 0.0001. At +6 dB the two sources reach about 0.798,
    // still below clipping.
    for (Case c :
         {Case{0.0f, 0.0f, 1.0f}, Case{-6.0f, -6.0f, 0.5012f}, Case{-3.9f, -3.9f, 0.6383f},
          Case{-80.0f, -80.0f, 0.0f}, Case{-120.0f, -80.0f, 0.0f}, Case{6.0f, 6.0f, 1.9953f}}) {
        AudioWorld w;
        ASSERT_TRUE(w.mixer.SetFloat("MasterVolume", c.set));
        EXPECT_FLOAT_EQ(*w.mixer.GetFloat("MasterVolume"), c.reads);
        auto& a = w.Source("a");
        auto& b = w.Source("b");
        a.SetClip(ConstantClip(0.2f, kRate));
        b.SetClip(ConstantClip(0.2f, kRate));
        a.Play();
        b.Play();
        w.Frames(1);
        EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.4f * c.gain, 1e-4f)) << c.set << " dB";
        // A source's own output is taken before the master volume.
        std::vector<float> own(kFrameSamples);
        a.GetOutputData(own.data(), kFrameSamples, 0);
        EXPECT_TRUE(AllEqual(own, 0.2f));
    }
}

TEST(AudioMixer, MasterOutputIsClippedForTheDevice) {
    AudioWorld w;
    for (int i = 0; i < 3; ++i) {
        auto& s = w.Source();
        s.SetClip(ConstantClip(0.5f, kRate));
        s.Play();
    }
    w.Frames(1);
    // Three sources at 0.5 add up to 1.5, which must come out as 1.0.
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 1.0f));
}

TEST(AudioMixer, UnknownParameterIsRefusedAndLogged) {
    AudioWorld w;
    eng::LogCapture log;
    EXPECT_FALSE(w.mixer.SetFloat("MusicVolume", -10.0f));
    EXPECT_TRUE(log.Contains("no exposed parameter 'MusicVolume'"));
    // The odd starting value shows that a failed GetFloat leaves the caller's variable untouched.
    float v = 123.0f;
    EXPECT_FALSE(w.mixer.GetFloat("MusicVolume", v));
    EXPECT_EQ(v, 123.0f);

    w.mixer.ExposeParameter("MusicVolume", -10.0f);
    EXPECT_TRUE(w.mixer.SetFloat("MusicVolume", -20.0f));
    EXPECT_FLOAT_EQ(*w.mixer.GetFloat("MusicVolume"), -20.0f);
    // Clearing goes back to the value given to ExposeParameter, -10, and not to 0 dB.
    EXPECT_TRUE(w.mixer.ClearFloat("MusicVolume"));
    EXPECT_FLOAT_EQ(*w.mixer.GetFloat("MusicVolume"), -10.0f);
}

TEST(AudioMixer, DecibelConversion) {
    EXPECT_FLOAT_EQ(eng::DecibelsToGain(0.0f), 1.0f);
    EXPECT_NEAR(eng::DecibelsToGain(-20.0f), 0.1f, 1e-6f);
    // The -80 dB floor works both ways: it maps to a gain of exactly 0, and a gain of 0 maps back
    // to -80 instead of minus infinity.
    EXPECT_EQ(eng::DecibelsToGain(-80.0f), 0.0f);
    EXPECT_NEAR(eng::GainToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(eng::GainToDecibels(0.0f), -80.0f);
}

// Frames of any length add up to exactly floor(total time * rate) mixed frames.
TEST(AudioMixer, MixesExactlyTheFramesUnscaledTime) {
    struct Case {
        const char* name;
        std::vector<double> steps;
        std::int64_t frames;
    };
    // A frame at 144 fps is 306.25 samples. The quarter has to be carried over, since cutting it
    // off each time would give 44064 rather than 44100. The uneven steps add up to 0.3014 s, or
    // 13291.74 samples, and the part sample is not mixed yet.
    std::vector<Case> cases = {
        {"60 fps for a second", std::vector<double>(60, 1.0 / 60), 44100},
        {"144 fps for a second", std::vector<double>(144, 1.0 / 144), 44100},
        {"uneven", {0.001, 0.0333, 0.017, 0.25, 0.0001}, 13291},
        {"a long hitch", {2.5}, 110250},
    };
    for (const Case& c : cases) {
        AudioWorld w;
        for (double dt : c.steps)
            w.engine.Step(dt);
        EXPECT_EQ(w.mixer.mixedFrames(), c.frames) << c.name;
        // The queue holds one second: a longer frame loses its oldest part.
        EXPECT_EQ(w.speaker.consumedFrames(), std::min<std::int64_t>(c.frames, kRate)) << c.name;
        // For the 2.5 s hitch, 110250 mixed frames less the 44100 that fit leave 66150 dropped.
        EXPECT_EQ(w.mixer.output().droppedFrames(), std::max<std::int64_t>(0, c.frames - kRate));
    }
}

TEST(AudioMixer, KeepsMixingWhileGameTimeIsStopped) {
    AudioWorld w;
    w.engine.time().timeScale = 0.0;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.Play();
    w.Frames(6);
    // The playhead covers 4410 samples although game time stands still, because mixing follows
    // unscaled time.
    EXPECT_EQ(src.timeSamples(), 6 * kFrameSamples);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.5f));
}

TEST(AudioMixer, QueueDeliversInOrderAndIsBoundedWhenNobodyTakes) {
    eng::Engine engine;
    // The queue holds 0.1 s, or 4410 frames. No speaker is added, so only the calls to Take empty
    // it.
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>(eng::AudioMixer::Settings{kRate, 0.1});
    EXPECT_EQ(mixer.output().capacityFrames(), 4410);
    auto& src = engine.scene().CreateObject("s").AddComponent<eng::AudioSource>();
    src.SetClip(RampClip(kRate));
    src.Play();
    engine.Step(kFrame);
    ASSERT_EQ(mixer.output().queuedFrames(), kFrameSamples);
    // Take counts stereo frames, and each needs two floats, left then right.
    std::vector<float> got(2 * 100);
    ASSERT_EQ(mixer.output().Take(got.data(), 100), 100);
    for (int i = 0; i < 100; ++i) {
        ASSERT_FLOAT_EQ(got[2 * i], static_cast<float>(i) / kRate);
        ASSERT_FLOAT_EQ(got[2 * i + 1], static_cast<float>(i) / kRate);
    }
    EXPECT_EQ(mixer.output().queuedFrames(), kFrameSamples - 100);

    for (int i = 0; i < 59; ++i)
        engine.Step(kFrame);
    EXPECT_EQ(mixer.output().queuedFrames(), 4410);
    // Sixty steps mix 44100 frames; 100 were taken and 4410 are still queued, so 39590 were
    // dropped. The oldest frame left is 39690, which reads 0.9 on the ramp.
    EXPECT_EQ(mixer.output().droppedFrames(), kRate - 100 - 4410);
    // What is left is the newest: the second before the clip ran out.
    ASSERT_EQ(mixer.output().Take(got.data(), 1), 1);
    EXPECT_FLOAT_EQ(got[0], static_cast<float>(kRate - 4410) / kRate);
}

TEST(AudioMixer, SourceOutputTapHoldsTheLatestSamples) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(RampClip(kRate));
    src.volume = 0.5f;
    src.Play();
    w.Frames(3);
    std::vector<float> out(1000);
    ASSERT_TRUE(src.GetOutputData(out.data(), 1000, 1));
    const int end = 3 * kFrameSamples;
    for (int i = 0; i < 1000; ++i)
        ASSERT_FLOAT_EQ(out[i], 0.5f * static_cast<float>(end - 1000 + i) / kRate) << i;
    // Asking for more than was ever played gives silence before the start.
    std::vector<float> longer(4000);
    ASSERT_TRUE(src.GetOutputData(longer.data(), 4000, 0));
    // With 2205 frames played, the first of them lands at index 1795, and what comes before it is
    // filled with silence.
    EXPECT_EQ(longer[4000 - end - 1], 0.0f);
    EXPECT_EQ(longer[4000 - end], 0.0f);  // the first sample of a ramp is 0 too
    EXPECT_FLOAT_EQ(longer[4000 - end + 1], 0.5f / kRate);

    // The mixer's own tap is after the master volume.
    w.mixer.SetFloat("MasterVolume", -80.0f);
    w.Frames(1);
    std::vector<float> master(kFrameSamples, 1.0f);
    ASSERT_TRUE(w.mixer.GetOutputData(master.data(), kFrameSamples, 0));
    EXPECT_TRUE(AllEqual(master, 0.0f));
    ASSERT_TRUE(src.GetOutputData(out.data(), 1, 0));
    EXPECT_GT(out[0], 0.0f);
}

TEST(AudioMixer, OutputDataRequestsOutOfRangeAreZeroFilled) {
    struct Case {
        int n, channel;
    };
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.Play();
    w.Frames(1);
    // Each request breaks one bound: no samples, one more than 16384, or a channel outside 0 and
    // 1.
    for (Case c : {Case{0, 0}, Case{16385, 0}, Case{10, 2}, Case{10, -1}}) {
        eng::LogCapture log;
        // Filling with 9 makes the zeroing visible, and the minimum size of 1 keeps a real element
        // behind the pointer when n is 0.
        std::vector<float> buf(std::max(c.n, 1), 9.0f);
        EXPECT_FALSE(src.GetOutputData(buf.data(), c.n, c.channel)) << c.n << " " << c.channel;
        EXPECT_TRUE(log.Contains("GetOutputData"));
        if (c.n > 0) {
            EXPECT_TRUE(AllEqual(buf, 0.0f));
        }
        EXPECT_FALSE(w.mixer.GetOutputData(buf.data(), c.n, c.channel));
    }
}

TEST(AudioMixer, GroupsScaleTheSourcesRoutedToThem) {
    AudioWorld w;
    auto& music = w.mixer.AddGroup("Music");
    // The search goes by path: "Master" finds the master group first and then its child, and
    // "Master/Mu" shows that the start of a name is enough.
    auto groups = w.mixer.FindMatchingGroups("Master");
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0]->name, "Master");
    EXPECT_EQ(groups[1], &music);
    EXPECT_EQ(w.mixer.FindMatchingGroups("Master/Mu").size(), 1u);
    EXPECT_TRUE(w.mixer.FindMatchingGroups("Effects").empty());

    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.outputAudioMixerGroup = &music;
    src.Play();
    music.volumeDb = -80.0f;
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
    // Group volume is read when a frame is mixed, so the change is heard in the next step without
    // another Play: half of 0.5 is 0.25.
    music.volumeDb = -6.0206f;
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.25f, 1e-4f));
}

// Runs a small scene with pitch, loops, one-shots and volume changes; returns all it heard.
std::vector<float> RunScript() {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    auto& a = engine.scene().CreateObject("a").AddComponent<eng::AudioSource>();
    auto& b = engine.scene().CreateObject("b").AddComponent<eng::AudioSource>();
    a.SetClip(SineClip(440.0, 0.3f, 9000));
    a.loop = true;
    a.pitch = 1.37f;
    a.Play();
    // A 22050 Hz clip has to be resampled for the mixer, which brings fractional read positions
    // into the comparison.
    b.SetClip(SineClip(97.0, 0.2f, 30000, 22050));
    b.Play();
    std::vector<float> heard;
    std::vector<float> chunk;
    // Uneven steps make the number of frames mixed change from step to step, so the carried
    // remainder is tested too.
    const double steps[] = {1.0 / 60, 1.0 / 59, 0.021, 1.0 / 61};
    for (int f = 0; f < 90; ++f) {
        if (f == 10) b.PlayOneShot(SineClip(1000.0, 0.1f, 5000), 0.7f);
        if (f == 20) mixer.SetFloat("MasterVolume", -3.9f);
        if (f == 40) a.pitch = 0.61f;
        engine.Step(steps[f % 4]);
        // The queue is emptied after each step, so it never reaches its limit and no sound is lost
        // from the result.
        const std::int64_t n = mixer.output().queuedFrames();
        chunk.resize(static_cast<std::size_t>(2 * n));
        mixer.output().Take(chunk.data(), n);
        heard.insert(heard.end(), chunk.begin(), chunk.end());
    }
    return heard;
}

TEST(AudioMixer, SameStepsGiveTheSameSamples) {
    const std::vector<float> first = RunScript();
    const std::vector<float> second = RunScript();
    // The 90 steps last about 1.6 s, some 70000 stereo frames. This check and the one for a sample
    // other than zero keep two empty or silent runs from passing as equal.
    ASSERT_GT(first.size(), 2u * 60000u);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](float v) { return v != 0.0f; }));
}

}  // namespace

namespace {
using namespace audiotest;

// The mixer hears the sources that are active and enabled now, whenever they were added, turned
// off or removed.
TEST(AudioMixer, HearsOnlySourcesActiveAndEnabledThisFrame) {
    AudioWorld w;
    auto& a = w.Source("a");
    a.SetClip(ConstantClip(0.1f, kRate));
    a.loop = true;
    a.Play();
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.1f, 1e-5f));
    auto& b = w.Source("b");  // added after the mixer first looked
    b.SetClip(ConstantClip(0.2f, kRate));
    b.loop = true;
    b.Play();
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.3f, 1e-5f));
    // One source is turned off through its component and the other through its object; with both
    // off the mix must be silent.
    a.SetEnabled(false);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.2f, 1e-5f));
    b.gameObject().SetActive(false);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f, 1e-5f));
    a.SetEnabled(true);
    a.Play();
    // Destroys b along with its object, so the reference b must not be used after this. Only a is
    // left, and it has been played again since it was enabled.
    w.engine.scene().DestroyImmediate(&b.gameObject());
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.1f, 1e-5f));
}

}  // namespace
