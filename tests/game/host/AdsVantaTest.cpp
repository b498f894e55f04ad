// The advert controller: the 15 s video check, the gift icon, the video's 100 coins, the
// sleep-potion offers and the analytics.
#include "game/customisation/ArrangementManager.h"
#include "game/economy/CoinManager.h"
#include "game/host/adsVanta.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/SleepManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// Checks the adverts controller inside a running home scene, with a recording host in place of the
// phone. Tests let simulated time pass, then count the calls that reached the host and look at
// which objects are shown; ClearCalls comes first so that the scene's own start-up calls are not
// counted. The video check, the gift icon and the potion offer depend on shared flags such as
// IMA_rewardVideo and IsOpenXyl, so a test sets these only once its scene has started.
class Ads : public HomeFixture {
  protected:
    adsVanta& ads() { return *adsVanta::Instance; }
    void SetSleep(float value) { Managers::Player()->sleep->value = value; }
    std::string Offer() { return ads().potionOffer(); }
};

// The answer is registered before the first check is due. Nothing has been asked at 14.5 s; at
// 15.5 s one call has gone out and its answer has already lit the gift; at 30.5 s there are two.
TEST_F(Ads, AsksForAVideoEveryFifteenSecondsAndShowsTheGiftWhenOneIsReady) {
    StartHome();
    host->AnswerOn("ImaLiVideoReward", {"Ads", "IzAS_statusRewardVideo", ""});
    ClearCalls();
    h.Seconds(14.5);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 0);
    EXPECT_FALSE(Shown("Gift"));
    h.Seconds(1.0);
    EXPECT_EQ(Calls("ImaLiVideoReward", ""), 1);
    EXPECT_TRUE(adsVanta::IMA_rewardVideo);
    EXPECT_TRUE(Shown("Gift"));
    h.Seconds(15.0);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 2);
}

// The beat keeps running while furnishing. The check due at 15 s passes without a call, the mode
// ends at 15.5 s, and the next beat at 30 s asks, so exactly one call is counted by 30.5 s.
TEST_F(Ads, NoVideoIsAskedForWhileAModeOrTheMusicIsOpen) {
    StartHome();
    Managers::Arrangement()->isActiveArrangment = true;
    ClearCalls();
    h.Seconds(15.5);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 0);
    Managers::Arrangement()->isActiveArrangment = false;
    h.Seconds(15.0);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 1);
}

// Here the check itself is stopped, not just skipped. The flag goes up before TrebaDaUgasi is
// called, 40 s without a call covers more than two intervals, and one frame after the flag drops
// the check is running again.
TEST_F(Ads, TheMusicModeStopsTheCheckAndClosingItStartsTheCheckAgain) {
    StartHome();
    Xylophone::IsOpenXyl = true;
    adsVanta::TrebaDaUgasi();
    EXPECT_FALSE(ads().videoCheckRunning());
    ClearCalls();
    h.Seconds(40.0);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 0);
    // A video reported while the music plays shows no gift icon.
    h.scene().SendMessage("Ads", "IzAS_statusRewardVideo", "");
    EXPECT_FALSE(Shown("Gift"));

    Xylophone::IsOpenXyl = false;
    h.Frames(1);
    EXPECT_TRUE(ads().videoCheckRunning());
    h.Seconds(15.5);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 1);
}

// Both answers pay, with or without a text in them: 2 x 100 = 200. The store must hold the same
// sum with no write left pending.
TEST_F(Ads, EachWatchedVideoPaysAHundredCoinsIntoTheStore) {
    StartHome();
    const int before = Managers::Coin()->value;
    host->Answer("Ads", "IzAS_OdgledaoVideo", "x");
    host->Answer("Ads", "IzAS_OdgledaoVideo", "");
    h.Frames(2);
    EXPECT_EQ(Managers::Coin()->value, before + 200);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::coins), before + 200);
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

// Two frames let the copy take itself out of the scene. The single call after 15.5 s shows that
// the copy left no second check behind.
TEST_F(Ads, ASecondControllerRemovesItselfAndOnlyOneCheckRuns) {
    StartHome();
    adsVanta* first = adsVanta::Instance;
    eng::GameObject& copy = h.scene().CreateObject("Ads2");
    copy.AddComponent<adsVanta>();
    h.Frames(2);
    EXPECT_EQ(adsVanta::Instance, first);
    EXPECT_EQ(h.scene().Find("Ads2"), nullptr);
    ClearCalls();
    h.Seconds(15.5);
    EXPECT_EQ(CallsOf("ImaLiVideoReward"), 1);
}

struct OfferCase {
    const char* name;
    int room;  // the room the run is restored in
    float sleep;
    bool videoReady;
    const char* offer;  // "" for none
};

class PotionOffer : public Ads, public ::testing::WithParamInterface<OfferCase> {};

// The room must be chosen before the home starts, while the video flag and the meter are set after
// it so that start-up cannot overwrite them. A meter of 40 still brings an offer and 40.5 does
// not; in rooms 0 and 3 a ready video turns "coins" into "video".
TEST_P(PotionOffer, FollowsTheSleepMeterTheRoomAndAReadyVideo) {
    const OfferCase& c = GetParam();
    SetLaterRun(c.room);
    StartHome();
    adsVanta::IMA_rewardVideo = c.videoReady;
    SetSleep(c.sleep);
    h.Frames(2);
    EXPECT_EQ(Offer(), c.offer);
    EXPECT_EQ(Shown("NapitakReklama"), std::string(c.offer) == "video");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PotionOffer,
    ::testing::Values(OfferCase{"LowInTheLivingRoom", 0, 40.0f, false, "coins"},
                      OfferCase{"LowInTheBedroomWithAVideo", 3, 20.0f, true, "video"},
                      OfferCase{"LowInTheKitchen", 1, 40.0f, true, ""},
                      OfferCase{"LowInTheBathroom", 2, 10.0f, false, ""},
                      OfferCase{"JustAboveInTheLivingRoom", 0, 40.5f, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Ads, TheOfferGoesWhenTheMusicOpens) {
    SetLaterRun(0);
    StartHome();
    SetSleep(30.0f);
    h.Frames(1);
    ASSERT_EQ(Offer(), "coins");
    // The flag is raised only for the life of this object, so it is down again for the next test.
    FlagFor music(Xylophone::IsOpenXyl);
    h.Frames(1);
    EXPECT_EQ(Offer(), "");
    EXPECT_FALSE(Shown("NapitakPare"));
}

TEST_F(Ads, AnalyticsNeedsMoreThanThreeMinutesOfGeneralTime) {
    StartHome();
    ClearCalls();
    ads().ReklamaEat();
    EXPECT_EQ(CallsOf("callFlurry"), 0);
    // Three minutes are 180 s, so 181 is just past the limit. The refused call before it leaves no
    // trace: each event is then counted once.
    ads().GeneralTime = 181.0f;
    ads().ReklamaEat();
    ads().ReklamaMiniGame1();
    EXPECT_EQ(Calls("callFlurry", "EatButton***1"), 1);
    EXPECT_EQ(Calls("callFlurry", "MiniGame1n***1"), 1);
}

}  // namespace
}  // namespace home_test
