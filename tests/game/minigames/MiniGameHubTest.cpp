// The console's panel in the real home scene: its guard and the sleepy hint, the button
// sequence, closing, the panel restored after a visit, the launchers' save-and-wait and the
// greyed launchers of games not built yet.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "game/customisation/ArrangementManager.h"
#include "game/customisation/WardrobeMenager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/minigames/ConsoleTap.h"
#include "game/minigames/GameMiniMAnager.h"
#include "game/minigames/MiniGames.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/kit/MiniGameExits.h"
#include "game/minigames/kit/MiniGamePause.h"
#include "game/minigames/minigameList.h"
#include "game/needs/EatManager.h"
#include "game/needs/HappinesMiniGames.h"
#include "game/needs/SleepManager.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace playtime_test {
namespace {

// Drives the console's panel in a home scene by calling the same handlers and buttons a player
// would reach, then reads the result from what is shown, the saved preferences, the static open
// flag and the state dump. Most tests start a home, set the sleep meter, tap the console and then
// close the panel or press a launcher. Launches through the panel run on a delay, so those tests
// advance harness time before they look at the scene number, where 1 is home. The last tests leave
// the panel aside and check the plain game list and the shared kit object of the mini-game scenes.
class Hub : public PlaytimeFixture {
  protected:
    // The later-run state has to be in place before the home starts, because the start reads what
    // was saved. The fresh-install test calls StartHome alone for the opposite case.
    void StartAwakeHome() {
        SetLaterRun(0);
        StartHome();
    }
    void SetSleep(float value) { Managers::Player()->sleep->value = value; }
    // Calls the handler itself, with no pointer event sent through input, so a tap that is refused
    // was refused by the game's own conditions.
    void TapConsole() { h.Get<ConsoleTap>("ConsoleTv")->OnPointerDown(); }
    bool PanelOpen() { return Shown("MiniGamePanel"); }
    // Looked up on each call, so it still fits after StartHome has run again within one test. It
    // needs a home to be loaded.
    MiniGames& hub() { return *h.Get<MiniGames>("Konzola2d"); }
};

TEST_F(Hub, ATapOnTheConsoleOpensThePanelAndSavesIt) {
    StartAwakeHome();
    SetSleep(50);
    TapConsole();
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(MiniGames::OpenMiniPanel);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::OpenMini), 1);
    // Opening also moves the pet, to the room's pause place; the close test checks the way back.
    EXPECT_EQ(petPosition(), room().PausePosition);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["hub"]["OpenMini"], 1);
    EXPECT_EQ(dump["hub"]["OpenMiniPanel"], true);
}

TEST_F(Hub, TheSleepMeterDecidesBetweenPanelHintAndNothing) {
    struct Case {
        float sleep;
        bool opens;
        bool hint;
    };
    // The limit is 10 and strict on both sides: 11 opens the panel, 9 shows the hint, and exactly
    // 10 does neither.
    for (const Case c : {Case{11, true, false}, Case{10, false, false}, Case{9, false, true}}) {
        StartAwakeHome();
        SetSleep(c.sleep);
        TapConsole();
        EXPECT_EQ(PanelOpen(), c.opens) << c.sleep;
        EXPECT_EQ(Shown("SleepyHint"), c.hint) << c.sleep;
        h.Seconds(2.1);
        EXPECT_FALSE(Shown("SleepyHint")) << c.sleep;
        // Opening stores OpenMini as 1, and a home started with that shows the panel again.
        // Closing puts 0 back, so the cases of 10 and 9 begin with it shut.
        hub().Close();
    }
}

TEST_F(Hub, AModeShowPauseOrSleepingPetKeepsThePanelShut) {
    StartAwakeHome();
    // Well above the limit of 10, so tiredness can't be what keeps the panel shut below.
    SetSleep(80);
    Managers::Arrangement()->isActiveArrangment = true;
    TapConsole();
    EXPECT_FALSE(PanelOpen());
    Managers::Arrangement()->isActiveArrangment = false;

    Managers::Wardrobe()->isActiveWarderobe = true;
    TapConsole();
    EXPECT_FALSE(PanelOpen());
    Managers::Wardrobe()->isActiveWarderobe = false;

    {
        home_test::FlagFor show(PlayGuitar::isOpen);
        TapConsole();
        EXPECT_FALSE(PanelOpen());
    }
    room().OpenPause = true;
    TapConsole();
    EXPECT_FALSE(PanelOpen());
    room().OpenPause = false;

    Managers::Player()->isAwake = false;
    TapConsole();
    EXPECT_FALSE(PanelOpen());
    Managers::Player()->isAwake = true;

    // With each block lifted the same tap works, which shows that the refusals came from the
    // blocks and not from the setup.
    TapConsole();
    EXPECT_TRUE(PanelOpen());
}

