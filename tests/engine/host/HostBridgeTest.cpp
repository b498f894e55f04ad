/*
 * Checks the bridge that carries calls from the game to its host and brings answers back as
 * messages to named scene objects. The fixture puts a scripted host behind the bridge; tests tell
 * it what to answer or refuse, make calls directly or from components, and step the engine, since
 * answers are delivered at the start of a frame. Results are read from the bridge's call log, the
 * host's own record, the receiving components and the captured log. Refusals surface as exceptions
 * to the caller, and the tests check that the rest of the frame carries on.
 */
#include "engine/host/HostBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "HostTestParts.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/NoHost.h"
#include "engine/host/ScriptedHost.h"

namespace {

using eng::HostAnswer;
using eng::HostCall;
using hosttest::Caller;
using hosttest::Counter;
using hosttest::Journal;
using hosttest::Receiver;

constexpr double kFrame = 1.0 / 60.0;

class HostBridgeTest : public ::testing::Test {
  protected:
    // Ownership of the host moves into the bridge, so a raw pointer is taken first for scripting
    // it later. Both pointers hold only as long as the engine member, which is built before this
    // body runs.
    HostBridgeTest() {
        auto host = std::make_unique<eng::ScriptedHost>();
        scripted = host.get();
        bridge = &engine.AddSubsystem<eng::HostBridge>(std::move(host));
    }
    // The scene owns the receiver. A journal, if given, must outlive the frames stepped with it.
    Receiver& AddReceiver(const std::string& name, Journal* journal = nullptr) {
        return engine.scene().CreateObject(name).AddComponent<Receiver>(journal);
    }

    eng::Engine engine;
    eng::ScriptedHost* scripted = nullptr;
    eng::HostBridge* bridge = nullptr;
};

TEST_F(HostBridgeTest, CallLogKeepsOrderAndTellsNoArgumentFromEmpty) {
    bridge->Call("First");
    bridge->Call("Second", "");
    bridge->Call("Third", "text");
    scripted->SetQueryResult("Allowed", true);
    // Queries go into the same log as calls, in the order made, and carry no argument.
    EXPECT_TRUE(bridge->Query("Allowed"));

    const std::vector<HostCall> expected = {{"First", std::nullopt},
                                            {"Second", std::string()},
                                            {"Third", std::string("text")},
                                            {"Allowed", std::nullopt}};
    EXPECT_EQ(bridge->calls(), expected);
    EXPECT_EQ(scripted->received(), expected);
    // Makes sure that comparing two calls tells a missing argument from an empty one; otherwise
    // the list comparisons above would prove less than they seem to.
    EXPECT_NE(bridge->calls()[0], bridge->calls()[1]);
}

TEST_F(HostBridgeTest, ALongSessionKeepsTheMostRecentCallsAndCountsThemAll) {
    // Some 16 game hours of adverts and analytics make about 15,000 calls.
    const int made = 15000;
    // Numbering from 1 makes the oldest kept call made - kKept + 1. If 1,000 were kept, that would
    // be number 14001.
    for (int i = 1; i <= made; ++i)
        bridge->Call("Event", std::to_string(i));
    EXPECT_EQ(bridge->callCount(), static_cast<std::size_t>(made));
    ASSERT_EQ(bridge->calls().size(), eng::HostBridge::kKept);
    EXPECT_EQ(bridge->calls().back(), (HostCall{"Event", std::to_string(made)}));
    EXPECT_EQ(
        bridge->calls().front(),
        (HostCall{"Event", std::to_string(made - static_cast<int>(eng::HostBridge::kKept) + 1)}));
    // A refused call at the limit is still marked as refused.
    scripted->Reject("Broken");
    // The refused call is logged before the exception leaves, pushing out the oldest entry. The
    // mark must land on the newest entry, and the size must stay at the limit.
    EXPECT_THROW(bridge->Call("Broken"), eng::HostCallError);
    EXPECT_TRUE(bridge->calls().back().rejected);
    EXPECT_EQ(bridge->calls().size(), eng::HostBridge::kKept);
}

TEST_F(HostBridgeTest, RecordingPermissionIsAQueryWithoutArgument) {
    // A query the script says nothing about comes back false. It is logged all the same, so the
    // second query is entry 1.
    EXPECT_FALSE(bridge->HasAudioRecordingPremission());
    scripted->SetQueryResult("HasAudioRecordingPremission", true);
    EXPECT_TRUE(bridge->HasAudioRecordingPremission());
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[1], (HostCall{"HasAudioRecordingPremission", std::nullopt}));
}

