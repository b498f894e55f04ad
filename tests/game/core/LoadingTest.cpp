// The start scene: the percentage display, the hand-over to the host's continue step, and the
// continue button of desktop runs; the plain splash.
#include <gtest/gtest.h>

#include "engine/host/HostBridge.h"
#include "engine/host/NoHost.h"
#include "engine/host/ScriptedHost.h"
#include "engine/input/Input.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Loading.h"
#include "game/core/SpalshScreen.h"
#include "game/host/HostObjects.h"
#include "game/scenes/GameScenes.h"

namespace {

// Brings up the start scene with a host chosen by the test, because what follows the percentage
// run depends on whether a host is there to answer.
class StartScene : public ::testing::Test {
  protected:
    void Start(std::unique_ptr<eng::Host> host) {
        // The bridge and its list of accepted answers are set up before the scene is loaded, so
        // the scene runs against the chosen host from its beginning.
        auto& bridge = h.engine().AddSubsystem<eng::HostBridge>(std::move(host));
        bridge.SetAcceptedAnswers(HostObjects::AcceptedAnswers());
        RegisterGameScenes(h.engine().scenes());
        h.engine().LoadSceneNow(SceneNumbers::Start);
    }
    eng::ScriptedHost* StartWithScriptedHost() {
        auto host = std::make_unique<eng::ScriptedHost>();
        // The raw pointer is taken before the move, which hands ownership to the bridge. It may be
        // used only while the harness lives.
        eng::ScriptedHost* raw = host.get();
        Start(std::move(host));
        return raw;
    }
    // Dereferences without a check, so it is for use only while the start scene, which holds this
    // object, is loaded.
    Loading& loading() { return *h.Get<Loading>(HostObjects::Loading); }
    std::string Label() { return h.Get<eng::Text>("LoadingText")->text; }
    int Scene() { return h.engine().scenes().ActiveSceneNumber(); }
    // A missing object counts as not shown, so a false result does not tell hidden from absent.
    bool Shown(const char* name) { return h.Find(name) && h.Find(name)->activeSelf(); }

