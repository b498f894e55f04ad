// The interstitials and banner calls of the room switches.
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// One switch and the placement its interstitial request must carry. The switch is a pointer to
// member, so a single test body can run any of them on the fixture's manager.
struct PlacementCase {
    const char* name;
    void (RoomManager::*go)();
    const char* placement;
};

class Placement : public HomeFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, EachRoomAsksWithItsPlacementOnceThePauseIsOver) {
    StartHome();
    // Start each case from a room the switch does not refuse (the bedroom when shown).
    if (GetParam().go == &RoomManager::goToLivingRoom) room().goToKitchen();
    // After the set-up switch, not before it, so that the switch under test is the first one free
    // to ask. ClearCalls then drops the calls the start-up and the set-up made.
    AllowInterstitials();
    ClearCalls();
    (room().*GetParam().go)();
    EXPECT_EQ(Calls("Zazaved_Reklame", GetParam().placement), 1);
    // The total rules out a second request under another placement, which the count above would
    // miss.
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 1);
}

// The bedroom and the supermarket ask under the bathroom's placement, so three rows expect the
// same string. The lambda names each case after its room, so names must stay unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Rooms, Placement,
    ::testing::Values(PlacementCase{"LivingRoom", &RoomManager::goToLivingRoom, "DnevnaSoba"},
                      PlacementCase{"Kitchen", &RoomManager::goToKitchen, "Kuhinja"},
                      PlacementCase{"WC", &RoomManager::goToWC, "WcLok"},
                      PlacementCase{"BedRoom", &RoomManager::goToBedRoom, "WcLok"},
                      PlacementCase{"Supermarket", &RoomManager::goToSupermarket, "WcLok"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HomeFixture, SwitchesWithinTwoSecondsOfTheLastAskForNoInterstitialButTheSupermarket) {
    StartHome();
    AllowInterstitials();
    ClearCalls();
    room().goToKitchen();  // asks, and starts the 2 s pause
    EXPECT_EQ(Calls("Zazaved_Reklame", "Kuhinja"), 1);
    // Set by hand, so the next three switches are made as if inside the pause.
    room().NoInterstitial = true;  // as the restore leaves it
    room().goToWC();
    room().goToBedRoom();
    room().goToSupermarket();
    // The kitchen's request and one more. Three switches share the placement counted next, so its
    // count of 1 shows that two of them stayed quiet.
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 2);
    EXPECT_EQ(Calls("Zazaved_Reklame", "WcLok"), 1);  // the supermarket's

    // Just past the 2 s pause, whose end clears the flag without another switch.
    h.Seconds(2.1);
    EXPECT_FALSE(room().NoInterstitial);
    ClearCalls();
    room().goToLivingRoom();
    EXPECT_EQ(Calls("Zazaved_Reklame", "DnevnaSoba"), 1);
}

TEST_F(HomeFixture, TheFirstRunsFirstSwitchAsksNoneAndTheNextOneTwoSecondsLaterDoes) {
    StartHome();  // the first run's restore leaves switches quiet until a pause runs out
    room().goToKitchen();
    // Nothing was cleared before, so this covers the host calls of the start-up as well as the
    // switch.
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
    h.Seconds(2.1);
    room().goToLivingRoom();
    EXPECT_EQ(Calls("Zazaved_Reklame", "DnevnaSoba"), 1);
}

TEST_F(HomeFixture, AnOpenHouseInterstitialStopsTheAdvertsOfTheBathroomBedroomAndSupermarket) {
    StartHome();
    AllowInterstitials();
    // Activating this object is all it takes for the switches to treat an interstitial as open.
    // AllowInterstitials above makes sure the silence comes from this and not from the pause.
    h.Find("InterStitial")->SetActive(true);
    ClearCalls();
    room().goToWC();
    room().goToBedRoom();
    room().goToSupermarket();
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
    EXPECT_EQ(CallsOf("ShowBanner"), 0);
    EXPECT_EQ(Calls("HideBanner", ""), 1);  // the supermarket hides it regardless
}

TEST_F(HomeFixture, TheLivingRoomHidesTheBannerAgainBehindAnOpenPanel) {
    StartHome();
    room().goToKitchen();
    h.Find("MiniGamePanel")->SetActive(true);
    ClearCalls();
    room().goToLivingRoom();
    // An assert, because the next lines index the last two calls. Order matters: the show comes
    // first and the hide last, so the banner ends hidden.
    ASSERT_EQ(CallsOf("ShowBanner") + CallsOf("HideBanner"), 2);
    EXPECT_EQ(host->received()[host->received().size() - 2].method, "ShowBanner");
    EXPECT_EQ(host->received().back().method, "HideBanner");
    EXPECT_FALSE(Shown("ButonsMain"));

    h.Find("MiniGamePanel")->SetActive(false);
    // Leaves the living room again, since its switch refuses to run while it is shown.
    room().goToKitchen();
    ClearCalls();
    room().goToLivingRoom();
    // With the panel closed there are still two banner calls, but the second is another show
    // instead of a hide.
    EXPECT_EQ(Calls("ShowBanner", ""), 2);
    EXPECT_EQ(CallsOf("HideBanner"), 0);
    EXPECT_TRUE(Shown("ButonsMain"));
}

TEST_F(HomeFixture, AHostThatRefusesTheInterstitialEndsTheSwitch) {
    StartHome();
    AllowInterstitials();
    host->Reject("Zazaved_Reklame");
    // The request comes before the rooms change, so the error leaves the switch with the kitchen
    // still hidden. Without AllowInterstitials there would be no call to refuse and nothing
    // thrown.
    EXPECT_THROW(room().goToKitchen(), eng::HostCallError);
    EXPECT_FALSE(Shown("Kitchen"));
}

}  // namespace
}  // namespace home_test
