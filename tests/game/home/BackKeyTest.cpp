// The back key with every branch, the quit panel and the gift panel.
#include "engine/input/Input.h"
#include "game/customisation/ArrangementManager.h"
#include "game/home/Gift.h"
#include "game/host/adsVanta.h"
#include "game/interaction/Xylophone.h"
#include "game/minigames/MiniGames.h"
#include "game/scenes/HomeLayout.h"
#include "game/talking/MicControlC.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// Adds keyboard input to the home scene so that tests can press the back key by injecting it. The
// input subsystem is added in the constructor, before a test calls StartHome.
class BackKey : public HomeFixture {
  protected:
    BackKey() { input = &h.engine().AddSubsystem<eng::Input>(); }

    // The back key held for `frames` frames, then let go.
    void HoldBack(int frames) {
        // An injected key stays down until it is released, so HoldBack(5) runs five frames with
        // the key down and a sixth after letting go.
        input->InjectKey(eng::kBackKey, true);
        h.Frames(frames);
        input->InjectKey(eng::kBackKey, false);
        h.Frames(1);
    }
    // Tests compare this counter before and after a press, so its starting value does not matter.
    int MicPanelsClosed() { return h.Get<MicControlC>("MIC")->panelsClosed(); }

    eng::Input* input = nullptr;
};

TEST_F(BackKey, WithNoPanelOpenItPausesBehindTheQuitPanelAndSavesEverything) {
    SetLaterRun(0);
    StartHome();
    // The flag is cleared by hand so that finding it true later can only come from the back key.
    room().OpenPause = false;
    // The extra value leaves a write pending; the count of 0 after the press then proves that the
    // store was really saved.
    h.store().SetInt("unsaved", 1);
    ASSERT_GT(h.store().pendingCount(), 0u);

    HoldBack(5);
    EXPECT_TRUE(Shown("QuitPanel"));
    EXPECT_TRUE(room().OpenPause);
    EXPECT_EQ(petPosition(), HomeLayout::PausePosition);
    for (const char* icon : {"Play", "ArrangeIcon", "WarderobeIcon", "MicObject", "CoinsIcon"})
        EXPECT_FALSE(Shown(icon)) << icon;
    EXPECT_EQ(h.store().pendingCount(), 0u);
    EXPECT_TRUE(h.store().HasKey(PrefsKeys::items));

    // The pause holds: a room button does nothing behind the quit panel.
    room().goToKitchen();
    EXPECT_FALSE(Shown("Kitchen"));
    h.Seconds(1.0);
    EXPECT_TRUE(Shown("QuitPanel"));
}

TEST_F(BackKey, TheNoButtonRestoresTheLivingRoomItsIconsAndThePetsPlace) {
    SetLaterRun(0);
    StartHome();
    HoldBack(1);
    ASSERT_TRUE(Shown("QuitPanel"));
    // The flag is raised by hand to show that the No button clears it.
    Managers::Arrangement()->isActiveArrangment = true;

    h.Get<eng::Button>("QuitNo")->Click();
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(room().OpenPause);
    EXPECT_FALSE(Managers::Arrangement()->isActiveArrangment);
    EXPECT_EQ(petPosition(), HomeLayout::CharacterLivingRoomPostion);
    for (const char* icon :
         {"Play", "ArrangeIcon", "WarderobeIcon", "MicObject", "Volume", "CoinsIcon"})
        EXPECT_TRUE(Shown(icon)) << icon;
    EXPECT_TRUE(Shown("livingRoom"));
}

TEST_F(BackKey, TheNoButtonInTheBedroomPutsThePetBackToBed) {
    SetLaterRun(3);
    StartHome();
    ASSERT_TRUE(Shown("BedRoom"));
    HoldBack(1);
    room().NoQuit();
    EXPECT_EQ(petPosition(), HomeLayout::CharacterBedRoomPostion);
    // These two icons come back in the living room but must stay hidden in the bedroom.
    EXPECT_FALSE(Shown("WarderobeIcon"));
    EXPECT_FALSE(Shown("Play"));
    EXPECT_FALSE(Shown("QuitPanel"));
}