TEST_F(HostBridgeTest, AnswerArrivesAsSceneMessageAtTheStartOfTheNextFrame) {
    Journal journal;
    Receiver& receiver = AddReceiver("Target", &journal);
    engine.scene().CreateObject("Asker").AddComponent<Caller>("Ask", &journal);
    scripted->AnswerOn("Ask", HostAnswer{"Target", "Take", "hello"});

    engine.Step(kFrame);  // frame 1: the call goes out
    EXPECT_TRUE(receiver.got.empty());
    engine.Step(kFrame);  // frame 2: the answer comes in before any Update

    // The caller asks again in frame 2, but the answer to that would arrive in frame 3, so one
    // answer is expected here.
    ASSERT_EQ(receiver.got.size(), 1u);
    EXPECT_EQ(receiver.got[0], "hello");
    EXPECT_EQ(receiver.frames[0], 2);
    const std::vector<std::string> expected = {"update 1", "answer hello", "update 2"};
    EXPECT_EQ(journal.events, expected);
    EXPECT_EQ(bridge->delivered(), (std::vector<HostAnswer>{{"Target", "Take", "hello"}}));
}

// Answers go out in the order posted; one posted while answers are delivered waits a frame.
class ChainReceiver : public eng::Component<ChainReceiver> {
  public:
    // Answers name their operation by text, so the method must be registered under that name to be
    // found.
    ChainReceiver() { Expose("Take", &ChainReceiver::Take); }
    void Take(std::string argument) {
        got.push_back(argument + "@" + std::to_string(time().frameCount));
        // Calls the host from inside a delivery, which makes the scripted host post another answer
        // while the current ones are still going out.
        if (argument == "first") eng::HostBridge::Of(engine()).Call("Again");
    }
    std::vector<std::string> got;
};

TEST_F(HostBridgeTest, AnswersKeepTheirOrderAndLaterOnesWaitAFrame) {
    auto& receiver = engine.scene().CreateObject("Target").AddComponent<ChainReceiver>();
    scripted->AnswerOn("Again", HostAnswer{"Target", "Take", "third"});
    // Both are posted before any frame, so they arrive together in frame 1. The third is posted
    // while the first is being handled, yet comes after the second and a frame later. This wait
    // keeps an answer that triggers a new call from looping within one frame.
    scripted->Answer("Target", "Take", "first");
    scripted->Answer("Target", "Take", "second");

    engine.Step(kFrame);
    engine.Step(kFrame);

    const std::vector<std::string> expected = {"first@1", "second@1", "third@2"};
    EXPECT_EQ(receiver.got, expected);
}

// An answer that cannot be delivered, and the piece of text its log entry must contain.
struct BadTarget {
    const char* label;
    const char* object;
    const char* method;
    const char* logged;
};

// The fixture is already a test class, so the parameter comes from the bare interface;
// TestWithParam would bring in a second Test base.
class HostBridgeBadTargetTest : public HostBridgeTest,
                                public ::testing::WithParamInterface<BadTarget> {};

