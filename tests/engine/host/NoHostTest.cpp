/*
 * Runs a scene on a bridge whose host does nothing, to show that the game carries on: calls are
 * accepted, queries come back true and no answer is posted.
 */
#include "engine/host/NoHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "HostTestParts.h"
#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"

namespace {

TEST(NoHostTest, SkipsCallsAnswersNothingAndGrantsPermission) {
    eng::Engine engine;
    auto& bridge = engine.AddSubsystem<eng::HostBridge>(std::make_unique<eng::NoHost>());
    auto& receiver = engine.scene().CreateObject("Target").AddComponent<hosttest::Receiver>();
    auto& caller = engine.scene().CreateObject("Asker").AddComponent<hosttest::Caller>("Anything");

    bridge.Call("ShowSomething");
    EXPECT_TRUE(bridge.HasAudioRecordingPremission());
    EXPECT_TRUE(bridge.Query("AnyOtherQuestion"));
    for (int i = 0; i < 30; ++i)
        engine.Step(1.0 / 60.0);

    EXPECT_EQ(caller.stepsFinished, 30);  // no call is refused
    EXPECT_TRUE(receiver.got.empty());
    EXPECT_TRUE(bridge.delivered().empty());
    EXPECT_EQ(bridge.host().pendingAnswers(), 0u);
    // Three direct requests plus one call per Update over 30 frames make 33. Entry 3 is therefore
    // the caller's first, and its empty argument is logged as an empty string, not as none.
    ASSERT_EQ(bridge.calls().size(), 33u);
    EXPECT_EQ(bridge.calls()[0], (eng::HostCall{"ShowSomething", std::nullopt}));
    EXPECT_EQ(bridge.calls()[1], (eng::HostCall{"HasAudioRecordingPremission", std::nullopt}));
    EXPECT_EQ(bridge.calls()[3], (eng::HostCall{"Anything", std::string()}));
}

}  // namespace
