// The mixer keeps what each source played and makes the samples only when they are read. Every
// reading must give, to the bit, what mixing each sample as it was played gives: the reference
// below is that way of mixing (each source rendered into a block over zeros as it plays, written
// to its latest output at once, summed into the master and clipped), driven by the same calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/OutputQueue.h"
#include "engine/audio/OutputTap.h"
#include "engine/audio/Voice.h"

using namespace audiotest;

namespace {

constexpr int kTap = eng::OutputTap::kDefaultCapacity;
constexpr int kBlock = 2048;  // the mixer's block

// Values with signs, zeros and odd fractions, interleaved over `channels`.
std::vector<float> Wobble(int frames, int channels, float phase) {
    std::vector<float> v(static_cast<std::size_t>(frames * channels));
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = i % 11 == 5 ? 0.0f : 0.7f * std::sin(0.031f * static_cast<float>(i) + phase);
    return v;
}

enum class Kind { Float, Int16 };

// The 16-bit clip takes its samples through a maker that owns a copy of them, since it may run
// after this function has returned. The float clip is filled in place through data(), which would
// turn a 16-bit clip into floats.
eng::ClipPtr MakeClip(Kind kind, int frames, int channels, int rate, float phase = 0.0f) {
    std::vector<float> v = Wobble(frames, channels, phase);
    if (kind == Kind::Int16)
        return eng::CreateDeferredClip(
            "pcm16", channels, rate, [v] { return v; }, eng::SampleFormat::Int16);
    auto clip = eng::CreateClip("float", frames, channels, rate);
    std::copy(v.begin(), v.end(), clip->data().begin());
    return clip;
}

// A source as it was played before blocks were kept: rendered and recorded as it goes.
struct LiveSource {
    float volume = 1.0f, pitch = 1.0f;
    bool loop = false, mute = false;
    float groupGain = 1.0f;
    eng::ClipPtr clip;
    eng::Voice main;
    bool playing = false, paused = false;
    std::vector<eng::Voice> oneShots;
    eng::OutputTap tap{2};

    // Returns whether the block is to be added to the master. On false, `out` may hold an earlier
    // source's block or this one's unheard zeros, so the caller must skip it. Each path writes
    // exactly `frames` frames to the tap, which keeps the source's latest output in step with the
    // master's.
    bool Render(float* out, int frames) {
        // A paused source leaves before its voices are moved, so they go on from the same position
        // when it is unpaused. One-shots alone are enough to keep a source sounding.
        if (paused || (!playing && oneShots.empty())) {
            tap.WriteSilence(frames);
            return false;
        }
        std::fill_n(out, 2 * frames, 0.0f);
        const float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
        // Times a clip's frequency this gives the clip frames stepped per output frame: a clip at
        // kRate played at pitch 0.75 steps by 0.75, and one at half that rate by 0.375.
        const double rate = std::clamp(pitch, 0.0f, 3.0f) / static_cast<double>(kRate);
        if (playing) {
            // Copied for each block, so a change of the source's loop flag reaches a sound that is
            // already playing.
            main.loop = loop;
            main.MixInto(out, frames, rate * main.clip->frequency(), gain);
            if (main.Finished()) {
                playing = false;
                main.position = 0.0;
            }
        }
        // One-shots follow the source's pitch and gain, each with its own scale on top. They are
        // added after the main voice and in the order they were started; float sums depend on
        // their order, so another order could differ in the last bit.
        for (eng::Voice& v : oneShots)
            v.MixInto(out, frames, rate * v.clip->frequency(), gain * v.volumeScale);
        // Removed only after mixing, so a one-shot that ends inside this block still has its last
        // frames heard.
        std::erase_if(oneShots, [](const eng::Voice& v) { return v.Finished(); });
        // This test comes after the mixing because a muted source still moves on: muted at frame 4
        // and unmuted at frame 9, it is heard again five frames further along, and a sound may end
        // while muted.
        if (gain == 0.0f) {
            tap.WriteSilence(frames);
            return false;
        }
        tap.Write(out, frames);
        return true;
    }
};

// The mix made sample by sample as it was played: the master's latest output and what a speaker
// taking the queue every frame heard.
struct LiveMix {
    std::vector<LiveSource> sources;
    eng::OutputTap master{2};
    eng::OutputTap heard{2};
    std::vector<float> everything;  // every block, as a listener receives it

