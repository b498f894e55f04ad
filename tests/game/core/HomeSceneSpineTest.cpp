// The home scene starts end to end and holds every object that other parts message by name.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/testing/Harness.h"
#include "game/core/Loading.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/home/RoomManager.h"
#include "game/host/adsVanta.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/colourcircle/Picker.h"
#include "game/needs/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MikControl.h"

namespace {

// Loads the real home scene for each test. GoogleTest builds a new fixture per test, so each
// starts with its own engine. No frame is run here: a test that needs the start-up finished has to
// step the frames itself.
class HomeSceneSpine : public ::testing::Test {
  protected:
    void SetUp() override {
        RegisterGameScenes(h.engine().scenes());
        h.engine().LoadSceneNow(SceneNumbers::Home);
    }
    eng::testing::Harness h;
};

TEST_F(HomeSceneSpine, AllTenManagersReportStarted) {
    // The registry's start sequence takes two frames to end; before that allStarted() is still
    // false.
    h.Frames(2);
    Managers* registry = h.Get<Managers>("Managers");
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->allStarted());
    // Besides the summary flag, the status of each manager is read, so a failure is not hidden
    // behind allStarted().
    for (IGameManager* m : registry->startSequence()) {
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->status(), ManagerStatus::Started);
    }
}

// Read as the scene is created, before its first frame. A first run's pet is awake already.
TEST_F(HomeSceneSpine, SharedFlagsStartAtTheirInitialValues) {
    EXPECT_FALSE(Managers::Arrangement()->isActiveArrangment);
    EXPECT_FALSE(Managers::Wardrobe()->isActiveWarderobe);
    EXPECT_TRUE(Managers::Player()->isAwake);
    EXPECT_FALSE(Managers::Room()->isInBedRoom());
    EXPECT_FALSE(Managers::Room()->OpenPause);
    // From here on the flags are statics of their classes, not fields of objects in the scene.
    // They outlive a harness, so a value left over from an earlier test in the same process would
    // show here unless loading the home sets it back.
    EXPECT_FALSE(PlayGuitar::isOpen);
    EXPECT_FALSE(Xylophone::IsOpenXyl);
    EXPECT_FALSE(MiniGames::OpenMiniPanel);
    EXPECT_FALSE(MikControl::udarac);
    EXPECT_FALSE(MikControl::isSpeaking);
    EXPECT_FALSE(MikControl::MicControlIcon);
    EXPECT_FALSE(AudioVisualizer::Record_can);
    EXPECT_FALSE(AudioVisualizer::IsRecording);
    EXPECT_FALSE(adsVanta::IMA_rewardVideo);
    EXPECT_EQ(Moneyyy::Money, 0);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 0);
    EXPECT_FALSE(Loading::isFocus1);
}

// One message by object name and operation name. withArgument selects the SendMessage call that
// passes a string, here an empty one.
struct Message {
    const char* object;
    const char* operation;
    bool withArgument;
};

// SendMessage throws when the object or the operation is not found, so a call that does not throw
// proves that both names are still right. Renaming an object or a handler without its senders
// fails here.
TEST_F(HomeSceneSpine, EveryNamedMessageHasItsReceiver) {
    const Message messages[] = {{"MikrofonPonavljac", "stopzasobe", false},
                                {"MIC", "ClosePanels", false},
                                {"Konzola2d", "Close", false},
                                {"GameManagers", "QuitSettings", false},
                                {"Ads", "Banerce", true},
                                {"Ads", "BanerceGAsi", true}};
    for (const Message& m : messages) {
        // Names the pair in a failure, for example "Ads.Banerce", since the loop shares the same
        // two expectations.
        SCOPED_TRACE(std::string(m.object) + "." + m.operation);
        if (m.withArgument)
            EXPECT_NO_THROW(h.scene().SendMessage(m.object, m.operation, ""));
        else
            EXPECT_NO_THROW(h.scene().SendMessage(m.object, m.operation));
    }
}

// Each flag is raised before its message is sent, so finding it lowered afterwards shows that the
// handler ran and not just that the flag was never set.
TEST_F(HomeSceneSpine, MessagesActOnTheirOwners) {
    MiniGames::OpenMiniPanel = true;
    h.scene().SendMessage("Konzola2d", "Close");
    EXPECT_FALSE(MiniGames::OpenMiniPanel);

    MikControl::isSpeaking = true;
    AudioVisualizer::Record_can = true;
    h.scene().SendMessage("MikrofonPonavljac", "stopzasobe");
    EXPECT_FALSE(MikControl::isSpeaking);
    EXPECT_FALSE(AudioVisualizer::Record_can);

    // Shown first and hidden second: the order makes the second check mean something, as the
    // banner has to go from on to off.
    h.scene().SendMessage("Ads", "Banerce", "");
    EXPECT_TRUE(h.Get<adsVanta>("Ads")->bannerShown());
    h.scene().SendMessage("Ads", "BanerceGAsi", "");
    EXPECT_FALSE(h.Get<adsVanta>("Ads")->bannerShown());
}

// Covers both ways a message can miss: an unknown object, and a known object without the
// operation. The first must also leave the missing name in the log.
TEST_F(HomeSceneSpine, AMessageToANameNoObjectBearsEndsTheSendingStep) {
    EXPECT_THROW(h.scene().SendMessage("NoSuchObject", "Close"), eng::SceneMessageError);
    EXPECT_THROW(h.scene().SendMessage("Konzola2d", "NoSuchOperation"), eng::SceneMessageError);
    EXPECT_TRUE(h.log().Contains("NoSuchObject"));
}

TEST_F(HomeSceneSpine, TheAdvertObjectSurvivesSceneLoadsAndIsNotDuplicated) {
    // The pointer is kept across the load, so the comparison below tells the same object from a
    // new one with the same name.
    eng::GameObject* ads = h.Find("Ads");
    h.engine().scenes().LoadScene(SceneNumbers::Home);
    h.Frames(3);  // the load ends the first frame; the start-up needs two more
    EXPECT_EQ(h.Find("Ads"), ads);
    // Find gives back one object even if two share a name, so duplicates are found by counting
    // over the whole scene.
    int count = 0;
    for (eng::GameObject* o : h.scene().Objects())
        count += o->name == "Ads";
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(h.Get<Managers>("Managers")->allStarted());
}

}  // namespace