TEST_P(HostBridgeBadTargetTest, IsLoggedAndTheFrameGoesOn) {
    const BadTarget& c = GetParam();
    Receiver& receiver = AddReceiver("Target");
    engine.scene().CreateObject("Hidden").AddComponent<Receiver>();
    // Find is called while the object is still active. Its receiver does have the operation, so
    // being inactive is the sole reason for the lost answer.
    engine.scene().Find("Hidden")->SetActive(false);
    auto& counter = engine.scene().CreateObject("Clock").AddComponent<Counter>();
    // The bad answer goes first, so the good one arrives only if delivery carries on after the
    // failure.
    scripted->Answer(c.object, c.method, "lost");
    scripted->Answer("Target", "Take", "kept");

    eng::LogCapture log;
    engine.Step(kFrame);

    EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    EXPECT_EQ(receiver.got, std::vector<std::string>{"kept"}) << c.label;
    EXPECT_EQ(counter.updates, 1) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, HostBridgeBadTargetTest,
    ::testing::Values(BadTarget{"missing", "Nobody", "Take", "no object named 'Nobody'"},
                      BadTarget{"inactive", "Hidden", "Take", "no object named 'Hidden'"},
                      BadTarget{"no such operation", "Target", "Missing", "has no such operation"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "no such operation" becomes
        // "no_such_operation".
        std::string name = info.param.label;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST_F(HostBridgeTest, RefusedCallEndsTheCallingStepOnly) {
    scripted->Reject("Broken");
    auto& caller = engine.scene().CreateObject("Asker").AddComponent<Caller>("Broken");
    auto& counter = engine.scene().CreateObject("Clock").AddComponent<Counter>();

    eng::LogCapture log;
    engine.Step(kFrame);

    // The counters stand on either side of the call in the caller's Update: tried without finished
    // means the exception left in between. The engine catches and logs it, so the clock still gets
    // its update.
    EXPECT_EQ(caller.callsTried, 1);
    EXPECT_EQ(caller.stepsFinished, 0);
    EXPECT_EQ(counter.updates, 1);
    EXPECT_TRUE(log.Contains("exception in Update"));
    EXPECT_TRUE(log.Contains("host refused the call 'Broken'"));
    ASSERT_EQ(bridge->calls().size(), 1u);
    EXPECT_TRUE(bridge->calls()[0].rejected);

    // Only that step ended: the next frame calls again, and an accepted method goes through.
    scripted->Accept("Broken");
    engine.Step(kFrame);
    EXPECT_EQ(caller.callsTried, 2);
    EXPECT_EQ(caller.stepsFinished, 1);
    EXPECT_FALSE(bridge->calls()[1].rejected);
}

// A sequence whose second step makes a refused call.
class SequenceCaller : public eng::Component<SequenceCaller> {
  public:
    void Start() override { StartSequence(Run()); }
    eng::Sequence Run() {
        co_await eng::NextFrame();
        reached = 1;
        // The refusal throws out of the sequence here, so reached stays at 1.
        eng::HostBridge::Of(engine()).Call("Broken", "x");
        reached = 2;
    }
    int reached = 0;
};

TEST_F(HostBridgeTest, RefusedCallEndsTheCallingSequence) {
    scripted->Reject("Broken");
    auto& caller = engine.scene().CreateObject("Asker").AddComponent<SequenceCaller>();
    auto& counter = engine.scene().CreateObject("Clock").AddComponent<Counter>();

    eng::LogCapture log;
    // Four frames leave time after the refusal to show that the sequence is not resumed or
    // restarted: the host sees one call while the clock counts every frame.
    for (int i = 0; i < 4; ++i)
        engine.Step(kFrame);

    EXPECT_EQ(caller.reached, 1);
    EXPECT_EQ(counter.updates, 4);
    EXPECT_TRUE(log.Contains("host refused the call 'Broken'"));
    EXPECT_EQ(scripted->CountOf("Broken"), 1);
}

TEST_F(HostBridgeTest, RefusedQueryThrowsAndIsMarked) {
    scripted->Reject("Allowed");
    // A refused query throws instead of returning false, so the caller can tell a refusal from a
    // "no".
    EXPECT_THROW(bridge->Query("Allowed"), eng::HostCallError);
    ASSERT_EQ(bridge->calls().size(), 1u);
    EXPECT_EQ(bridge->calls()[0].method, "Allowed");
    EXPECT_TRUE(bridge->calls()[0].rejected);
}

TEST(HostBridgeLookupTest, AnEngineWithoutBridgeRefusesCalls) {
    eng::Engine engine;
    EXPECT_THROW(eng::HostBridge::Of(engine), eng::HostCallError);
    EXPECT_THROW(eng::HostBridge::Current(), eng::HostCallError);
    // Added without a host, the bridge falls back to NoHost. From then on Current finds it, where
    // the lookup threw before.
    auto& bridge = engine.AddSubsystem<eng::HostBridge>();
    EXPECT_EQ(&eng::HostBridge::Current(), &bridge);
    EXPECT_NE(bridge.hostAs<eng::NoHost>(), nullptr);
    EXPECT_EQ(bridge.host().Kind(), "none");
}

}  // namespace