    // Splits a long request into blocks, 5000 frames into 2048, 2048 and 904, and a request for 0
    // frames writes nothing. Sources are added in index order, which fixes how the float sums
    // round.
    void Mix(int frames, float masterGain) {
        std::vector<float> m(2 * kBlock), s(2 * kBlock);
        while (frames > 0) {
            const int n = std::min(frames, kBlock);
            frames -= n;
            std::fill_n(m.begin(), 2 * n, 0.0f);
            for (LiveSource& src : sources) {
                if (!src.Render(s.data(), n)) continue;
                for (int i = 0; i < 2 * n; ++i)
                    m[i] += s[i] * src.groupGain;
            }
            // Clipping is done once, on the finished sum after the master gain. Clipping each
            // source first would give another result: 0.8 and 0.8 at gain 0.5 make 0.8 here, not
            // 1.
            for (int i = 0; i < 2 * n; ++i)
                m[i] = std::clamp(m[i] * masterGain, -1.0f, 1.0f);
            master.Write(m.data(), n);
            heard.Write(m.data(), n);
            everything.insert(everything.end(), m.begin(), m.begin() + 2 * n);
        }
    }
};

// The same change made to a source of the game and to its live copy.
struct Change {
    // Counts calls to Mix, not samples, so a change falls at the start of a block whatever the
    // length of the frame.
    int frame;  // before this frame is mixed
    int source;
    std::function<void(eng::AudioSource&)> game;
    std::function<void(LiveSource&)> live;
};

// Starts the main voice again from frame 0 and lifts a pause; one-shots already sounding are left
// as they are.
Change Play(int frame, int source) {
    return {frame, source, [](eng::AudioSource& s) { s.Play(); },
            [](LiveSource& s) {
                s.paused = false;
                s.main = eng::Voice{s.clip, 0.0, s.loop, 1.0f};
                s.playing = true;
            }};
}
// Ends the main voice and lifts a pause, but the live copy's one-shots play on to their own ends.
Change Stop(int frame, int source) {
    return {frame, source, [](eng::AudioSource& s) { s.Stop(); },
            [](LiveSource& s) {
                s.playing = false;
                s.paused = false;
                s.main.position = 0.0;
            }};
}
// The clip is captured by value, so the change keeps it alive until its frame comes. A one-shot
// needs no main voice: it also sounds on a source that was stopped before.
Change OneShot(int frame, int source, eng::ClipPtr clip, float scale) {
    return {frame, source, [clip, scale](eng::AudioSource& s) { s.PlayOneShot(clip, scale); },
            [clip, scale](LiveSource& s) {
                s.oneShots.push_back(eng::Voice{clip, 0.0, false, scale});
            }};
}
// Pausing takes hold only while something sounds. If an idle source could be paused in the live
// copy, a one-shot started later would stay silent until the source was unpaused.
Change Pause(int frame, int source, bool on) {
    return {frame, source,
            [on](eng::AudioSource& s) {
                if (on)
                    s.Pause();
                else
                    s.UnPause();
            },
            [on](LiveSource& s) {
                if (!on)
                    s.paused = false;
                else if (s.playing || !s.oneShots.empty())
                    s.paused = true;
            }};
}
Change Mute(int frame, int source, bool on) {
    return {frame, source, [on](eng::AudioSource& s) { s.mute = on; },
            [on](LiveSource& s) { s.mute = on; }};
}
// Sets the pitch alone, so the voice keeps its position and takes the new step from there, even
// from between two clip frames.
Change Pitch(int frame, int source, float pitch) {
    return {frame, source, [pitch](eng::AudioSource& s) { s.pitch = pitch; },
            [pitch](LiveSource& s) { s.pitch = pitch; }};
}

// The starting state given to both the game's source and its live copy; a field added here has to
// be copied to both in PlayAndRead.
struct SourceSpec {
    eng::ClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool inGroup = false;  // routed through a group at -6 dB
};

struct Case {
    std::string name;
    std::vector<SourceSpec> sources;
    std::vector<Change> changes;
    std::vector<int> frames;  // frames mixed each game frame
    float masterDb = 0.0f;
};

// When the outputs are read: every frame, now and then, seldom (more than a whole latest output
// apart), only at the end, or never but with a listener receiving every block.
enum class Reading { EveryFrame, NowAndThen, Seldom, AtTheEnd, Listener };

// Stricter than comparing floats: 0.0 and -0.0 are equal as numbers but not as bits, so even the
// sign of a zero has to match. Two NaNs with the same bits count as the same.
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

std::vector<float> Latest(const eng::OutputTap& tap, int channel, int n) {
    std::vector<float> v(n);
    tap.Latest(channel, v.data(), n);
    return v;
}

// Every reading of the game's mix equals the live one's.
void ExpectSameReadings(const std::string& where, AudioWorld& w,
                        const std::vector<eng::AudioSource*>& game, const LiveMix& live) {
    // The sources are read before the master and the speaker's output, first for channel 0 and
    // then for channel 1, so later readings also cover blocks whose samples an earlier reading has
    // already asked for.
    for (int ch = 0; ch < 2; ++ch) {
        for (std::size_t k = 0; k < game.size(); ++k) {
            std::vector<float> got(kTap);
            ASSERT_TRUE(game[k]->GetOutputData(got.data(), kTap, ch));
            EXPECT_TRUE(SameBits(got, Latest(live.sources[k].tap, ch, kTap)))
                << where << ": source " << k << " channel " << ch;
        }
        std::vector<float> master(kTap);
        ASSERT_TRUE(w.mixer.GetOutputData(master.data(), kTap, ch));
        EXPECT_TRUE(SameBits(master, Latest(live.master, ch, kTap))) << where << ": master " << ch;
        EXPECT_TRUE(SameBits(w.Heard(kTap, ch), Latest(live.heard, ch, kTap)))
            << where << ": heard " << ch;
    }
    // Silence is asked about over the last frame alone, over longer stretches and over the whole
    // latest output, so a sound that ended a while ago must count in the long spans and not in the
    // short ones.
    for (std::size_t k = 0; k < game.size(); ++k)
        for (int n : {1, 735, 4096, kTap})
            EXPECT_EQ(game[k]->OutputIsSilent(n), live.sources[k].tap.LatestAreSilent(n))
                << where << ": source " << k << " silent over " << n;
}

// Runs one case through the game's mixer and the live mix side by side. Both get the same changes
// before each frame and the same frame lengths; `reading` decides only when the outputs are
// compared on the way. Whatever it is, they are compared once more at the end.
void PlayAndRead(const Case& c, Reading reading) {
    const std::string name =
        c.name + " (reading " + std::to_string(static_cast<int>(reading)) + ")";
    AudioWorld w;
    eng::AudioMixerGroup& group = w.mixer.AddGroup("Group");
    group.volumeDb = -6.0f;
    w.mixer.SetFloat("MasterVolume", c.masterDb);
    std::vector<float> listened;
    // Added before the first frame is mixed, because its record is compared with the live mix from
    // the very first block.
    if (reading == Reading::Listener)
        w.mixer.AddOutputListener([&listened](const float* v, int frames) {
            listened.insert(listened.end(), v, v + 2 * frames);
        });

    std::vector<eng::AudioSource*> game;
    LiveMix live;
    // Sources are made in the same order on both sides, so index k, which the changes use too,
    // means the same source in `game` and in `live`.
    for (const SourceSpec& s : c.sources) {
        eng::AudioSource& src = w.Source("source " + std::to_string(game.size()));
        src.SetClip(s.clip);
        src.loop = s.loop;
        src.volume = s.volume;
        src.pitch = s.pitch;
        if (s.inGroup) src.outputAudioMixerGroup = &group;
        game.push_back(&src);
        LiveSource l;
        l.clip = s.clip;
        l.loop = s.loop;
        l.volume = s.volume;
        l.pitch = s.pitch;
        l.groupGain = s.inGroup ? eng::DecibelsToGain(group.volumeDb) : 1.0f;
        live.sources.push_back(std::move(l));
    }

    for (std::size_t f = 0; f < c.frames.size(); ++f) {
        // Changes due on the same frame are applied in the order listed, each to both sides,
        // before that frame is mixed.
        for (const Change& ch : c.changes)
            if (ch.frame == static_cast<int>(f)) {
                ch.game(*game[ch.source]);
                ch.live(live.sources[ch.source]);
            }
        w.mixer.Mix(w.engine.scene(), c.frames[f]);
        // The speaker empties the queue on each frame, as the live mix writes `heard` on each
        // block. Frames left in the queue would make what was heard lag behind.
        w.speaker.Consume();
        live.Mix(c.frames[f], eng::DecibelsToGain(c.masterDb));
        // NowAndThen reads at frames 3, 10, 17 and so on, Seldom at 31 and 63. A case of 30 frames
        // is therefore read under Seldom only at the end, and one of 40 frames once on the way.
        const bool read = reading == Reading::EveryFrame ||
                          (reading == Reading::NowAndThen && f % 7 == 3) ||
                          (reading == Reading::Seldom && f % 32 == 31);
        if (read) ExpectSameReadings(name + " frame " + std::to_string(f), w, game, live);
        // Once the two sides differ, later frames would mostly repeat the same failure, so the run
        // ends at the first one.
        if (::testing::Test::HasFailure()) return;
    }
    if (reading == Reading::Listener) {
        EXPECT_TRUE(SameBits(listened, live.everything)) << name;
    }
    ExpectSameReadings(name + " at the end", w, game, live);
}

std::vector<int> Frames(int count, int each) {
    return std::vector<int>(static_cast<std::size_t>(count), each);
}

// The clips are made once and shared by the cases and by each way of reading them. A change that
// wrote to one, or called data() on a 16-bit one, would alter it for the runs that follow.
std::vector<Case> Cases() {
    const auto monoLoop = MakeClip(Kind::Int16, 3000, 1, kRate);
    const auto stereo16 = MakeClip(Kind::Int16, 5000, 2, kRate, 0.3f);
    const auto short16 = MakeClip(Kind::Int16, 2000, 1, kRate, 0.7f);
    const auto stereoFloat = MakeClip(Kind::Float, 2500, 2, kRate, 1.1f);
    const auto half16 = MakeClip(Kind::Int16, 4000, 2, 22050, 0.2f);
    const auto blip16 = MakeClip(Kind::Int16, 400, 1, kRate, 2.0f);
    const auto blipFloat = MakeClip(Kind::Float, 500, 1, kRate, 2.5f);
    // Lengths on both sides of the 2048-frame block, some that span several blocks, one of a
    // single frame and one of none at all; with the 30 ordinary ones added below they make 42
    // frames.
    std::vector<int> uneven = {735, 736, 100, 2500, 5000, 1, 0, 735, 3000, 735, 2047, 2049};
    for (int i = 0; i < 30; ++i)
        uneven.push_back(735);
    // Where the sounds end follows from the lengths. 2000 clip frames at pitch 1.5 last about 1333
    // output frames, so that sound ends inside its second frame of 735; 2500 at pitch 1 end inside
    // the fourth. In the loud case 12 dB is a gain of about 4, which takes a peak of 0.7 to about
    // 2.8, well past the clipping limit.
    return {
        {"mono 16-bit at pitch 1, looping", {{monoLoop, true}}, {Play(0, 0)}, Frames(40, 735)},
        {"stereo 16-bit at pitch 0.75, looping",
         {{stereo16, true, 0.8f, 0.75f}},
         {Play(1, 0)},
         Frames(40, 735)},
        {"mono 16-bit at pitch 1.5, ending inside a block",
         {{short16, false, 1.0f, 1.5f}},
         {Play(0, 0), Play(12, 0)},
         Frames(30, 735)},
        {"stereo floats at pitch 1, ending inside a block, played again",
         {{stereoFloat, false}},
         {Play(0, 0), Play(9, 0)},
         Frames(30, 735)},
        {"a 22050 Hz clip read at half steps, then pitch 1 from a half frame",
         {{half16, true, 1.0f, 0.7f}},
         {Play(0, 0), Pitch(5, 0, 1.0f), Pitch(11, 0, 2.3f), Pitch(15, 0, 0.0f),
          Pitch(18, 0, 1.0f)},
         Frames(30, 735)},
        {"one-shots of both kinds over a looping clip, in a group",
         {{monoLoop, true, 0.6f, 1.0f, true}, {stereo16, false}},
         {Play(0, 0), OneShot(2, 0, blip16, 0.5f), OneShot(2, 0, blip16, 1.5f),
          OneShot(6, 0, blipFloat, 1.0f), OneShot(7, 1, blip16, 1.0f), Play(8, 1)},
         Frames(30, 735)},
        {"paused, muted and stopped on the way",
         {{monoLoop, true}, {stereo16, true, 0.5f, 1.25f}},
         {Play(0, 0), Play(0, 1), Pause(3, 0, true), Mute(4, 1, true), Pause(6, 0, false),
          Mute(9, 1, false), Stop(12, 0), OneShot(14, 0, blip16, 1.0f), Stop(16, 1)},
         Frames(40, 735)},
        {"frames of every length, loud enough to clip",
         {{monoLoop, true}, {stereo16, true, 1.0f, 1.1f}, {stereoFloat, true, 1.0f, 0.9f, true}},
         {Play(0, 0), Play(2, 1), Play(4, 2), Stop(9, 2)},
         uneven,
         12.0f},
        {"a long silence before and after a short sound",
         {{short16, false}},
         {Play(30, 0)},
         Frames(80, 735)},
    };
}

TEST(KeptBlocks, EveryReadingIsWhatMixingEachSampleAsItPlayedGives) {
    for (const Case& c : Cases())
        for (Reading r : {Reading::EveryFrame, Reading::NowAndThen, Reading::Seldom,
                          Reading::AtTheEnd, Reading::Listener}) {
            PlayAndRead(c, r);
            if (HasFailure()) return;
        }
}

// A block keeps 16-bit samples alive and float samples as they were played: what a source
// played does not change when its clip is turned into floats or written to before it is read.
TEST(KeptBlocks, ALaterChangeToTheClipDoesNotChangeWhatWasPlayed) {
    for (Kind kind : {Kind::Int16, Kind::Float}) {
        AudioWorld a, b;  // b is read as it plays, a only after its clip changed
        // Equal samples in two separate clips, so writing to A's leaves B's as it was.
        const auto clipA = MakeClip(kind, 3000, 2, kRate), clipB = MakeClip(kind, 3000, 2, kRate);
        eng::AudioSource& srcA = a.Source();
        eng::AudioSource& srcB = b.Source();
        srcA.SetClip(clipA);
        srcB.SetClip(clipB);
        srcA.Play();
        srcB.Play();
        std::vector<float> expected(kTap), got(kTap);
        for (int f = 0; f < 3; ++f) {
            a.Frames(1);
            b.Frames(1);
            // Read on each frame so that B's samples are made while its clip is unchanged; the
            // last reading is the one compared below.
            ASSERT_TRUE(srcB.GetOutputData(expected.data(), kTap, 1));
        }
        // Covers the whole clip, 3000 frames of two channels, so no original sample is left in it
        // for a late reading to find.
        std::vector<float> loud(2 * 3000, 0.9f);
        clipA->SetData(loud, 0);  // turns a 16-bit clip into floats first
        ASSERT_TRUE(srcA.GetOutputData(got.data(), kTap, 1));
        EXPECT_TRUE(SameBits(got, expected)) << static_cast<int>(kind);
        EXPECT_EQ(a.Heard(kTap, 1), b.Heard(kTap, 1));
    }
}

// The game's headless speaker keeps nothing: the queue is counted and thrown away unread, and
// the master's latest output can still be read, the same as when the speaker takes it.
TEST(KeptBlocks, ASpeakerThatKeepsNothingLeavesTheLatestOutputAsItWas) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    // Built by hand because AudioWorld comes with a speaker whose output can be read back; the 0
    // here is what makes this one keep nothing.
    auto& speaker = engine.AddSubsystem<eng::NullAudioOutput>(mixer, 0);
    AudioWorld reference;
    // Both engines get the same source and equal clips, so the speaker is the difference under
    // test.
    for (eng::Engine* e : {&engine, &reference.engine}) {
        auto& src = e->scene().CreateObject("music").AddComponent<eng::AudioSource>();
        src.SetClip(MakeClip(Kind::Int16, 5000, 1, kRate));
        src.loop = true;
        src.Play();
    }
    for (int f = 0; f < 50; ++f) {
        engine.Step(kFrame);
        reference.Frames(1);
    }
    EXPECT_EQ(speaker.consumedFrames(), 50 * kFrameSamples);
    // Nothing may pile up: frames thrown away leave the queue just as frames taken do.
    EXPECT_EQ(mixer.output().queuedFrames(), 0);
    EXPECT_TRUE(speaker.Latest(0, 100).empty());
    std::vector<float> got(kTap), expected(kTap);
    ASSERT_TRUE(mixer.GetOutputData(got.data(), kTap, 0));
    ASSERT_TRUE(reference.mixer.GetOutputData(expected.data(), kTap, 0));
    EXPECT_TRUE(SameBits(got, expected));
    EXPECT_TRUE(SameBits(got, reference.Heard(kTap, 0)));
}

