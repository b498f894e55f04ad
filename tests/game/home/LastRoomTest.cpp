// The room shown last comes back 0.1 s after the home scene starts; the first run opens in the
// living room without a sound, an interstitial or a banner.
#include "game/host/adsVanta.h"
#include "game/scenes/GameScenes.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

TEST_F(HomeFixture, TheFirstRunOpensQuietlyInTheLivingRoom) {
    StartHome();
    EXPECT_TRUE(Shown("livingRoom"));
    for (const char* r : {"Kitchen", "WC", "BedRoom", "Supermarket"})
        EXPECT_FALSE(Shown(r)) << r;
    EXPECT_TRUE(Shown("playHighLight"));
    EXPECT_FALSE(Shown("Crno"));
    EXPECT_TRUE(Shown("Character"));
    EXPECT_EQ(h.store().GetInt(PrefsKeys::lastLoadedRoom, -1), 0);
    EXPECT_FALSE(h.store().HasKey(PrefsKeys::firstLaunch));
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
    EXPECT_EQ(CallsOf("ShowBanner"), 0);
    EXPECT_EQ(CallsOf("HideBanner"), 0);
}

struct RestoreCase {
    int stored;
    const char* shown;
};

class LastRoom : public HomeFixture, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(LastRoom, ComesBackATenthOfASecondAfterTheStart) {
    SetLaterRun(GetParam().stored);
    h.engine().LoadSceneNow(SceneNumbers::Home);
    h.Frames(3);  // 0.05 s: the scene as built
    EXPECT_TRUE(Shown("livingRoom"));
    h.Seconds(0.1);
    EXPECT_TRUE(Shown(GetParam().shown));
    if (std::string(GetParam().shown) != "livingRoom") {
        EXPECT_FALSE(Shown("livingRoom"));
    }
}

INSTANTIATE_TEST_SUITE_P(Stored, LastRoom,
                         ::testing::Values(RestoreCase{0, "livingRoom"}, RestoreCase{1, "Kitchen"},
                                           RestoreCase{2, "WC"}, RestoreCase{3, "BedRoom"},
                                           RestoreCase{4, "Supermarket"},
                                           RestoreCase{7, "livingRoom"}));

TEST_F(HomeFixture, TheRestoredRoomAsksForNoInterstitialExceptTheSupermarket) {
    SetLaterRun(1);
    StartHome();
    EXPECT_TRUE(Shown("Kitchen"));
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
    EXPECT_EQ(Calls("ShowBanner", ""), 1);  // the kitchen shows the banner
}

TEST_F(HomeFixture, TheSupermarketAsksForItsInterstitialEvenWhenRestored) {
    SetLaterRun(4);
    StartHome();
    EXPECT_TRUE(Shown("Supermarket"));
    EXPECT_EQ(Calls("Zazaved_Reklame", "WcLok"), 1);
    EXPECT_EQ(Calls("HideBanner", ""), 1);
}

TEST_F(HomeFixture, LosingFocusSavesTheRoomAndMarksTheFirstLaunch) {
    StartHome();
    room().goToBedRoom();
    h.store().SetInt(PrefsKeys::lastLoadedRoom, 0);  // to see it written again
    h.engine().SetFocus(false);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::lastLoadedRoom, -1), 3);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::firstLaunch, 0), 1);
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

TEST_F(HomeFixture, LeavingTheSceneSavesTheRoomAndMarksTheFirstLaunch) {
    StartHome();
    room().goToKitchen();
    h.engine().scenes().LoadScene(SceneNumbers::Home);
    h.Frames(1);  // the old scene is gone; the new one has not restored its room yet
    EXPECT_EQ(h.store().GetInt(PrefsKeys::lastLoadedRoom, -1), 1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::firstLaunch, 0), 1);
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

TEST_F(HomeFixture, FocusRegainedRestoresTheRoomAtOnce) {
    SetLaterRun(0);
    StartHome();
    toilet().value = 60.0f;  // no toilet visit
    room().goToWC();
    h.engine().SetFocus(false);
    // Something else changed the stored room meanwhile; the restore follows the store.
    h.store().SetInt(PrefsKeys::lastLoadedRoom, 3);
    h.engine().SetFocus(true);
    EXPECT_TRUE(Shown("BedRoom"));
    EXPECT_TRUE(room().NoInterstitial);
    EXPECT_EQ(CallsOf("Zazaved_Reklame"), 0);
}

}  // namespace
}  // namespace home_test

namespace home_test {
namespace {

TEST_F(HomeFixture, TheGiftShowsOnEntryOnlyWhenAVideoIsReady) {
    StartHome();
    EXPECT_FALSE(Shown("Gift"));
    FlagFor ready(adsVanta::IMA_rewardVideo);
    h.engine().scenes().LoadScene(SceneNumbers::Home);
    h.Frames(2);
    EXPECT_TRUE(Shown("Gift"));
}

}  // namespace
}  // namespace home_test
