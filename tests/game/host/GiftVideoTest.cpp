// A rewarded video started from the gift panel on the simulated phone: watched to its end it
// pays 100 coins, closed early it pays nothing.
#include <gtest/gtest.h>

#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "game/core/Managers.h"
#include "game/economy/CoinManager.h"
#include "game/host/HostObjects.h"
#include "game/host/SimulatedPhone.h"
#include "game/scenes/GameScenes.h"

namespace {

class GiftVideo : public ::testing::Test {
  protected:
    GiftVideo() {
        auto& bridge = h.engine().AddSubsystem<eng::HostBridge>(
            std::make_unique<eng::SimulatedHost>(SimulatedPhoneTable()));
        bridge.SetAcceptedAnswers(HostObjects::AcceptedAnswers());
        phone = bridge.hostAs<eng::SimulatedHost>();
        RegisterGameScenes(h.engine().scenes());
        h.engine().LoadSceneNow(SceneNumbers::Home);
        // The check asks after 15 s; the phone has a video 3 s later.
        h.Seconds(18.5);
    }
    void StartVideo() {
        ASSERT_TRUE(h.Find("Gift")->activeSelf());
        h.Get<eng::Button>("Gift")->Click();
        h.Get<eng::Button>("Gift1Video")->Click();
        ASSERT_TRUE(phone->videoVisible());
    }
    int Coins() { return Managers::Coin()->value; }

    eng::testing::Harness h;
    eng::SimulatedHost* phone = nullptr;
};

TEST_F(GiftVideo, WatchedToItsEndPaysAHundredCoinsOnce) {
    const int before = Coins();
    StartVideo();
    h.Seconds(phone->videoLength() + 0.5);
    EXPECT_FALSE(phone->videoVisible());
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(h.store().GetInt("coins"), before + 100);
    h.Seconds(5.0);
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(GiftVideo, ClosedEarlyPaysNothing) {
    const int before = Coins();
    StartVideo();
    h.Seconds(2.0);
    ASSERT_TRUE(phone->CloseVideo());
    h.Seconds(10.0);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(h.store().GetInt("coins", before), before);
}

}  // namespace
