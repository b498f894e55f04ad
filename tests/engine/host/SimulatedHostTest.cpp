/*
 * Checks a host that plays the outside world from a table: timed replies, a reward video, a
 * permission dialog, and methods that are logged or silently accepted. The fixture builds the
 * table, hands the host to a bridge and sets up one receiver for each object the table answers to.
 * Tests call through the bridge, step frames to let time pass, and act as the player by closing
 * the video or answering the dialog. Times are given in seconds and frames last 1/60 s, so a delay
 * of 3 s means 180 frames.
 */
#include "engine/host/SimulatedHost.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "HostTestParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/HostBridge.h"

namespace {

using eng::HostAnswer;
using hosttest::Receiver;

constexpr double kFrame = 1.0 / 60.0;

// A table with names of our own; the game supplies its real one.
eng::SimulatedHostTable MakeTable(int* micChecks) {
    // A reply holds the method, the answer it sends, a delay in seconds and, optionally, a
    // function that supplies the argument in place of the fixed one. The function here keeps the
    // pointer it is given, so the counter must outlive the host.
    eng::SimulatedHostTable t;
    t.replies.push_back({"ShowContinue", {"Loader", "Take", ""}, 0.0, {}});
    t.replies.push_back({"CheckReward", {"Ads", "Take", "ready"}, 3.0, {}});
    t.replies.push_back({"CheckMic", {"Mic", "Take", ""}, 0.0, [micChecks] {
                             ++*micChecks;
                             return std::string("1");
                         }});
    t.video = {"ShowReward", {"Ads", "Take", "watched"}, 5.0};
    // In order: the query, the call that asks, where the answer goes, the texts for granted and
    // refused, and whether permission is held from the start.
    t.permission = {"HasPermission", "AskPermission", {"Perm", "Take", ""}, "True", "False", false};
    t.loggedMethods = {"Analytics", "Notify"};
    t.quietMethods = {"ShowAd", "ShowBanner"};
    return t;
}

class SimulatedHostTest : public ::testing::Test {
  protected:
    SimulatedHostTest() {
        auto host = std::make_unique<eng::SimulatedHost>(MakeTable(&micChecks));
        sim = host.get();
        bridge = &engine.AddSubsystem<eng::HostBridge>(std::move(host));
        for (const char* name : {"Loader", "Ads", "Mic", "Perm"})
            receivers[name] = &engine.scene().CreateObject(name).AddComponent<Receiver>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    // Uses at, so a mistyped object name throws instead of adding a null receiver as the index
    // operator would.
    const std::vector<std::string>& Got(const std::string& object) {
        return receivers.at(object)->got;
    }

    // Declared before the engine and so destroyed after it, as the host inside the engine holds a
    // pointer to this counter.
    int micChecks = 0;
    eng::Engine engine;
    eng::SimulatedHost* sim = nullptr;
    eng::HostBridge* bridge = nullptr;
    std::map<std::string, Receiver*> receivers;
};

TEST_F(SimulatedHostTest, ContinueIsAnsweredAtTheNextFrame) {
    bridge->Call("ShowContinue", "");
    // Even with a delay of 0 nothing arrives inside the call itself; the answer waits for the next
    // frame and then comes once.
    EXPECT_TRUE(Got("Loader").empty());
    Frames(1);
    EXPECT_EQ(Got("Loader"), std::vector<std::string>{""});
    Frames(5);
    EXPECT_EQ(Got("Loader").size(), 1u);
}

TEST_F(SimulatedHostTest, RewardReadyIsReportedAfterItsDelay) {
    bridge->Call("CheckReward", "");
    Frames(179);  // 2.98 s
    EXPECT_TRUE(Got("Ads").empty());
    Frames(1);  // 3 s
    EXPECT_EQ(Got("Ads"), std::vector<std::string>{"ready"});
    // Adding 1/60 up 180 times need not give exactly 3 in floating point, yet the reply must come
    // in frame 180 and not one later.
    EXPECT_EQ(receivers["Ads"]->frames[0], 180);
}

TEST_F(SimulatedHostTest, ReplyArgumentIsTakenWhenSent) {
    bridge->Call("CheckMic", "");
    // The function has already run when the call returns, before the answer is delivered, and it
    // runs once.
    EXPECT_EQ(micChecks, 1);
    Frames(1);
    EXPECT_EQ(Got("Mic"), std::vector<std::string>{"1"});
}

TEST_F(SimulatedHostTest, VideoWatchedToTheEndIsAnsweredOnce) {
    engine.time().timeScale = 0.0;  // a paused game: the video still runs on real time
    bridge->Call("ShowReward", "");
    EXPECT_TRUE(sim->videoVisible());
    EXPECT_DOUBLE_EQ(sim->videoSecondsLeft(), 5.0);

    // 120 frames take 2 of the 5 seconds. The second request leaves the 3 remaining as they are,
    // and 180 more frames use them up.
    Frames(120);
    EXPECT_TRUE(sim->videoVisible());
    EXPECT_NEAR(sim->videoSecondsLeft(), 3.0, 1e-9);
    bridge->Call("ShowReward", "");  // asked again while it plays: not restarted
    EXPECT_NEAR(sim->videoSecondsLeft(), 3.0, 1e-9);
    EXPECT_TRUE(Got("Ads").empty());

    Frames(180);
    EXPECT_FALSE(sim->videoVisible());
    EXPECT_EQ(Got("Ads"), std::vector<std::string>{"watched"});
    // Ten more seconds would be enough for a second video, so this shows the repeated request was
    // not queued or paid either.
    Frames(600);
    EXPECT_EQ(Got("Ads").size(), 1u);
}

TEST_F(SimulatedHostTest, VideoClosedEarlyIsNeverAnswered) {
    EXPECT_FALSE(sim->CloseVideo());  // nothing plays yet
    bridge->Call("ShowReward", "");
    // 299 frames are about 4.98 s, so closing even one frame early forfeits the answer.
    Frames(299);  // 1/60 s before its end
    EXPECT_TRUE(sim->CloseVideo());
    EXPECT_FALSE(sim->videoVisible());
    EXPECT_EQ(sim->videoSecondsLeft(), 0.0);
    Frames(600);
    EXPECT_TRUE(Got("Ads").empty());

    // A new video after a closed one pays when it runs out.
    bridge->Call("ShowReward", "");
    // Exactly 300 frames, the full 5 s: the new video starts from its whole length, not from what
    // the closed one had left.
    Frames(300);
    EXPECT_EQ(Got("Ads"), std::vector<std::string>{"watched"});
}

// The player's choice in the dialog and the text the game must receive for it.
struct PermissionCase {
    bool grant;
    const char* answer;
};

class SimulatedHostPermissionTest : public SimulatedHostTest,
                                    public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(SimulatedHostPermissionTest, DialogAsksThePlayer) {
    const PermissionCase& c = GetParam();
    EXPECT_FALSE(bridge->Query("HasPermission"));
    bridge->Call("AskPermission");
    EXPECT_TRUE(sim->permissionDialogVisible());
    Frames(60);
    EXPECT_FALSE(bridge->Query("HasPermission"));  // still pending
    EXPECT_TRUE(Got("Perm").empty());

    EXPECT_TRUE(sim->AnswerPermission(c.grant));
    EXPECT_FALSE(sim->permissionDialogVisible());
    // The query reflects the choice at once, while the message about it reaches the scene in the
    // next frame.
    EXPECT_EQ(bridge->Query("HasPermission"), c.grant);
    Frames(1);
    EXPECT_EQ(Got("Perm"), std::vector<std::string>{c.answer});
    // Passes the opposite choice, so a late answer that was wrongly accepted would show up in the
    // query below.
    EXPECT_FALSE(sim->AnswerPermission(!c.grant));  // no dialog: nothing changes
    EXPECT_EQ(bridge->Query("HasPermission"), c.grant);

    // Asked again: once granted the answer comes at once; once refused the dialog is back.
    bridge->Call("AskPermission");
    EXPECT_EQ(sim->permissionDialogVisible(), !c.grant);
    Frames(1);
    // A granted permission sends a second message without a dialog. After a refusal the new dialog
    // is still open, so the count stays at 1.
    EXPECT_EQ(Got("Perm").size(), c.grant ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Choices, SimulatedHostPermissionTest,
                         ::testing::Values(PermissionCase{true, "True"},
                                           PermissionCase{false, "False"}),
                         [](const auto& info) {
                             return std::string(info.param.grant ? "Granted" : "Refused");
                         });

TEST_F(SimulatedHostTest, RepeatedRequestsShowOneDialog) {
    bridge->Call("AskPermission");
    bridge->Call("AskPermission");
    EXPECT_TRUE(sim->AnswerPermission(true));
    EXPECT_FALSE(sim->permissionDialogVisible());
    Frames(1);
    // Two requests share one dialog and get one answer between them, not one each.
    EXPECT_EQ(Got("Perm"), std::vector<std::string>{"True"});
}

TEST_F(SimulatedHostTest, AnalyticsAreLoggedAdvertsShowNothing) {
    eng::LogCapture log;
    bridge->Call("Analytics", "EatButton1");
    bridge->Call("Notify", "60-Come back");
    bridge->Call("ShowAd", "Kitchen");
    bridge->Call("ShowBanner", "");
    Frames(10);

    // The two logged methods write one line each and the two quiet ones write nothing. All four
    // still appear in the bridge's own call log.
    EXPECT_EQ(log.Count("simulated host:"), 2);
    EXPECT_TRUE(log.Contains("Analytics \"EatButton1\""));
    EXPECT_TRUE(log.Contains("Notify \"60-Come back\""));
    EXPECT_TRUE(bridge->delivered().empty());
    EXPECT_FALSE(sim->videoVisible());
    EXPECT_EQ(bridge->calls().size(), 4u);
}

TEST_F(SimulatedHostTest, UnknownMethodsAreRefused) {
    EXPECT_THROW(bridge->Call("NoSuchMethod", ""), eng::HostCallError);
    EXPECT_THROW(bridge->Query("NoSuchQuery"), eng::HostCallError);
    // Methods that the table does not name are refused for calls and queries alike, and the bridge
    // keeps both attempts, marked as rejected.
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_TRUE(bridge->calls()[0].rejected);
    EXPECT_TRUE(bridge->calls()[1].rejected);
}

TEST(SimulatedHostStartTest, PermissionCanStartGranted) {
    eng::SimulatedHostTable t;
    t.permission = {"HasPermission", "AskPermission", {"Perm", "Take", ""}, "yes", "no", true};
    eng::SimulatedHost sim(t);
    EXPECT_TRUE(sim.Query("HasPermission"));
    // Drives the host directly, without bridge or engine. As permission is already held, the
    // answer is posted during the call with the granted text as its argument, and TakeAnswers
    // hands it over without a frame passing.
    sim.Call("AskPermission", std::nullopt);
    EXPECT_FALSE(sim.permissionDialogVisible());
    EXPECT_EQ(sim.TakeAnswers(), (std::vector<HostAnswer>{{"Perm", "Take", "yes"}}));
    EXPECT_EQ(sim.Kind(), "sim");
}

}  // namespace
