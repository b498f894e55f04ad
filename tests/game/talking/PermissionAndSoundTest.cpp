// The recording permission, the microphone check and the master sound switch on the home scene.
#include <gtest/gtest.h>

#include "TalkingHome.h"
#include "engine/host/SimulatedHost.h"
#include "engine/ui/Image.h"
#include "game/host/SimulatedPhone.h"
#include "game/talking/MicControlC.h"
#include "game/talking/MicrophoneAgain.h"
#include "game/talking/PremisijeZaTalkinga.h"

namespace {
using talking_test::TalkingHome;

constexpr const char* kRequest = "RequestAudioRecordingPremission";
constexpr const char* kAnswer = "GivePremissionToRecordAudioFromAS";

class Permission : public TalkingHome {};

// Seven seconds go past the sixth, when a start without the permission would have sent its
// request.
TEST_F(Permission, HeldAtStartShowsTheControlsAndAsksNothing) {
    StartHome(true);
    EXPECT_TRUE(Shown("MicObject"));
    EXPECT_TRUE(MikControl::MicControlIcon);
    EXPECT_TRUE(PremisijeZaTalkinga::hasRecPremission);
    h.Seconds(7.0);
    EXPECT_EQ(host->CountOf(kRequest), 0);
}

TEST_F(Permission, RefusedHidesTheControlsAndGrantedLaterWorksAtOnce) {
    StartHome(false);
    EXPECT_FALSE(Shown("MicObject"));
    EXPECT_FALSE(MikControl::MicControlIcon);
    EXPECT_TRUE(h.log().Contains("NemaPermisiju"));
    // Speech is present from here on, so a cycle count of zero below comes from the missing
    // permission and not from silence.
    Speak(0.3f);
    h.Seconds(5.0);
    EXPECT_EQ(host->CountOf(kRequest), 0);  // asked 6 s after the start
    EXPECT_EQ(repeat().cyclesStarted(), 0);
    h.Seconds(1.0);
    EXPECT_EQ(host->CountOf(kRequest), 1);
    EXPECT_EQ(repeat().cyclesStarted(), 0);  // speech never starts a cycle meanwhile

    host->Answer("RecordingPermission", kAnswer, "tRuE");  // any letter case
    // Two frames are enough both for the answer to take effect and for the waiting speech to start
    // its cycle.
    h.Frames(2);
    EXPECT_TRUE(Shown("MicObject"));
    EXPECT_TRUE(MikControl::MicControlIcon);
    EXPECT_EQ(repeat().cyclesStarted(), 1);  // the speech already heard starts it

    host->Answer("RecordingPermission", kAnswer, "maybe");  // not a boolean: nothing changes
    h.Frames(1);
    EXPECT_TRUE(MikControl::MicControlIcon);
    host->Answer("RecordingPermission", kAnswer, "False");
    h.Frames(1);
    EXPECT_FALSE(Shown("MicObject"));
    EXPECT_FALSE(MikControl::MicControlIcon);
    EXPECT_FALSE(PremisijeZaTalkinga::hasRecPremission);
}

TEST_F(Permission, UntickingTheToggleWithoutThePermissionAsksForIt) {
    StartHome(false);
    // The toggle is ticked first so that the next call is a real change. Exactly one request for
    // the two calls means ticking alone asks nothing, and no time is run here that could bring the
    // timed request.
    repeat().Mikrofon->SetIsOn(true);
    repeat().Mikrofon->SetIsOn(false);
    EXPECT_EQ(host->CountOf(kRequest), 1);
    EXPECT_FALSE(MikControl::MicControlIcon);  // until the answer comes
}

// The rejection is set up before the home starts and meets the request made at six seconds. The
// wait of 6.2 s leaves a little time for the failure to be handled.
TEST_F(Permission, AFailedRequestCountsAsRefused) {
    host->Reject(kRequest);
    StartHome(false);
    h.Seconds(6.2);
    EXPECT_EQ(host->CountOf(kRequest), 1);
    EXPECT_FALSE(PremisijeZaTalkinga::hasRecPremission);
    EXPECT_TRUE(h.log().Contains("recording permission request failed"));
}

// The rejection must come before StartHome, as the query belongs to the start. A failed query
// differs from a refusal: the controls stay shown, though the icon flag is false, and the request
// at six seconds never comes.
TEST_F(Permission, AFailedQueryLeavesTheControlsAsBuiltAndAsksNothing) {
    host->Reject(talking_test::kPermissionQuery);
    StartHome(false);
    EXPECT_TRUE(Shown("MicObject"));
    EXPECT_FALSE(MikControl::MicControlIcon);
    h.Seconds(7.0);
    EXPECT_EQ(host->CountOf(kRequest), 0);
}

TEST_F(Permission, TheMicrophoneCheckShowsTheHostsAnswer) {
    StartHome();
    MicrophoneAgain& check = *h.Get<MicrophoneAgain>("MicrophoneAgain");
    check.MicControl();
    EXPECT_EQ(host->CountOf("ProveriMikrofon"), 1);
    // The refusing answer comes first, so that a "2" wrongly taken for "1" would show as a changed
    // sprite.
    host->Answer("MicrophoneAgain", "IzASo_Mikrofon", "0");
    h.Frames(1);
    EXPECT_EQ(check.miccon->sprite, check.NeRadi);
    host->Answer("MicrophoneAgain", "IzASo_Mikrofon", "2");  // neither: unchanged
    h.Frames(1);
    EXPECT_EQ(check.miccon->sprite, check.NeRadi);
    host->Answer("MicrophoneAgain", "IzASo_Mikrofon", "1");
    h.Frames(1);
    EXPECT_EQ(check.miccon->sprite, check.Radi);
}

TEST(SimulatedPhone, TheMicrophoneCheckAnswersWhetherACaptureDeviceExists) {
    for (bool exists : {true, false}) {
        eng::SimulatedHost host(SimulatedPhoneTable([exists] { return exists; }));
        host.Call("ProveriMikrofon", "");
        // Advancing by zero seconds is enough to make the answer ready, so the check replies
        // without a delay.
        host.Advance(0.0);
        const auto answers = host.TakeAnswers();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].object, "MicrophoneAgain");
        EXPECT_EQ(answers[0].argument, exists ? "1" : "0");
    }
}

