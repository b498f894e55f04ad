// The fridge opens the supermarket, unless a panel, the house interstitial or the arrangement
// mode is up.
#include <gtest/gtest.h>

#include "FeedingHome.h"
#include "game/interaction/ClickOnFridge.h"

namespace {

using feeding_test::FeedingHome;

// One combination of the three blockers, and whether a press should then open the supermarket.
struct FridgeCase {
    bool interstitial;
    bool pause;
    bool arrangement;
    bool opens;
};

TEST(ClickOnFridge, APressOpensTheSupermarketUnlessSomethingIsInTheWay) {
    // One row with nothing in the way, then each blocker alone, so a row that fails names the
    // check that broke.
    const FridgeCase cases[] = {
        {false, false, false, true},
        {true, false, false, false},
        {false, true, false, false},
        {false, false, true, false},
    };
    for (const FridgeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "interstitial " << c.interstitial << " pause " << c.pause
                                        << " arrangement " << c.arrangement);
        // Each case gets a fresh scene, since the one that opens the supermarket leaves the room
        // changed.
        eng::testing::Harness h;
        FeedingHome home{h};
        home.Build();
        eng::GameObject& fridge = h.scene().CreateObject("Fridge");
        fridge.transform.localPosition = {-3.0f, -2.0f, 1.0f};
        // Gives the fridge a shape for the press to land on.
        fridge.AddComponent<eng::BoxCollider>(glm::vec3(1.5f, 3.0f, 1.0f));
        fridge.AddComponent<ClickOnFridge>();
        h.Frames(1);
        home.interstitial->SetActive(c.interstitial);
        home.room->OpenPause = c.pause;
        home.arrangement->isActiveArrangment = c.arrangement;

        home.Press(fridge);
        home.Release();
        EXPECT_EQ(home.supermarket->activeSelf(), c.opens);
        // The panel and the current room must agree: a blocked press leaves the panel hidden and
        // the player in the kitchen.
        EXPECT_EQ(home.room->currentRoom(), c.opens ? Rooms::Supermarket : Rooms::Kitchen);
    }
}

}  // namespace