TEST_F(BackKey, TheYesButtonSavesTheStoreAndTheFridgeAndEndsTheRun) {
    SetLaterRun(1);
    StartHome();
    HoldBack(1);
    // Opening the quit panel has already saved the food, so the key is removed here. Its return
    // below can then only be the work of the Yes button.
    h.store().DeleteKey(PrefsKeys::items);
    h.Get<eng::Button>("QuitYes")->Click();
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_TRUE(h.store().HasKey(PrefsKeys::items));
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

TEST_F(BackKey, InTheSupermarketItReturnsToTheKitchenAfterAFifthOfASecond) {
    SetLaterRun(1);
    StartHome();
    room().goToSupermarket();
    MiniGames::OpenMiniPanel = false;
    // HoldBack is not used because it would run another frame after the release, and the times
    // below are counted from the press.
    input->InjectKey(eng::kBackKey, true);
    h.Frames(1);
    input->InjectKey(eng::kBackKey, false);
    EXPECT_TRUE(Shown("Supermarket"));
    // The checks stand on both sides of the 0.2 second delay: after 0.1 seconds the supermarket is
    // still shown, and after 0.1 + 0.15 = 0.25 it has gone.
    h.Seconds(0.1);
    EXPECT_TRUE(Shown("Supermarket"));
    h.Seconds(0.15);
    EXPECT_FALSE(Shown("Supermarket"));
    EXPECT_TRUE(Shown("Kitchen"));
    EXPECT_FALSE(Shown("QuitPanel"));
}

TEST_F(BackKey, ItClosesTheSettingsPopupAndTellsTheVoiceControls) {
    SetLaterRun(0);
    StartHome();
    h.scene().SendMessage("GameManagers", "OpenSet");
    ASSERT_TRUE(Shown("SetPopUp"));
    const int closedBefore = MicPanelsClosed();
    HoldBack(1);
    // Closing is delayed, so the test waits a little longer than a fifth of a second before
    // looking.
    h.Seconds(0.25);
    EXPECT_FALSE(Shown("SetPopUp"));
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_EQ(MicPanelsClosed(), closedBefore + 1);  // one frame of the press: one sequence
}

TEST_F(BackKey, ItClosesTheHouseInterstitial) {
    SetLaterRun(0);
    StartHome();
    h.Find("InterStitial")->SetActive(true);
    HoldBack(1);
    h.Seconds(0.25);
    EXPECT_FALSE(Shown("InterStitial"));
    EXPECT_FALSE(Shown("QuitPanel"));
}

TEST_F(BackKey, WithTheMiniGamePanelSavedOpenItClosesTheConsole) {
    SetLaterRun(1);
    StartHome();
    // The open panel is held both in a static flag and in the store, and the test sets the two to
    // agree.
    MiniGames::OpenMiniPanel = true;
    h.store().SetInt(PrefsKeys::OpenMini, 1);
    HoldBack(1);
    // The pet is moved at once, while the flag stays true until the delay has passed, so both
    // moments are checked.
    EXPECT_EQ(petPosition(), HomeLayout::CharacterLivingRoomPostion);
    EXPECT_TRUE(MiniGames::OpenMiniPanel);
    h.Seconds(0.25);
    EXPECT_FALSE(MiniGames::OpenMiniPanel);
    EXPECT_FALSE(Shown("QuitPanel"));
}

TEST_F(BackKey, WithTheMusicModeOpenItDoesNothingButSaySo) {
    SetLaterRun(0);
    StartHome();
    FlagFor music(Xylophone::IsOpenXyl);
    HoldBack(2);
    // Waiting past the usual delay makes sure that no late reaction follows the press.
    h.Seconds(0.3);
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_FALSE(room().OpenPause);
    EXPECT_TRUE(h.log().Contains("music mode"));
}

TEST_F(BackKey, TheGiftIconCannotBeTappedWhileTheSettingsPopupIsOpen) {
    SetLaterRun(0);
    StartHome();
    h.Find("Gift")->SetActive(true);
    h.scene().SendMessage("GameManagers", "OpenSet");
    // The click has to be ignored here. The same click after QuitSettings works, which shows that
    // the open popup was what blocked it.
    h.Get<eng::Button>("Gift")->Click();
    EXPECT_FALSE(Shown("Gift1"));
    EXPECT_FALSE(room().OpenPause);

    h.scene().SendMessage("GameManagers", "QuitSettings");
    h.Get<eng::Button>("Gift")->Click();
    EXPECT_TRUE(Shown("Gift1"));
    EXPECT_TRUE(room().OpenPause);
    EXPECT_FALSE(Shown("HudCanvas"));
    EXPECT_FALSE(Shown("Gift"));
    EXPECT_EQ(petPosition(), HomeLayout::PausePosition);
}

TEST_F(BackKey, BackWithTheGiftPanelOpenClosesItWithoutAVideo) {
    SetLaterRun(0);
    StartHome();
    h.Find("Gift")->SetActive(true);
    h.Get<eng::Button>("Gift")->Click();
    ASSERT_TRUE(Shown("Gift1"));
    // Clearing the calls after the panel has opened makes the count below cover the back press
    // alone.
    ClearCalls();
    HoldBack(1);
    EXPECT_FALSE(Shown("Gift1"));
    EXPECT_FALSE(Shown("QuitPanel"));
    EXPECT_TRUE(Shown("HudCanvas"));
    EXPECT_FALSE(room().OpenPause);
    EXPECT_EQ(CallsOf("ShowRewardVide0"), 0);
    EXPECT_EQ(petPosition(), HomeLayout::CharacterLivingRoomPostion);
}

TEST_F(BackKey, TheGiftPanelsVideoButtonStartsTheVideoAndGoesBackToTheLivingRoom) {
    SetLaterRun(1);
    StartHome();
    // The flag is set before the button is clicked; starting the video must use it up, so it is
    // false afterwards.
    adsVanta::IMA_rewardVideo = true;
    h.Find("Gift")->SetActive(true);
    h.Get<eng::Button>("Gift")->Click();
    ClearCalls();
    h.Get<eng::Button>("Gift1Video")->Click();
    EXPECT_EQ(Calls("ShowRewardVide0", ""), 1);
    EXPECT_FALSE(adsVanta::IMA_rewardVideo);
    EXPECT_FALSE(Shown("Gift1"));
    EXPECT_TRUE(Shown("livingRoom"));
    EXPECT_FALSE(room().OpenPause);
}

}  // namespace
}  // namespace home_test
