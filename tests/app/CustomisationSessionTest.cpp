// Furnishing and dressing, played by scripts on the real game: buy a television, a floor before
// its level and a hat, leave the modes, come back and find them in place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunPet.h"
#include "engine/store/PrefsStore.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// The key does double duty: the store dump keeps the chosen index under it, and the arrangement
// dump uses it in both its "showing" and "selections" maps.
constexpr const char* kTvKey = "living-room.tv.0._selectedItem";

// Runs the game once over `dir / "data"` and returns its state dump. The script and dump files
// carry `name`, but the data directory is the same for each call on one `dir`, so a second call
// starts from what the first one saved. That is how these tests restart the game. The fixed
// `--now` keeps the result independent of the real date, and the scripts quit before the 600
// frames are up.
nlohmann::json Play(const TempDir& dir, const std::string& script, const std::string& name) {
    pettest::WriteFile(dir / (name + ".txt"), script);
    auto r =
        RunPet({"--headless", "--scene", "1", "--frames", "600", "--now", "2026-12-20T10:00:00",
                "--data-dir", (dir / "data").string(), "--script", (dir / (name + ".txt")).string(),
                "--dump-state", (dir / (name + ".json")).string()});
    // An EXPECT, since the ASSERT macros return without a value and can't be used in a function
    // that returns one.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
}

// A player who has been here before, with `coins` and at `level`.
void Prepare(const TempDir& dir, int coins, int level) {
    // Call this before the first Play: it writes to the same `dir / "data"` that the game then
    // opens.
    auto opened = eng::PrefsStore::Open(dir / "data");
    ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
    opened.store->SetInt("firstLaunch", 1);
    opened.store->SetInt("coins", coins);
    opened.store->SetInt("level", level);
    opened.store->SetInt("isAwake", 1);
    // The game runs as a separate process, so the values have to be on disk before it starts.
    ASSERT_TRUE(opened.store->Flush());
}

TEST(CustomisationSession, ABoughtTelevisionIsInTheLivingRoomAfterARestart) {
    TempDir dir;
    Prepare(dir, 500, 3);
    auto bought = Play(dir,
                       "at 0.5 tap ArrangeIcon\n"
                       "at 2.0 tap TvSpot\n"  // the flat screen: 90 coins from level 3
                       "at 2.5 tap buyButton\n"
                       "at 3.0 tap exitArrangementButton\n"
                       "at 4.0 quit\n",
                       "buy");
    // 500 coins less the 90 of the flat screen.
    EXPECT_EQ(bought["coins"], 410);
    EXPECT_EQ(bought["store"]["living-tv-2"], 1);
    // The item counts as owned under its own name, while the slot's key holds the chosen index: 1
    // stands for living-tv-2 here.
    EXPECT_EQ(bought["store"][kTvKey], 1);
    EXPECT_EQ(bought["arrangement"]["active"], false);
    EXPECT_EQ(bought["pet"]["state"], "9_Namestaj");

    // This script buys and selects nothing, so whatever is showing can only come from the saved
    // store.
    auto back = Play(dir, "at 2.0 quit\n", "back");
    EXPECT_EQ(back["arrangement"]["showing"][kTvKey], "living-tv-2");
    EXPECT_EQ(back["arrangement"]["selections"][kTvKey], 1);
    EXPECT_EQ(back["coins"], 410);
}

TEST(CustomisationSession, ALockedFloorIsRefusedThenBoughtEarlyAtTheRaisedPrice) {
    TempDir dir;
    Prepare(dir, 200, 2);
    // BuyNowButton only brings up the early purchase panel. The run quits without tapping
    // BuyNowBuy, so the 200 coins stay and the floor isn't recorded in the store.
    auto s = Play(dir,
                  "at 0.5 tap ArrangeIcon\n"
                  "at 2.0 tap livingRoomFloorSpot\n"  // 90 coins from level 5
                  "at 2.3 tap buyButton\n"
                  "at 2.6 tap BuyNowButton\n"
                  "at 4.0 quit\n",
                  "refused");
    EXPECT_EQ(s["coins"], 200);
    EXPECT_FALSE(s["store"].contains("living-floor-2"));
    EXPECT_EQ(s["arrangement"]["panel"]["variant"], "living-floor-2");
    // The division is on whole numbers: 270 / 4 gives 67, and 90 + 67 is 157.
    EXPECT_EQ(s["arrangement"]["panel"]["_itemPrice"], 157);  // 90 + 270 / 4
    EXPECT_EQ(s["arrangement"]["panel"]["earlyPanel"], true);

    // Carries on from the refused run's data, still with 200 coins at level 2. This time BuyNowBuy
    // confirms the raised price.
    auto bought = Play(dir,
                       "at 0.5 tap ArrangeIcon\n"
                       "at 2.0 tap livingRoomFloorSpot\n"
                       "at 2.3 tap BuyNowButton\n"
                       "at 2.6 tap BuyNowBuy\n"
                       "at 3.0 tap exitArrangementButton\n"
                       "at 4.0 quit\n",
                       "early");
    EXPECT_EQ(bought["coins"], 200 - 157);
    EXPECT_EQ(bought["store"]["living-floor-2"], 1);
    EXPECT_EQ(bought["arrangement"]["showing"]["living-room.floor.0._selectedItem"],
              "living-floor-2");
}

TEST(CustomisationSession, ABoughtHatIsStillWornAfterARestart) {
    TempDir dir;
    Prepare(dir, 100, 1);
    auto bought = Play(dir,
                       "at 0.5 tap WarderobeIcon\n"
                       "at 2.0 tap HatButton\n"  // the baseball cap: 20 coins
                       "at 2.5 tap buyButton\n"
                       "at 3.0 tap ExitWardrobeMode\n"
                       "at 4.0 quit\n",
                       "hat");
    EXPECT_EQ(bought["coins"], 80);
    EXPECT_EQ(bought["wardrobe"]["worn"]["hats"], "wardrobe-hat-1");
    EXPECT_EQ(bought["pet"]["state"], "19_Odeca_prom");

    // After the restart the hat is looked up in two places, the wardrobe's worn list and the
    // arrangement's showing map, which have to agree.
    auto back = Play(dir, "at 2.0 quit\n", "back");
    EXPECT_EQ(back["wardrobe"]["worn"]["hats"], "wardrobe-hat-1");
    EXPECT_EQ(back["arrangement"]["showing"]["wardrobe.hats.0._selectedItem"], "wardrobe-hat-1");
}

TEST(CustomisationSession, ThePetsEyesFollowADraggedPointer) {
    TempDir dir;
    Prepare(dir, 0, 1);
    // The pet stands at the middle of the window; the finger goes down to its right and is
    // dragged up to the top right corner.
    auto s = Play(dir,
                  "at 1.0 press 500 600\n"
                  "at 1.1 drag 520 60 over 0.5\n"
                  "at 2.0 quit\n",
                  "eyes");
    // Stops here if there is no gaze array, before the two reads by index below.
    ASSERT_TRUE(s["wardrobe"]["gaze"].is_array());
    // Screen y grows downwards, so the drag's end at 520, 60 is right of and above the middle of
    // the 540 by 960 window. Both parts of the gaze must then be positive, with up counted as
    // positive.
    EXPECT_GT(s["wardrobe"]["gaze"][0].get<double>(), 0.005);  // to the viewer's right
    EXPECT_GT(s["wardrobe"]["gaze"][1].get<double>(), 0.005);  // and up
}

}  // namespace