    eng::testing::Harness h;
};

TEST_F(StartScene, ThePercentageRunsFromTwoToAHundredOverAHundredAndNinetySevenFrames) {
    eng::ScriptedHost* host = StartWithScriptedHost();
    EXPECT_TRUE(Loading::isFocus1);
    h.Frames(1);
    EXPECT_EQ(Label(), "2%");  // 1.5 rounds to 2
    h.Frames(1);
    EXPECT_EQ(Label(), "2%");  // 2.0
    h.Frames(1);
    EXPECT_EQ(Label(), "2%");  // 2.5 rounds to the even 2
    h.Frames(1);
    EXPECT_EQ(Label(), "3%");  // 3.0
    h.Frames(1);
    EXPECT_EQ(Label(), "4%");  // 3.5 rounds to the even 4
    h.Frames(192);
    EXPECT_EQ(Label(), "100%");  // 99.5, the 197th frame
    EXPECT_FALSE(loading().AdOk);
    // The label already reads 100%, but the host must not be asked before the run has ended.
    EXPECT_EQ(host->CountOf("prikaziContinue"), 0);
    h.Frames(1);
    EXPECT_TRUE(loading().AdOk);
    EXPECT_FALSE(Shown("LoadingText"));
    EXPECT_EQ(Scene(), SceneNumbers::Start);
}

TEST_F(StartScene, TheHomeSceneComesInOnlyAfterTheHostsContinueStep) {
    eng::ScriptedHost* host = StartWithScriptedHost();
    // 198 frames finish the percentage run; the 0.12 s after it covers the short wait before the
    // host is asked.
    h.Frames(198);
    h.Seconds(0.12);
    EXPECT_EQ(host->CountOf("prikaziContinue"), 1);
    EXPECT_FALSE(Shown("LoadingGO"));
    EXPECT_FALSE(Shown("ContinueBtn"));  // a host is there: no button
    h.Seconds(3.0);
    EXPECT_EQ(Scene(), SceneNumbers::Start);  // without an answer it waits

    // The answer starts a short delay instead of loading at once: two frames later the start scene
    // is still active, and 0.2 s more brings the home in.
    host->Answer(HostObjects::Loading, "nastaviContinueIzAS", "anything");
    h.Frames(2);
    EXPECT_EQ(Scene(), SceneNumbers::Start);  // 0.1 s after the answer
    h.Seconds(0.2);
    EXPECT_EQ(Scene(), SceneNumbers::Home);

    // A second answer finds no start scene and changes nothing.
    host->Answer(HostObjects::Loading, "nastaviContinueIzAS");
    h.Seconds(0.3);
    EXPECT_EQ(Scene(), SceneNumbers::Home);
}

// With no host to answer, the button takes the place of the continue step. The scene still waits
// for the click, however long that takes, and then changes within two frames.
TEST_F(StartScene, WithoutAHostTheContinueButtonLeadsOn) {
    Start(std::make_unique<eng::NoHost>());
    h.Frames(198);
    h.Seconds(0.12);
    ASSERT_TRUE(Shown("ContinueBtn"));
    EXPECT_FALSE(Shown("LoadingGO"));
    // The bridge records calls even when no host is behind it, so the last one can be read here.
    EXPECT_EQ(h.engine().GetSubsystem<eng::HostBridge>()->calls().back().method, "HideBanner");
    h.Seconds(2.0);
    EXPECT_EQ(Scene(), SceneNumbers::Start);
    h.Get<eng::Button>("ContinueBtn")->Click();
    h.Frames(2);
    EXPECT_EQ(Scene(), SceneNumbers::Home);
}

// The list is checked on object and method together. The first answer has a listed object with an
// unlisted method, the second a listed method with an unlisted object; both must land in refused()
// and neither in delivered().
TEST_F(StartScene, AnAnswerToAnObjectTheGameDoesNotListIsRefused) {
    eng::ScriptedHost* host = StartWithScriptedHost();
    host->Answer(HostObjects::Loading, "OpenScene");
    host->Answer("Main Camera", "nastaviContinueIzAS");
    h.Seconds(0.5);
    const auto& refused = h.engine().GetSubsystem<eng::HostBridge>()->refused();
    ASSERT_EQ(refused.size(), 2u);
    EXPECT_EQ(refused[0].method, "OpenScene");
    EXPECT_TRUE(h.engine().GetSubsystem<eng::HostBridge>()->delivered().empty());
    // Long enough to finish the 198-frame run, so the scene is now at the point where an accepted
    // answer would have let it go on.
    h.Frames(200);
    EXPECT_EQ(Scene(), SceneNumbers::Start);  // the refused OpenScene let nothing in
}

class Splash : public ::testing::Test {
  protected:
    // The input subsystem is added before the scene is loaded, so the splash has it from its first
    // step.
    Splash() {
        input = &h.engine().AddSubsystem<eng::Input>();
        RegisterGameScenes(h.engine().scenes());
        // The scene holds nothing but the splash component, so the change to the home can come
        // only from that.
        h.engine().scenes().Register(50, [](eng::Scene& scene) {
            scene.CreateObject("Splash").AddComponent<SpalshScreen>();
        });
        h.engine().LoadSceneNow(50);
    }
    eng::testing::Harness h;
    eng::Input* input = nullptr;
};

// Brackets the limit from both sides: still the splash at 1.9 s, the home by 2.1 s.
TEST_F(Splash, OpensTheHomeSceneAfterTwoSeconds) {
    h.Seconds(1.9);
    EXPECT_EQ(h.engine().scenes().ActiveSceneNumber(), 50);
    h.Seconds(0.2);
    EXPECT_EQ(h.engine().scenes().ActiveSceneNumber(), SceneNumbers::Home);
}

// At 0.5 s the timer is far from its end, so a change within the single frame after the touch is
// due to the touch.
TEST_F(Splash, ATouchBeforeTwoSecondsOpensTheHomeSceneAtOnce) {
    h.Seconds(0.5);
    input->SetPointer(true, {10, 10});
    h.Frames(1);
    EXPECT_EQ(h.engine().scenes().ActiveSceneNumber(), SceneNumbers::Home);
}

}  // namespace
