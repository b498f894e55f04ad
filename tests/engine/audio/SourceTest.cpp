/*
 * Plays clips through a source in a small audio world and checks what arrives at the speaker. The
 * usual path is to set a clip, start it, advance the world by whole frames, then read back the
 * newest samples with Heard, or the source's own output with GetOutputData. A frame is 735
 * samples, so 60 frames make one second at 44100. Constant clips make gains easy to add up, and
 * ramp clips reveal the exact read position. Settings and playback calls take effect in the frames
 * that follow, so the order of calls and Frames matters.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/core/Log.h"

namespace {
using namespace audiotest;

// After the first frame the speaker has consumed 735 samples, and after 59 more it has consumed 60
// * 735 = 44100, exactly one second with no frame lost or rounded.
TEST(AudioSource, PlayingClipReachesTheSpeakerFrameByFrame) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.Play();
    EXPECT_TRUE(src.isPlaying());
    w.Frames(1);
    EXPECT_EQ(w.speaker.consumedFrames(), kFrameSamples);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples, 0), 0.5f));
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples, 1), 0.5f));
    EXPECT_EQ(src.timeSamples(), kFrameSamples);
    w.Frames(59);
    EXPECT_EQ(w.speaker.consumedFrames(), kRate);
}

TEST(AudioSource, StereoClipKeepsItsSides) {
    AudioWorld w;
    auto clip = eng::CreateClip("lr", kRate, 2, kRate);
    // Samples are interleaved, left then right, so the step of 2 visits one stereo frame at a
    // time. Different values with opposite signs expose swapped or mixed sides.
    for (std::size_t i = 0; i < clip->data().size(); i += 2) {
        clip->data()[i] = 0.25f;
        clip->data()[i + 1] = -0.75f;
    }
    auto& src = w.Source();
    src.SetClip(clip);
    src.Play();
    w.Frames(2);
    EXPECT_TRUE(AllEqual(w.Heard(2 * kFrameSamples, 0), 0.25f));
    EXPECT_TRUE(AllEqual(w.Heard(2 * kFrameSamples, 1), -0.75f));
}

TEST(AudioSource, VolumeScalesTheOutput) {
    struct Case {
        float volume, heard;
    };
    // Volume acts as if limited to 0 to 1: 3 leaves the clip at 0.8, -1 gives silence rather than
    // an inverted wave, and 0.25 gives 0.8 * 0.25 = 0.2.
    for (Case c : {Case{1.0f, 0.8f}, Case{0.5f, 0.4f}, Case{0.25f, 0.2f}, Case{0.0f, 0.0f},
                   Case{3.0f, 0.8f}, Case{-1.0f, 0.0f}}) {
        AudioWorld w;
        auto& src = w.Source();
        src.SetClip(ConstantClip(0.8f, kRate));
        src.volume = c.volume;
        src.Play();
        w.Frames(1);
        EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), c.heard, 1e-6f)) << "volume " << c.volume;
    }
}

// Muting affects only what is heard: the position still advances 10 * 735 = 7350 samples, so
// unmuting joins the clip where it would have been anyway.
TEST(AudioSource, MutedSourceKeepsPlayingSilently) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.mute = true;
    src.Play();
    w.Frames(10);
    EXPECT_TRUE(AllEqual(w.Heard(10 * kFrameSamples), 0.0f));
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(src.timeSamples(), 10 * kFrameSamples);
    src.mute = false;
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.5f));
}

// A one-second clip ends after 60 frames at pitch 1; pitch changes how fast it is read.
TEST(AudioSource, PitchChangesHowLongAClipLasts) {
    struct Case {
        float pitch;
        int clipRate;
        int framesToEnd;
    };
    // The clip's own rate scales the reading step along with pitch. At half rate and pitch 2 a
    // frame reads 735 * 2 / 2 = 735 clip samples, so 22050 samples last 30 frames.
    for (Case c : {Case{1.0f, kRate, 60}, Case{2.0f, kRate, 30}, Case{0.5f, kRate, 120},
                   Case{1.0f, kRate / 2, 60}, Case{2.0f, kRate / 2, 30}}) {
        AudioWorld w;
        auto& src = w.Source();
        src.SetClip(ConstantClip(0.5f, c.clipRate, c.clipRate));  // one second at its rate
        src.pitch = c.pitch;
        src.Play();
        // Stopping one frame early pins the end to an exact frame: still playing here, finished
        // after the next.
        w.Frames(c.framesToEnd - 1);
        EXPECT_TRUE(src.isPlaying()) << "pitch " << c.pitch << " rate " << c.clipRate;
        w.Frames(1);
        EXPECT_FALSE(src.isPlaying()) << "pitch " << c.pitch << " rate " << c.clipRate;
        // A clip that runs out by itself also rewinds, as after Stop.
        EXPECT_EQ(src.time(), 0.0);
        w.Frames(1);
        EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
    }
}

TEST(AudioSource, PitchResamplesWithLinearInterpolation) {
    AudioWorld w;
    const int n = 4 * kRate;
    auto ramp = RampClip(n);
    auto& fast = w.Source("fast");
    fast.SetClip(ramp);
    fast.pitch = 2.0f;
    fast.Play();
    w.Frames(1);
    std::vector<float> out(kFrameSamples);
    ASSERT_TRUE(fast.GetOutputData(out.data(), kFrameSamples, 0));
    for (int i = 0; i < kFrameSamples; ++i)
        ASSERT_FLOAT_EQ(out[i], static_cast<float>(2 * i) / n) << i;  // every other sample

    // Play on a playing source restarts it. Without that the position would go on from 1470 and
    // the first value would not be 0.
    fast.pitch = 0.5f;
    fast.Play();
    w.Frames(1);
    ASSERT_TRUE(fast.GetOutputData(out.data(), kFrameSamples, 0));
    for (int i = 0; i < kFrameSamples; ++i)
        ASSERT_NEAR(out[i], 0.5f * i / n, 1e-7f) << i;  // half-way values between samples
}

TEST(AudioSource, LoopingClipWrapsAndKeepsPlaying) {
    AudioWorld w;
    auto& src = w.Source();
    // Sample i of the ramp holds i / 10000, so a heard value tells which sample was read. After
    // four laps the last one read is 4099, just before the reported position 4100.
    src.SetClip(RampClip(10000));
    src.loop = true;
    src.Play();
    w.Frames(60);  // 44100 samples: four laps and 4100
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(src.timeSamples(), 4100);
    std::vector<float> last(1);
    src.GetOutputData(last.data(), 1, 0);
    EXPECT_FLOAT_EQ(last[0], 4099.0f / 10000);
    // Turning the loop off lets the clip run out at the end of this lap.
    src.loop = false;
    w.Frames(8);  // 4100 + 8 * 735 = 9980
    EXPECT_TRUE(src.isPlaying());
    // Only 20 samples remain after 9980, fewer than the 735 this frame needs, so the clip ends
    // inside it.
    w.Frames(1);
    EXPECT_FALSE(src.isPlaying());
}

// One-shots are voices of their own beside the main clip: Play and Stop leave them running, and
// they leave the count when their samples run out.
TEST(AudioSource, OneShotsOverlapAndSurviveRestartAndStop) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.1f, kRate));
    src.Play();
    auto shot = ConstantClip(0.2f, kRate / 2);  // half a second
    src.PlayOneShot(shot);
    src.PlayOneShot(shot, 0.5f);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.1f + 0.2f + 0.1f, 1e-6f));
    EXPECT_EQ(src.oneShotCount(), 2);

    src.Play();  // restarts the main clip only
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.4f, 1e-6f));
    EXPECT_EQ(src.timeSamples(), kFrameSamples);

    // Only the main clip's 0.1 drops out of the sum, leaving 0.2 + 0.1 from the two shots.
    src.Stop();
    w.Frames(1);
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.3f, 1e-6f));

    w.Frames(27);  // 30 frames in all: the half-second shots are over
    EXPECT_EQ(src.oneShotCount(), 0);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
}

// The scale given to the shot multiplies the source volume: 0.8 * 0.5 * 0.5 = 0.2.
TEST(AudioSource, OneShotFollowsSourceVolume) {
    AudioWorld w;
    auto& src = w.Source();
    src.volume = 0.5f;
    src.PlayOneShot(ConstantClip(0.8f, kRate), 0.5f);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.2f, 1e-6f));
    EXPECT_FALSE(src.isPlaying());  // only the main clip counts as playing
}

// Pause freezes the main clip and the one-shots together. The sum 0.5 + 0.25 after UnPause shows
// that both resumed, and the position moves from 3 to 4 frames as if the pause had taken no time.
TEST(AudioSource, PauseHoldsEverythingAndUnPauseGoesOn) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.Play();
    src.PlayOneShot(ConstantClip(0.25f, kRate));
    w.Frames(3);
    src.Pause();
    EXPECT_FALSE(src.isPlaying());
    EXPECT_TRUE(src.isPaused());
    w.Frames(5);
    EXPECT_EQ(src.timeSamples(), 3 * kFrameSamples);
    EXPECT_TRUE(AllEqual(w.Heard(5 * kFrameSamples), 0.0f));
    src.UnPause();
    w.Frames(1);
    EXPECT_TRUE(src.isPlaying());
    EXPECT_EQ(src.timeSamples(), 4 * kFrameSamples);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.75f));
}

// Heard(735) begins at the first sample of the newest frame and Heard(1) is its last one, so the
// two reads show a frame running from clip sample 0 to 734.
TEST(AudioSource, StopRewindsAndPlayStartsOver) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(RampClip(kRate));
    src.Play();
    w.Frames(4);
    src.Stop();
    EXPECT_EQ(src.timeSamples(), 0);
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
    src.Play();
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Heard(kFrameSamples).front(), 0.0f);
    EXPECT_FLOAT_EQ(w.Heard(1).front(), (kFrameSamples - 1.0f) / kRate);
}

TEST(AudioSource, TimeCanBeSetWhilePlaying) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(RampClip(kRate));
    src.Play();
    // Half a second is sample 22050, where the ramp holds 22050 / 44100 = 0.5, so the first value
    // heard proves the jump happened before mixing.
    src.SetTime(0.5);
    EXPECT_EQ(src.timeSamples(), kRate / 2);
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Heard(kFrameSamples).front(), 0.5f);
    EXPECT_NEAR(src.time(), 0.5 + kFrame, 1e-9);
}

TEST(AudioSource, SwitchingClipStopsTheMainClip) {
    AudioWorld w;
    auto& src = w.Source();
    auto a = ConstantClip(0.5f, kRate);
    src.SetClip(a);
    src.Play();
    // Setting the clip already in use must not interrupt it; only a different clip stops playback.
    src.SetClip(a);  // the same clip changes nothing
    EXPECT_TRUE(src.isPlaying());
    src.SetClip(ConstantClip(0.3f, kRate));
    EXPECT_FALSE(src.isPlaying());
    w.Frames(1);
    EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
}

// Disabling the component and deactivating its object must behave alike: main clip and one-shot
// both fall silent, and a later Play is refused with a log message.
TEST(AudioSource, DisabledOrInactiveSourceIsSilent) {
    for (bool viaObject : {false, true}) {
        AudioWorld w;
        auto& src = w.Source();
        src.SetClip(ConstantClip(0.5f, kRate));
        src.Play();
        src.PlayOneShot(ConstantClip(0.1f, kRate));
        w.Frames(1);
        if (viaObject)
            src.gameObject().SetActive(false);
        else
            src.SetEnabled(false);
        EXPECT_FALSE(src.isPlaying());
        w.Frames(1);
        EXPECT_TRUE(AllEqual(w.Heard(kFrameSamples), 0.0f));
        // Filled with ones beforehand, so zeros show that the call wrote the buffer.
        std::vector<float> tap(kFrameSamples, 1.0f);
        src.GetOutputData(tap.data(), kFrameSamples, 0);
        EXPECT_TRUE(AllEqual(tap, 0.0f));

        eng::LogCapture log;
        src.Play();
        EXPECT_FALSE(src.isPlaying());
        EXPECT_TRUE(log.Contains("disabled source"));
    }
}

TEST(AudioSource, PlayOnAwakePlaysEachTimeItIsEnabled) {
    AudioWorld w;
    auto& object = w.engine.scene().CreateObject("radio");
    // The object is inactive while the component is added and set up, so that activating it is the
    // first enabling that sees both the clip and playOnAwake.
    object.SetActive(false);
    auto& src = object.AddComponent<eng::AudioSource>();
    src.SetClip(ConstantClip(0.5f, kRate));
    src.playOnAwake = true;
    object.SetActive(true);
    EXPECT_TRUE(src.isPlaying());
    w.Frames(2);
    // Two frames had moved the position to 1470; going off and on again starts the clip from 0
    // instead of resuming it.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_EQ(src.timeSamples(), 0);
    EXPECT_TRUE(src.isPlaying());

    auto& quiet = w.Source("quiet");
    quiet.SetClip(ConstantClip(0.5f, kRate));
    quiet.SetEnabled(false);
    quiet.SetEnabled(true);
    EXPECT_FALSE(quiet.isPlaying());  // playOnAwake is off by default
}

TEST(AudioSource, PlayWithoutClipDoesNothing) {
    AudioWorld w;
    auto& src = w.Source();
    src.Play();
    EXPECT_FALSE(src.isPlaying());
    eng::LogCapture log;
    src.PlayOneShot(nullptr);
    EXPECT_EQ(src.oneShotCount(), 0);
    EXPECT_TRUE(log.Contains("PlayOneShot without a clip"));
}

// The original is playing when it is copied. The copy refers to the same clip object and has equal
// settings, yet starts out stopped.
TEST(AudioSource, CopiedSourceTakesSettingsButNotPlayback) {
    AudioWorld w;
    auto& src = w.Source("original");
    src.SetClip(ConstantClip(0.5f, kRate));
    src.volume = 0.3f;
    src.pitch = 1.5f;
    src.loop = true;
    src.Play();
    auto& copy = w.engine.scene().Instantiate(src.gameObject());
    auto* c = copy.GetComponent<eng::AudioSource>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clip(), src.clip());
    EXPECT_FLOAT_EQ(c->volume, 0.3f);
    EXPECT_FLOAT_EQ(c->pitch, 1.5f);
    EXPECT_TRUE(c->loop);
    EXPECT_FALSE(c->isPlaying());
}

}  // namespace

namespace {
using namespace audiotest;

// At half speed every second output sample falls between two clip samples; at the end of a
// looping clip the last one leads back into the first.
TEST(AudioSource, InterpolationAcrossTheEndOfTheClip) {
    struct Case {
        bool loop;
        std::vector<float> heard;
    };
    // Position 3.5 is the interesting one. Looping, it blends 3 with the first sample, 0, to give
    // 1.5, and position 4 wraps to 0. Without a loop there is no next sample, so 3 is held, and
    // from position 4 on the output is zero. All these halves are exact in floating point, so
    // plain equality works.
    for (const Case& c : {Case{true, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 1.5f, 0, 0.5f}},
                          Case{false, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3, 0, 0}}}) {
        AudioWorld w;
        auto clip = eng::CreateClip("steps", 4, 1, kRate);
        clip->SetData(std::vector<float>{0, 1, 2, 3}, 0);
        auto& src = w.Source();
        src.SetClip(clip);
        src.loop = c.loop;
        src.pitch = 0.5f;
        src.Play();
        w.Frames(1);
        std::vector<float> out(kFrameSamples);
        src.GetOutputData(out.data(), kFrameSamples, 0);
        EXPECT_EQ(std::vector<float>(out.begin(), out.begin() + 10), c.heard) << c.loop;
    }
}

}  // namespace
