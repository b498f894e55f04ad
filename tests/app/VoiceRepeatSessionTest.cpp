// The pet repeats real speech: a sentence spoken by espeak-ng (a test dependency, made at test
// time) is the microphone; the pet listens, talks back in its higher voice and goes back to
// idle, and what the speakers played is read from --audio-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "RunPet.h"
#include "VoiceMeasure.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// The pet's voice factor set in the home scene.
constexpr double kPitchFactor = 1.5;
constexpr double kListening = 6.1;  // 6 s of listening and the 0.1 s before the playback

struct Session {
    nlohmann::json dump;
    eng::ClipPtr heard;  // what the speakers played
};

// Half a second of silence, then the sentence `times` times over: the file the microphone hears.
std::string MakeSpeech(const TempDir& dir, int times = 1) {
    const std::string spoken = (dir / "spoken.wav").string();
    const std::string command =
        "espeak-ng -w '" + spoken + "' 'Hello! I am your little cat. Do you want to play with me?'";
    if (std::system(command.c_str()) != 0) return {};
    eng::ClipPtr voice = eng::LoadWav(spoken);
    if (!voice) return {};
    const int rate = voice->frequency();
    auto file = eng::CreateClip("speech", voice->samples() * times + rate / 2, 1, rate);
    for (int i = 0; i < times; ++i)
        std::copy(voice->data().begin(), voice->data().end(),
                  file->data().begin() + rate / 2 + i * voice->samples());
    const std::string path = (dir / ("speech" + std::to_string(times) + ".wav")).string();
    return eng::SaveWav(*file, path, eng::WavFormat::Float32) ? path : std::string();
}