TEST_F(Hub, TheSideIconOpensThePanelHalfASecondLater) {
    StartAwakeHome();
    SetSleep(50);
    h.Get<eng::Button>("Play")->Click();
    h.Seconds(0.4);
    EXPECT_FALSE(PanelOpen());
    // 0.55 s in total, so the two checks bracket the half second.
    h.Seconds(0.15);
    EXPECT_TRUE(PanelOpen());
}

TEST_F(Hub, CloseShutsThePanelAndBringsThePetBack) {
    StartAwakeHome();
    SetSleep(50);
    TapConsole();
    h.Get<eng::Button>("MiniGameClose")->Click();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(MiniGames::OpenMiniPanel);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::OpenMini), 0);
    EXPECT_EQ(petPosition(), room().CharacterLivingRoomPostion);
    EXPECT_TRUE(Shown("ButonsMain"));
    EXPECT_TRUE(Shown("HudCanvas"));
}

TEST_F(Hub, ThePanelIsShownAgainOnAStartAfterAVisit) {
    SetLaterRun(0);
    // Stands for a visit that left the panel open; it must be stored before StartHome to be seen
    // by the start.
    h.store().SetInt(PrefsKeys::OpenMini, 1);
    StartHome();
    EXPECT_TRUE(PanelOpen());
    EXPECT_TRUE(MiniGames::OpenMiniPanel);
    EXPECT_EQ(h.Get<eng::AudioSource>("Character")->volume, 0.0f);
}

TEST_F(Hub, AFreshInstallStartsWithThePanelHidden) {
    StartHome();
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(MiniGames::OpenMiniPanel);
    EXPECT_EQ(h.Get<eng::AudioSource>("Character")->volume, 1.0f);
}

TEST_F(Hub, ALauncherSavesThePetThenLoadsItsGameFourTenthsOfASecondLater) {
    StartAwakeHome();
    SetSleep(50);
    TapConsole();
    // Changed in memory only. Finding 42 in the store straight after the click, before any time
    // passes, shows that the save comes before the wait.
    Managers::Player()->eat->value = 42;
    h.Get<eng::Button>("CircleLauncher")->Click();
    EXPECT_EQ(h.store().GetFloat(PrefsKeys::eatValue), 42.0f);
    EXPECT_TRUE(h.store().HasKey(PrefsKeys::firstLaunch));
    h.Seconds(0.35);
    EXPECT_EQ(Scene(), 1);
    // 0.45 s after the click: still home at 0.35 s, in the game now, so the load falls between the
    // two.
    h.Seconds(0.1);
    EXPECT_EQ(Scene(), MiniGameScenes::ColourCircle);
    // The panel stays open in the store, so it is shown again on return.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::OpenMini), 1);
}

TEST_F(Hub, LaunchersOfGamesNotBuiltAreGreyedAndDoNothing) {
    StartAwakeHome();
    SetSleep(50);
    TapConsole();
    const char* launchers[] = {"JumpLauncher",    "MazeLauncher",    "CarLauncher",
                               "ArcheryLauncher", "ShooterLauncher", "SnakeLauncher",
                               "ClockLauncher"};
    // Runs parallel to the launchers: entry i is the scene that launcher i would load, so both
    // arrays must keep the same order and length.
    const int scenes[] = {3, 4, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < std::size(launchers); ++i) {
        if (h.engine().scenes().Has(scenes[i])) continue;  // built since
        EXPECT_FALSE(Interactable(launchers[i])) << launchers[i];
        h.Get<eng::Button>(launchers[i])->Click();
    }
    EXPECT_TRUE(Interactable("CircleLauncher"));
    // Called by name (a script), an unbuilt game's launcher does nothing either (while the maze
    // game is not built).
    if (!h.engine().scenes().Has(MiniGameScenes::MazeBalls)) {
        // A direct call goes round the greyed button, so the operation has to check for the scene
        // itself.
        h.Get<GameMiniMAnager>("MiniGamePanel")->CatFly();
        // Longer than the launchers' 0.4 s wait, so a load that was wrongly scheduled would have
        // happened before the scene is checked.
        h.Seconds(1.0);
    }
    EXPECT_EQ(Scene(), 1);
}

