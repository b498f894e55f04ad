// The live echo and the manual record of the sound switch's object.
#include <gtest/gtest.h>

#include "TalkingHome.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Screen.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MicrophoneRepeat.h"

namespace {
using talking_test::TalkingHome;

// The signal is a constant 0.25, so each copied sample must be 0.25 times power 2, or 0.5. Three
// frames fill only the front of the 44100-sample buffer: index 10 holds sound while index 40000 is
// still zero.
class Echo : public TalkingHome {};

TEST_F(Echo, CopiesWhatTheMicrophoneHeardTimesItsPowerIntoThePlayedClip) {
    mic->SetSignal([](double) { return 0.25f; });
    eng::GameObject& o = h.scene().CreateObject("echo");
    auto& source = o.AddComponent<eng::AudioSource>();
    auto& echo = o.AddComponent<MicrophoneRepeat>();
    echo.audioSource = &source;
    echo.power = 2.0f;
    h.Frames(3);
    EXPECT_TRUE(eng::Screen::neverSleep());
    ASSERT_NE(echo.audioClip, nullptr);
    EXPECT_EQ(echo.samples.size(), 44100u);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.clip()->data()[10], 0.5f);     // heard, doubled
    EXPECT_FLOAT_EQ(source.clip()->data()[40000], 0.0f);  // not heard yet
}

class ManualRecord : public TalkingHome {};

TEST_F(ManualRecord, ListensFourSecondsThenPlaysItBack) {
    StartHome();
    mic->SetSignal([](double) { return 0.25f; });
    MicControlC& sound = *h.Get<MicControlC>("MIC");
    auto* source = h.Find("MIC")->GetComponent<eng::AudioSource>();
    // Listening is checked on both sides of the four-second mark, at 3.9 s and again at 4.1 s,
    // where recording has ended and playback has begun.
    sound.Recodring();
    EXPECT_EQ(petState(), "25_slusa");  // "1_idle" is no state: the pet goes on listening
    EXPECT_TRUE(microphone->IsReaderRecording("", ""));
    h.Seconds(3.9);
    EXPECT_FALSE(source->isPlaying());
    h.Seconds(0.2);
    EXPECT_FALSE(microphone->IsReaderRecording("", ""));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(petState(), "Prica");
    // The clip is 10 seconds long although only about four were listened to, so sample 100 is read
    // from the part that was heard.
    EXPECT_EQ(source->clip()->length(), 10.0);
    EXPECT_FLOAT_EQ(source->clip()->data()[100], 0.25f);
}

}  // namespace