// With no speaker the queue fills up to its second; taken at last, every frame is made, though
// most of them are older than the latest output.
TEST(KeptBlocks, AQueueTakenLateGivesEveryFrameItHolds) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    auto& src = engine.scene().CreateObject("music").AddComponent<eng::AudioSource>();
    src.SetClip(MakeClip(Kind::Int16, 7000, 2, kRate));
    src.loop = true;
    src.pitch = 0.9f;
    src.Play();
    LiveMix live;
    LiveSource l;
    l.clip = src.clip();
    l.loop = true;
    l.pitch = 0.9f;
    // Puts the live voice where Play() puts it, at frame 0 and looping, since no list of changes
    // is run here.
    l.main = eng::Voice{l.clip, 0.0, true, 1.0f};
    l.playing = true;
    live.sources.push_back(std::move(l));
    for (int f = 0; f < 50; ++f) {
        mixer.Mix(engine.scene(), kFrameSamples);
        live.Mix(kFrameSamples, 1.0f);
    }
    // Checked before taking: if the queue had dropped its oldest frames, the comparison with the
    // whole live mix would be out of step.
    ASSERT_EQ(mixer.output().queuedFrames(), 50 * kFrameSamples);
    std::vector<float> taken(2 * 50 * kFrameSamples);
    ASSERT_EQ(mixer.output().Take(taken.data(), 50 * kFrameSamples), 50 * kFrameSamples);
    EXPECT_TRUE(SameBits(taken, live.everything));
}