class NoMicrophone : public TalkingHome {
  protected:
    // The empty argument leaves the home without a capture device, which the empty options list
    // below confirms.
    NoMicrophone() : TalkingHome({}) {}
};

TEST_F(NoMicrophone, TheGameSaysSoOnceAndGoesOn) {
    StartHome();
    // Eight seconds give many frames in which the message could be logged again, so a count of one
    // shows that it is not repeated.
    h.Seconds(8.0);
    EXPECT_EQ(h.log().Count("no capture device"), 1);
    EXPECT_EQ(MicrophoneInput::Jacina, 0.0f);
    EXPECT_EQ(repeat().cyclesStarted(), 0);
    EXPECT_TRUE(h.Get<MicrophoneInput>("MicrophoneInput")->options.empty());
}

class SoundSwitch : public TalkingHome {};

// The toggle works in reverse of its name: ticked means sound off. A stored 2 stands for off and 1
// for on. Loading ticks the toggle but leaves the mixer at 0, and closing the panels is what
// brings it to -80. Unticking then sets -3.9 at once and stores 1.
TEST_F(SoundSwitch, ASavedSoundOffTicksTheToggleButLeavesTheMixerUntilApplied) {
    h.store().SetFloat("Sound1", 2.0f);
    StartHome();
    MicControlC& sound = *h.Get<MicControlC>("MIC");
    EXPECT_TRUE(sound.isSoundOn->isOn());
    EXPECT_EQ(*mixer->GetFloat("MasterVolume"), 0.0f);
    sound.ClosePanels();
    EXPECT_EQ(*mixer->GetFloat("MasterVolume"), -80.0f);

    sound.isSoundOn->SetIsOn(false);  // the player turns the sound on
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), -3.9f);
    EXPECT_EQ(h.store().GetFloat("Sound1"), 1.0f);
    EXPECT_EQ(MicControlC::SoundSave, 1.0f);
}

// The limit lies just above 10: at exactly 10 the pet still counts as sleepy and the mixer stays
// at -3.9, while at 10.5 opening the mini games drops it to -80. The sleepy case runs first,
// because the mute would otherwise already be in place.
TEST_F(SoundSwitch, TheMiniGamesMuteOnlyAPetThatIsNotSleepy) {
    StartHome();
    MicControlC& sound = *h.Get<MicControlC>("MIC");
    sound.ToogleSound();
    Managers::Player()->sleep->value = 10.0f;
    sound.OpenMiniGames();
    EXPECT_FLOAT_EQ(*mixer->GetFloat("MasterVolume"), -3.9f);
    Managers::Player()->sleep->value = 10.5f;
    sound.OpenMiniGames();
    EXPECT_EQ(*mixer->GetFloat("MasterVolume"), -80.0f);
}

}  // namespace