Session Play(const TempDir& dir, const std::string& mic, double seconds, const std::string& name,
             const std::string& script = "", const std::string& host = "none") {
    std::vector<std::string> args = {"--headless",
                                     "--scene",
                                     "1",
                                     "--seconds",
                                     std::to_string(seconds),
                                     "--host",
                                     host,
                                     "--now",
                                     "2026-12-20T10:00:00",
                                     "--data-dir",
                                     (dir / (name + "-data")).string(),
                                     "--audio-out",
                                     (dir / (name + ".wav")).string(),
                                     "--dump-state",
                                     (dir / (name + ".json")).string()};
    if (!mic.empty()) {
        args.push_back("--mic-file");
        args.push_back(mic);
    }
    if (!script.empty()) {
        pettest::WriteFile(dir / (name + ".txt"), script);
        args.push_back("--script");
        args.push_back((dir / (name + ".txt")).string());
    }
    auto r = RunPet(args, 120.0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    Session s;
    s.dump = nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
    s.heard = eng::LoadWav((dir / (name + ".wav")).string());
    return s;
}

std::vector<float> Left(const eng::ClipPtr& clip) {
    return pettest::Channel({clip->data().begin(), clip->data().end()}, clip->channels(), 0);
}

// A microphone that hears nothing: the baseline runs have a microphone too, so the home plays
// the same sounds in both runs (no background music where the pet can hear).
std::string MakeSilence(const TempDir& dir, double seconds) {
    const int rate = 22050;
    auto file = eng::CreateClip("silence", static_cast<int>(seconds * rate), 1, rate);
    const std::string path = (dir / "silence.wav").string();
    return eng::SaveWav(*file, path, eng::WavFormat::Float32) ? path : std::string();
}

// What the pet's voice added to the speakers: the run less the same run with a silent microphone.
// Headless runs are deterministic, so the home's own sounds (its tunes, the touches' sounds)
// cancel out sample for sample.
std::vector<float> VoiceHeard(const Session& withVoice, const Session& without) {
    std::vector<float> a = Left(withVoice.heard);
    const std::vector<float> b = Left(without.heard);
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        a[i] -= b[i];
    return a;
}

class VoiceRepeat : public ::testing::Test {
  protected:
    void SetUp() override {
        speech = MakeSpeech(dir);
        ASSERT_FALSE(speech.empty()) << "espeak-ng is a test dependency: scripts/install-deps.sh";
    }
    TempDir dir;
    std::string speech;
};

TEST_F(VoiceRepeat, ThePetListensThenTalks) {
    // Listening at 3 s, talking at 8 s (each a run of its own, so each stays short).
    const Session listening = Play(dir, speech, 3.0, "listening");
    EXPECT_EQ(listening.dump["pet"]["state"], "slusa");
    EXPECT_TRUE(listening.dump["talking"]["isSpeaking"].get<bool>());
    const Session talking = Play(dir, speech, 8.0, "talking");
    EXPECT_EQ(talking.dump["pet"]["state"], "prica");
}

TEST_F(VoiceRepeat, ThePetSaysTheWordsBackHigherInTheSameTimeAndIdlesAgain) {
    const Session done = Play(dir, speech, 15.0, "done");
    const Session home = Play(dir, MakeSilence(dir, 30.0), 15.0, "done-home");
    EXPECT_EQ(done.dump["pet"]["state"], "1_Idle");
    EXPECT_EQ(done.dump["talking"]["cyclesStarted"], 1);
    EXPECT_EQ(done.dump["talking"]["cyclesPlayed"], 1);
    EXPECT_FALSE(done.dump["talking"]["isSpeaking"].get<bool>());
    EXPECT_EQ(done.dump["talking"]["microphone"], "File speech1.wav");

    // The speakers: silent while the pet listens, then the words.
    ASSERT_NE(done.heard, nullptr);
    ASSERT_NE(home.heard, nullptr);
    EXPECT_EQ(done.heard->frequency(), 44100);
    const std::vector<float> out = VoiceHeard(done, home);
    // (In its first half second the home greets the pet, which the listening cuts short.)
    const pettest::VoicedSpan before = pettest::FindVoice(
        std::vector<float>(out.begin(), out.begin() + static_cast<long>(5.5 * 44100)), 44100, 1.0);
    EXPECT_DOUBLE_EQ(before.length(), 0.0) << "something sounded during the listening";
    const pettest::VoicedSpan said = pettest::FindVoice(out, 44100, 5.5);
    EXPECT_GT(said.start, kListening) << said.start;

    const eng::ClipPtr in = eng::LoadWav(speech);
    ASSERT_NE(in, nullptr);
    const std::vector<float> spoken(in->data().begin(), in->data().end());
    const pettest::VoicedSpan original = pettest::FindVoice(spoken, in->frequency());
    // The first frames of speech, heard before the cycle began, are the only ones missing.
    EXPECT_NEAR(said.length(), original.length(), 0.1 * original.length())
        << said.start << ".." << said.end << " for " << original.start << ".." << original.end;

    const double pitchIn = pettest::MedianPitch(spoken, in->frequency(), original);
    const double pitchOut = pettest::MedianPitch(out, 44100, said);
    ASSERT_GT(pitchIn, 0.0);
    EXPECT_NEAR(pitchOut / pitchIn, kPitchFactor, 0.1 * kPitchFactor)
        << pitchIn << " Hz became " << pitchOut << " Hz";
}

TEST_F(VoiceRepeat, AHeadTapWhileListeningEndsTheCycleWithNoPlayback) {
    // The tap at 2 s ends the listening: nothing is played back; the sentence is still going on,
    // but no cycle starts again until the hit pause is over at 7 s.
    const Session tapped = Play(dir, speech, 12.0, "tapped", "at 2.0 tap headCollider\n");
    const Session tappedHome =
        Play(dir, MakeSilence(dir, 30.0), 12.0, "tapped-home", "at 2.0 tap headCollider\n");
    EXPECT_EQ(tapped.dump["talking"]["cyclesPlayed"], 0);
    EXPECT_EQ(tapped.dump["talking"]["cyclesStarted"], 1);
    EXPECT_FALSE(tapped.dump["talking"]["udarac"].get<bool>());
    ASSERT_NE(tapped.heard, nullptr);
    ASSERT_NE(tappedHome.heard, nullptr);
    const std::vector<float> out = VoiceHeard(tapped, tappedHome);
    // Only the tap's own reaction sounds; no voice plays back after the listening's end.
    const pettest::VoicedSpan late = pettest::FindVoice(out, 44100, 6.0);
    EXPECT_DOUBLE_EQ(late.length(), 0.0) << late.start << ".." << late.end;
}

TEST_F(VoiceRepeat, AfterAHeadTapTheNextCycleWaitsForTheHitPause) {
    // Speech that goes on past the pause starts the next cycle when the pause is over, not
    // before (the tap at 2 s holds the repeat off until 7 s).
    const std::string longer = MakeSpeech(dir, 2);
    ASSERT_FALSE(longer.empty());
    const Session held = Play(dir, longer, 6.9, "held", "at 2.0 tap headCollider\n");
    EXPECT_EQ(held.dump["talking"]["cyclesStarted"], 1);
    EXPECT_TRUE(held.dump["talking"]["udarac"].get<bool>());
    const Session next = Play(dir, longer, 7.5, "next", "at 2.0 tap headCollider\n");
    EXPECT_EQ(next.dump["talking"]["cyclesStarted"], 2);
    EXPECT_EQ(next.dump["pet"]["state"], "slusa");
}

TEST_F(VoiceRepeat, ARoomChangeDuringThePlaybackSilencesItAndThePetIdles) {
    const Session moved = Play(dir, speech, 10.0, "moved", "at 7.5 tap EatButton\n");
    const Session movedHome =
        Play(dir, MakeSilence(dir, 30.0), 10.0, "moved-home", "at 7.5 tap EatButton\n");
    EXPECT_EQ(moved.dump["room"], 1);
    EXPECT_EQ(moved.dump["pet"]["state"], "1_Idle");
    EXPECT_FALSE(moved.dump["talking"]["isSpeaking"].get<bool>());
    EXPECT_EQ(moved.dump["talking"]["cyclesPlayed"], 1);
    ASSERT_NE(moved.heard, nullptr);
    ASSERT_NE(movedHome.heard, nullptr);
    const std::vector<float> out = VoiceHeard(moved, movedHome);
    const pettest::VoicedSpan said = pettest::FindVoice(out, 44100, 5.5);
    EXPECT_GT(said.start, kListening);
    // The words stop at the switch.
    const pettest::VoicedSpan after = pettest::FindVoice(out, 44100, 7.6, 0.05);
    EXPECT_DOUBLE_EQ(after.length(), 0.0) << after.start << ".." << after.end;
}

// On the simulated phone the permission is asked 6 s after the start, in its dialog, which a
// script answers in a headless run.
TEST_F(VoiceRepeat, RefusedThePetNeverRepeatsAndTheMicrophoneHides) {
    const std::string talkative = MakeSpeech(dir, 3);
    const Session refused =
        Play(dir, talkative, 14.0, "refused", "at 6.5 permission deny\n", "sim");
    EXPECT_EQ(refused.dump["talking"]["cyclesStarted"], 0);
    EXPECT_FALSE(refused.dump["talking"]["MicControlIcon"].get<bool>());
    EXPECT_FALSE(refused.dump["talking"]["hasRecPremission"].get<bool>());
    const auto& active = refused.dump["activeObjects"];
    EXPECT_EQ(std::count(active.begin(), active.end(), "MicObject"), 0);
    bool asked = false;
    for (const auto& call : refused.dump["hostCalls"])
        asked = asked || call[0] == "RequestAudioRecordingPremission";
    EXPECT_TRUE(asked);
}

TEST_F(VoiceRepeat, AllowedLateTheMicrophoneShowsAndWorksAtOnce) {
    const std::string talkative = MakeSpeech(dir, 3);
    const Session before = Play(dir, talkative, 8.9, "before", "at 9.0 permission allow\n", "sim");
    EXPECT_EQ(before.dump["talking"]["cyclesStarted"], 0);
    const Session allowed =
        Play(dir, talkative, 9.3, "allowed", "at 9.0 permission allow\n", "sim");
    EXPECT_EQ(allowed.dump["talking"]["cyclesStarted"], 1);
    EXPECT_EQ(allowed.dump["pet"]["state"], "slusa");
    const auto& active = allowed.dump["activeObjects"];
    EXPECT_EQ(std::count(active.begin(), active.end(), "MicObject"), 1);
}

TEST(NoCaptureDevice, TheGameSaysSoOnceAndTheMicrophoneCheckShowsItFailing) {
    TempDir dir;
    const Session quiet = Play(dir, "", 9.0, "quiet",
                               "at 6.5 permission allow\nat 7.0 tap MicOptionsButton\n"
                               "at 7.5 tap MicCheck\n",
                               "sim");
    EXPECT_EQ(quiet.dump["talking"]["microphones"].size(), 0u);
    EXPECT_EQ(quiet.dump["talking"]["microphoneCheck"], "fails");
    EXPECT_EQ(quiet.dump["talking"]["cyclesStarted"], 0);
    const std::string log = pettest::ReadFile(dir / "quiet-data" / "pet.log");
    std::size_t lines = 0;
    for (std::size_t at = log.find("no capture device"); at != std::string::npos;
         at = log.find("no capture device", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

}  // namespace