// Frames pushed before their samples exist are counted like others, and read as the filler
// writes them: frame k holds k and k + 0.5, so every frame read says which one it is.
TEST(KeptBlocks, AQueueOfFramesWrittenLaterGivesTheFramesItHolds) {
    struct Op {
        enum { Push, PushLater, Take, Discard, Resize } what;
        // For Resize this is the new capacity; for the other operations it is the number of frames
        // moved.
        std::int64_t frames;
    };
    struct QueueCase {
        const char* name;
        std::vector<Op> ops;
    };
    // Frame numbers count from the first push and go on through drops. In the second case 250
    // frames go into a queue of 100, so what is held starts at frame 150 or later. In the last, 90
    // pushed and a capacity of 40 leave frame 50 or later, and 15 more move that to 65 or later.
    // Each list has to end with a Take large enough to empty the queue, which is checked after it.
    const std::vector<QueueCase> cases = {
        {"pushed later, taken in parts",
         {{Op::PushLater, 30}, {Op::Take, 10}, {Op::PushLater, 5}, {Op::Take, 50}}},
        {"more than it holds",
         {{Op::PushLater, 250}, {Op::Take, 40}, {Op::PushLater, 90}, {Op::Take, 200}}},
        {"both kinds of push",
         {{Op::Push, 60},
          {Op::PushLater, 70},
          {Op::Push, 20},
          {Op::Take, 30},
          {Op::PushLater, 10},
          {Op::Take, 200}}},
        {"thrown away, then read",
         {{Op::PushLater, 80}, {Op::Discard, 50}, {Op::PushLater, 40}, {Op::Take, 200}}},
        {"resized with frames to come",
         {{Op::PushLater, 90},
          {Op::Resize, 40},
          {Op::PushLater, 15},
          {Op::Take, 200},
          {Op::Resize, 300},
          {Op::PushLater, 280},
          {Op::Take, 300}}},
    };
    for (const QueueCase& c : cases) {
        eng::OutputQueue q(2, 100);
        std::int64_t writtenUpTo = 0;  // the filler writes every frame pushed so far
        // Writes from the first unwritten frame up to the last one pushed, including frames the
        // queue may have dropped since: after 250 are pushed later it hands over 0 to 249. Fill is
        // given the number of the first frame, so the queue can tell where the values belong.
        q.SetFiller([&] {
            std::vector<float> v;
            for (std::int64_t k = writtenUpTo; k < q.pushedFrames(); ++k) {
                v.push_back(static_cast<float>(k));
                v.push_back(static_cast<float>(k) + 0.5f);
            }
            q.Fill(writtenUpTo, v.data(), q.pushedFrames() - writtenUpTo);
            writtenUpTo = q.pushedFrames();
        });
        for (const Op& op : c.ops) {
            // Read before the operation, as a Take moves it on; it is the number the first frame
            // taken must carry.
            const std::int64_t before = q.oldestFrame();
            std::vector<float> out(
                static_cast<std::size_t>(2 * std::max<std::int64_t>(op.frames, 1)));
            switch (op.what) {
                case Op::Push: {
                    std::vector<float> v;
                    // Numbering goes on from the frames already pushed, written or not, so both
                    // kinds of push make one unbroken run of values.
                    for (std::int64_t k = q.pushedFrames(); k < q.pushedFrames() + op.frames; ++k) {
                        v.push_back(static_cast<float>(k));
                        v.push_back(static_cast<float>(k) + 0.5f);
                    }
                    // A filler writes what is still to come first, then the new frames go in.
                    q.Push(v.data(), op.frames);
                    // The frames just pushed came with their samples, so the filler must start
                    // after them next time.
                    writtenUpTo = q.pushedFrames();
                    break;
                }
                case Op::PushLater:
                    q.PushUnwritten(op.frames);
                    break;
                case Op::Take: {
                    const std::int64_t n = q.Take(out.data(), op.frames);
                    // After the take, queuedFrames() + n is what the queue held before it. With 30
                    // pushed, 10 taken and 5 more pushed, a Take of 50 must give 25.
                    EXPECT_EQ(n, std::min(op.frames, q.queuedFrames() + n)) << c.name;
                    for (std::int64_t i = 0; i < n; ++i) {
                        ASSERT_EQ(out[2 * i], static_cast<float>(before + i)) << c.name << " " << i;
                        ASSERT_EQ(out[2 * i + 1], static_cast<float>(before + i) + 0.5f) << c.name;
                    }
                    break;
                }
                case Op::Discard:
                    // Discarding moves the oldest frame on just as taking does: with 80 pushed and
                    // 50 thrown away, the next Take starts at frame 50.
                    EXPECT_EQ(q.Discard(op.frames), op.frames) << c.name;
                    break;
                case Op::Resize:
                    q.SetCapacityFrames(op.frames);
                    break;
            }
            // Holds after each operation: the frames held are the newest ones pushed, without a
            // gap, and never more than the capacity, even straight after it shrinks.
            EXPECT_EQ(q.oldestFrame() + q.queuedFrames(), q.pushedFrames()) << c.name;
            EXPECT_LE(q.queuedFrames(), q.capacityFrames()) << c.name;
        }
        EXPECT_EQ(q.queuedFrames(), 0) << c.name;
    }
}