TEST_F(Hub, BothMazeLaunchersLoadSceneFour) {
    // A stand-in for the maze game, so that the two launchers have a scene to load.
    MiniGameEntry maze;
    maze.scene = MiniGameScenes::MazeBalls;
    maze.name = "maze stand-in";
    maze.build = [](eng::Scene& s) { s.CreateObject("MazeStandIn"); };
    const bool built = h.engine().scenes().Has(MiniGameScenes::MazeBalls);
    // Registers only when number 4 is free, so a real maze game is used when there is one.
    if (!built) MiniGameRegistry::Register(h.engine().scenes(), maze);
    for (const char* op : {"CatFly", "OpenSatici"}) {
        // The previous round ended in scene 4, so each operation needs a new home with its panel
        // open.
        StartAwakeHome();
        SetSleep(50);
        TapConsole();
        h.Get<GameMiniMAnager>("MiniGamePanel")->CallOperation(op);
        h.Seconds(0.5);
        EXPECT_EQ(Scene(), MiniGameScenes::MazeBalls) << op;
    }
}

TEST_F(Hub, TheStoreLaunchersOpenThePromotionPanel) {
    StartAwakeHome();
    SetSleep(50);
    TapConsole();
    h.Get<eng::Button>("StoreLauncher1")->Click();
    h.Seconds(0.5);
    EXPECT_EQ(Scene(), 1);
    EXPECT_TRUE(Shown("InterStitial"));
}

TEST_F(Hub, ThePlainListLoadsAtOnceWithoutSaving) {
    StartAwakeHome();
    // A list in whatever scene is loaded (a load removes the last one with its scene).
    auto list = [this]() -> minigameList& {
        return h.scene().CreateObject("GameList").AddComponent<minigameList>();
    };
    minigameList& games = list();
    h.Frames(1);
    // This list belongs to the home scene and goes with it on the load, so the reference must not
    // be used afterwards; the later steps call list() for a new one.
    games.OpenCircleGame();
    // One frame is enough here, unlike the 0.4 s of the panel's launchers.
    h.Frames(1);
    EXPECT_EQ(Scene(), MiniGameScenes::ColourCircle);
    // Tap and jump at once once it is built; before that, nothing.
    list().OpenTapAndJump();
    h.Frames(1);
    EXPECT_EQ(Scene(), h.engine().scenes().Has(MiniGameScenes::TapAndJump)
                           ? MiniGameScenes::TapAndJump
                           : MiniGameScenes::ColourCircle);
    list().CloseGameList();
    h.Frames(1);
    // Closing the list prefers scene 0 and falls back to the home, scene 1, when no scene 0 is
    // registered.
    EXPECT_EQ(Scene(), h.engine().scenes().Has(0) ? 0 : 1);
}

TEST_F(Hub, EveryMiniGameSceneCarriesTheKit) {
    for (int scene : MiniGameRegistry::Scenes()) {
        if (!h.engine().scenes().Has(scene)) continue;  // a test's stand-in
        h.engine().LoadSceneNow(scene);
        h.Frames(2);
        eng::GameObject* kit = h.Find("MiniGameKit");
        // Fatal, because the component checks that follow go through this pointer.
        ASSERT_NE(kit, nullptr) << "scene " << scene;
        EXPECT_NE(kit->GetComponent<Moneyyy>(), nullptr) << scene;
        EXPECT_NE(kit->GetComponent<HappinesMiniGames>(), nullptr) << scene;
        EXPECT_NE(kit->GetComponent<MiniGamePause>(), nullptr) << scene;
        EXPECT_NE(kit->GetComponent<MiniGameBackKey>(), nullptr) << scene;
        nlohmann::json dump;
        DumpGameState(h.engine(), dump);
        for (const char* key : {"scene", "state", "score", "coins", "record"})
            EXPECT_TRUE(dump["minigame"].contains(key)) << scene << " " << key;
    }
}

}  // namespace
}  // namespace playtime_test
