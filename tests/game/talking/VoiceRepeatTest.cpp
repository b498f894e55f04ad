// The voice repeat on the real home scene: the cycle's steps, hits and room changes, and the
// level monitor that shares the microphone with the recordings.
#include <gtest/gtest.h>

#include "TalkingHome.h"
#include "engine/audio/AudioSource.h"
#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

namespace {
using talking_test::TalkingHome;

class VoiceRepeat : public TalkingHome {};

TEST_F(VoiceRepeat, LoudSpeechRunsTheCycleListenTalkIdle) {
    StartHome();
    ASSERT_TRUE(MikControl::MicControlIcon);
    Speak(0.3f);
    h.Seconds(0.2);  // five loud frames, then the next frame asks
    EXPECT_TRUE(MikControl::isSpeaking);
    EXPECT_EQ(petState(), "slusa");
    EXPECT_EQ(repeat().cyclesStarted(), 1);
    EXPECT_EQ(microphone->readerCount(""), 2);  // the monitor and the recording

    h.Seconds(6.2);  // 6 s of listening, 0.1 s, then the playback
    EXPECT_EQ(petState(), "prica");
    EXPECT_EQ(repeat().cyclesPlayed(), 1);
    EXPECT_TRUE(repeat().aud->isPlaying());
    EXPECT_EQ(repeat().aud->pitchShift, 1.5f);
    EXPECT_EQ(repeat().aud->clip()->length(), 6.0);  // all of the listening

    // The talking lasts 1.1 + (seconds of sound counted so far, here 1) + 1 + 0.5 s, then the
    // pet idles for 2 s before the cycle is over.
    Speak(0.0f);
    h.Seconds(4.0);
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_TRUE(MikControl::isSpeaking);
    h.Seconds(2.0);
    EXPECT_FALSE(MikControl::isSpeaking);
    EXPECT_FALSE(AudioVisualizer::Record_can);
    EXPECT_EQ(repeat().cyclesStarted(), 1);
}

// The monitor and the recording read one capture of the device: when the cycle ends its
// recording, the monitor still hears, and a second sentence starts a second cycle.
TEST_F(VoiceRepeat, TheMonitorStillHearsAfterACycleEndedItsRecording) {
    StartHome();
    Speak(0.3f);
    h.Seconds(6.5);
    EXPECT_FALSE(microphone->IsReaderRecording("", ""));
    EXPECT_TRUE(microphone->IsReaderRecording(MicrophoneInput::kReader, ""));
    EXPECT_GT(MicrophoneInput::Jacina, 10.0f);
    EXPECT_EQ(mic->openCount(), 1);  // never reopened

    h.Seconds(10.0);  // the cycle ends; the speech goes on
    EXPECT_EQ(repeat().cyclesStarted(), 2);
}

TEST_F(VoiceRepeat, AHeadTouchWhileListeningEndsItAndTheNextCycleWaitsForThePause) {
    StartHome();
    Speak(0.3f);
    h.Seconds(1.0);
    ASSERT_EQ(petState(), "slusa");
    h.scene().SendMessage("MikrofonPonavljac", "HitPause");  // what a head touch sends
    h.Frames(1);
    EXPECT_FALSE(MikControl::isSpeaking);
    EXPECT_FALSE(microphone->IsReaderRecording("", ""));
    EXPECT_FALSE(AudioVisualizer::Record_can);
    h.Seconds(4.8);  // still within the 5 s
    EXPECT_EQ(repeat().cyclesStarted(), 1);
    h.Seconds(0.5);  // the pause is over; the speech goes on
    EXPECT_FALSE(MikControl::udarac);
    EXPECT_EQ(repeat().cyclesStarted(), 2);
    EXPECT_EQ(repeat().cyclesPlayed(), 0);
}

TEST_F(VoiceRepeat, ARoomChangeDuringThePlaybackStopsTheSoundAndIdles) {
    StartHome();
    Speak(0.3f);
    h.Seconds(6.5);
    ASSERT_TRUE(repeat().aud->isPlaying());
    Managers::Room()->goToKitchen();
    EXPECT_FALSE(repeat().aud->isPlaying());
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_FALSE(MikControl::isSpeaking);
}

TEST_F(VoiceRepeat, AHungryPetNeverStartsOneUntilFed) {
    StartHome();
    EatManager& hunger = *Managers::Player()->eat;
    hunger.StopAllSequences();
    hunger.value = 10.0f;
    Speak(0.3f);
    h.Seconds(1.0);
    EXPECT_TRUE(AudioVisualizer::Record_can);
    EXPECT_EQ(repeat().cyclesStarted(), 0);
    hunger.value = 11.0f;
    h.Frames(2);
    EXPECT_EQ(repeat().cyclesStarted(), 1);
}

TEST_F(VoiceRepeat, WithTheToggleTickedSpeechStartsNothing) {
    StartHome();
    repeat().Mikrofon->SetIsOn(true);
    EXPECT_FALSE(MikControl::MicControlIcon);
    Speak(0.3f);
    h.Seconds(1.0);
    EXPECT_EQ(repeat().cyclesStarted(), 0);
    repeat().Mikrofon->SetIsOn(false);  // held permission: enabled again at once
    EXPECT_TRUE(MikControl::MicControlIcon);
    h.Frames(2);
    EXPECT_EQ(repeat().cyclesStarted(), 1);
}

TEST_F(VoiceRepeat, TheFrequencyEstimateReadsTheRealFrequency) {
    StartHome();
    Speak(0.3f, 1000.0);
    h.Seconds(0.5);
    // Bins of 44100 / (2 * 8192) = 2.7 Hz: the tone reads 1000 Hz, not twice that.
    EXPECT_NEAR(MicrophoneInput::FREKVENCIJA, 1000.0f, 3.0f);
}

}  // namespace