// Moving a voice on without reading it ends exactly where mixing it ends, call after call.
TEST(KeptBlocks, AVoiceMovedOnEndsWhereMixingItEnds) {
    // `step` is in clip frames per output frame and `start` is a position in the clip, which may
    // lie between two frames.
    struct VoiceCase {
        int frames, channels;
        bool loop;
        double step, start;
    };
    // The voices that do not loop end within the first call of 735: 700 frames at step 1.5 last
    // about 467, and 650 to 700 at step 1 lasts 50. The calls after that check a voice that has
    // already finished. Step 0 must leave the position at 499.5, and 299 is the last frame of its
    // clip, so the half step after it falls between the end and the start.
    for (Kind kind : {Kind::Int16, Kind::Float})
        for (VoiceCase c :
             {VoiceCase{1000, 1, true, 1.0, 0.0}, VoiceCase{1000, 2, true, 1.0, 0.5},
              VoiceCase{999, 1, true, 0.75, 3.0}, VoiceCase{700, 2, false, 1.5, 0.0},
              VoiceCase{700, 1, false, 1.0, 650.0}, VoiceCase{500, 2, true, 2.9, 10.25},
              VoiceCase{500, 1, true, 0.0, 499.5}, VoiceCase{300, 2, true, 0.5, 299.0}}) {
            const auto clip = MakeClip(kind, c.frames, c.channels, kRate);
            eng::Voice mixed{clip, c.start, c.loop, 1.0f}, moved = mixed;
            std::vector<float> out(2 * 2048);
            // The mixed values are not looked at, so the buffer is not cleared between calls; it
            // has room for the longest, 2048 frames.
            for (int n : {735, 2048, 1, 736, 300, 2000}) {
                mixed.MixInto(out.data(), n, c.step, 0.5f);
                moved.Advance(n, c.step);
                // Compared by bits because a step such as 2.9 has no exact binary form: adding it
                // 735 times can round differently from adding 735 * 2.9 once. Neither voice is
                // reset between calls, so a small difference would carry into the calls that
                // follow.
                ASSERT_EQ(std::bit_cast<std::uint64_t>(moved.position),
                          std::bit_cast<std::uint64_t>(mixed.position))
                    << c.frames << " " << c.step << " " << c.start;
                ASSERT_EQ(moved.Finished(), mixed.Finished());
            }
        }
}

}  // namespace
