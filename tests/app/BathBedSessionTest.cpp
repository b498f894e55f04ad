// Bath time, bedtime and the toilet pokes, played by scripts on the real game and read back from
// its state dump.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "RunPet.h"
#include "engine/store/PrefsStore.h"

namespace {

using pettest::RunPet;
using pettest::TempDir;

// Plays one script on scene 1 and returns the state dumped at the end. Saved data lives in `dir`,
// so a second call with the same `dir` carries on from the first, while `name` keeps the script
// and dump of each run apart. The clock starts at `now`, which lets a test choose how long the pet
// was left alone.
nlohmann::json Play(const TempDir& dir, const std::string& script, const std::string& name,
                    const std::string& now = "2026-12-20T10:00:00") {
    pettest::WriteFile(dir / (name + ".txt"), script);
    auto r = RunPet({"--headless", "--scene", "1", "--frames", "3000", "--now", now, "--data-dir",
                     (dir / "data").string(), "--script", (dir / (name + ".txt")).string(),
                     "--dump-state", (dir / (name + ".json")).string()});
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return nlohmann::json::parse(pettest::ReadFile(dir / (name + ".json")));
}

// Changes saved values between two runs, as a player's earlier sessions would have left them.
void Store(const TempDir& dir, const std::function<void(eng::PrefsStore&)>& change) {
    // A failed ASSERT in here leaves only this function; the test that called it goes on with the
    // values unchanged or not written out.
    auto opened = eng::PrefsStore::Open(dir / "data");
    ASSERT_EQ(opened.status, eng::OpenStatus::Opened) << opened.error;
    change(*opened.store);
    // The next run is a separate process that reads the saved data, so the change has to be
    // written out first.
    ASSERT_TRUE(opened.store->Flush());
}

// Into the bathroom, the soap rubbed up and down the pet for three seconds.
const std::string kSoap =
    "at 0.5 tap WcButton\n"
    "at 1.5 press Soap\n"
    "at 1.6 drag soap-collider over 0.3\n"
    "at 2.0 drag 180 640 over 0.7\n"
    "at 2.8 drag 200 480 over 0.7\n"
    "at 3.6 drag 160 620 over 0.7\n"
    "at 4.4 drag 190 520 over 0.6\n"
    "at 5.0 release\n";

// The soaping is played twice in separate directories, so both runs start from the same fresh
// state. Both also quit at 12.0, so the shower is the only difference between the two toilet
// meters compared below.
TEST(BathSession, TheSoapFoamsThePetAndTheShowerHeldAboveRinsesItAndRaisesTheToiletMeter) {
    TempDir dir;
    auto soapy = Play(dir, kSoap + "at 12.0 quit\n", "soapy");
    EXPECT_GT(soapy["bath"]["bubbles"].get<int>(), 10) << soapy["bath"];
    EXPECT_EQ(soapy["room"], 2);

    TempDir again;
    auto rinsed = Play(again,
                       kSoap +
                           "at 5.5 press Tus\n"
                           "at 5.6 drag 180 200 over 0.4\n"
                           "at 11.5 release\n"
                           "at 12.0 quit\n",
                       "rinsed");
    EXPECT_EQ(rinsed["bath"]["bubbles"], 0) << rinsed["bath"];
    // Six seconds of rinse ticks, two points a rise.
    EXPECT_GT(rinsed["meters"]["toilet"]["value"].get<double>(),
              soapy["meters"]["toilet"]["value"].get<double>() + 20.0);
    EXPECT_EQ(rinsed["bath"]["dirt"], 100);
    EXPECT_EQ(rinsed["bath"]["shower"]["attached"], false);  // let go
    // Back home, where it was taken from.
    EXPECT_NEAR(rinsed["bath"]["shower"]["position"][1].get<double>(), 2.1, 1e-3);
}

TEST(BathSession, TheCurtainMovesWithinItsRailButNotDuringTheToiletBusiness) {
    TempDir dir;
    auto moved = Play(dir,
                      "at 0.5 tap WcButton\n"
                      "at 1.5 press 120 420\n"
                      "at 1.6 drag 500 420 over 0.5\n"
                      "at 2.3 release\n"
                      "at 3.0 quit\n",
                      "moved");
    // The curtain starts at -3.3, so the drag has moved it by 0.66.
    EXPECT_NEAR(moved["bath"]["curtainX"].get<double>(), -2.64, 1e-4);

    // The low toilet meter puts the pet on the toilet in the next run. That run shares the saved
    // data, yet the curtain is expected at -3.3 again and not at the -2.64 it was dragged to.
    Store(dir, [](eng::PrefsStore& s) { s.SetFloat("wcValue", 10.0f); });
    auto held = Play(dir,
                     "at 0.5 tap WcButton\n"
                     "at 1.0 press 120 420\n"
                     "at 1.1 drag 400 420 over 0.5\n"
                     "at 1.8 release\n"
                     "at 2.0 quit\n",
                     "held");
    // If the pet were not on the toilet, a still curtain would prove nothing, so the test stops
    // here.
    ASSERT_EQ(held["pet"]["state"], "wc");                            // on the toilet all along
    EXPECT_NEAR(held["bath"]["curtainX"].get<double>(), -3.3, 1e-4);  // where it started
}

// Two runs over the same saved data: the first puts the pet to sleep, the second opens two hours
// later with the pet still asleep. The single tap on the lamp therefore has to wake it; had the
// sleep been lost, the same tap would put it to bed.
TEST(BedtimeSession, TheLampPutsThePetToSleepAndWakesItAcrossARestart) {
    TempDir dir;
    auto asleep = Play(dir,
                       "at 0.5 tap SleepButton\n"
                       "at 1.5 tap Lamp\n"
                       "at 6.0 quit\n",
                       "asleep");
    EXPECT_FALSE(asleep["pet"]["awake"].get<bool>());
    EXPECT_EQ(asleep["pet"]["state"], "18_2_Spava");
    EXPECT_EQ(asleep["sleep"]["lampOn"], false);
    EXPECT_NEAR(asleep["sleep"]["ambient"].get<double>(), 0.2, 1e-6);
    EXPECT_EQ(asleep["sleep"]["rising"], true);
    EXPECT_EQ(asleep["sleep"]["falling"], false);
    // The stored flag is checked beside the live one, since the sleep has to outlast this run.
    EXPECT_EQ(asleep["store"]["isAwake"], 0);
    EXPECT_TRUE(std::find(asleep["activeObjects"].begin(), asleep["activeObjects"].end(), "Crno") !=
                asleep["activeObjects"].end());
    const double rested = asleep["meters"]["sleep"]["value"].get<double>();

    // Two hours later the pet still sleeps, rested by the time away (a point per 288 s, not
    // yet full: a full meter in the bedroom would idle the pet); the lamp wakes it.
    auto woken = Play(dir,
                      "at 1.0 tap Lamp\n"
                      "at 1.5 quit\n",
                      "woken", "2026-12-20T12:00:00");
    EXPECT_TRUE(woken["pet"]["awake"].get<bool>());
    EXPECT_EQ(woken["pet"]["state"], "21_Kad_ustane");
    // Two hours are 7200 s, which at a point per 288 s gives 25 points; asking for more than 20
    // leaves a margin. The upper bound makes sure that the meter did not fill.
    EXPECT_GT(woken["meters"]["sleep"]["value"].get<double>(), rested + 20.0);
    EXPECT_LT(woken["meters"]["sleep"]["value"].get<double>(), 100.0);
    EXPECT_EQ(woken["sleep"]["lampOn"], true);
    EXPECT_NEAR(woken["sleep"]["ambient"].get<double>(), 0.8, 1e-6);
    EXPECT_EQ(woken["sleep"]["rising"], false);
    EXPECT_EQ(woken["sleep"]["falling"], true);
    EXPECT_EQ(woken["room"], 3);
}

// The second tap comes 0.1 s after the first, so turning the lamp on has to cancel the rise just
// begun and not run beside it.
TEST(BedtimeSession, QuickOffAndOnLeavesOnlyTheFall) {
    TempDir dir;
    auto d = Play(dir,
                  "at 0.5 tap SleepButton\n"
                  "at 1.5 tap Lamp\n"
                  "at 1.6 tap Lamp\n"
                  "at 3.0 quit\n",
                  "quick");
    EXPECT_TRUE(d["pet"]["awake"].get<bool>());
    EXPECT_EQ(d["sleep"]["rising"], false);
    EXPECT_EQ(d["sleep"]["falling"], true);
}

// One try at the potion: the coins held before, the button tapped, the coins expected afterwards
// and whether the sleep meter fills.
struct PotionCase {
    int coins;
    const char* button;
    int coinsAfter;
    bool filled;
};

// The cases sit on both sides of the price: 69 coins buy nothing and are kept, 70 are spent down
// to 0. The video needs no coins, so the 5 stay.
TEST(BedtimeSession, TheSleepPotionForCoinsNeedsSeventyAndForAVideoAlwaysFills) {
    const PotionCase cases[] = {
        {69, "NapitakKupi", 69, false}, {70, "NapitakKupi", 0, true}, {5, "NapitakVideo", 5, true}};
    for (const PotionCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.coins));
        TempDir dir;
        // A short first run leaves saved data for Store to open and change.
        Play(dir, "at 0.5 quit\n", "first");
        Store(dir, [&c](eng::PrefsStore& s) {
            s.SetInt("coins", c.coins);
            s.SetFloat("sleepValue", 30.0f);
        });
        auto d = Play(dir,
                      "at 0.5 tap SleepButton\n"
                      "at 1.0 tap NapitakPare\n"
                      "at 1.5 tap " +
                          std::string(c.button) + "\nat 2.0 quit\n",
                      "potion");
        EXPECT_EQ(d["coins"], c.coinsAfter);
        // The meter starts at 30, so a refused purchase must leave it below 31. A filled one is
        // checked against 99 and not 100, which allows for a small drop before the script quits.
        const double sleep = d["meters"]["sleep"]["value"].get<double>();
        if (c.filled)
            EXPECT_GE(sleep, 99.0);
        else
            EXPECT_LT(sleep, 31.0);
    }
}

// The low toilet meter puts the pet on the toilet as soon as the bathroom opens. The script quits
// 0.1 s after the poke, so the dump catches the angry state before another can replace it.
TEST(ToiletSession, PokingThePetOnTheToiletAngersIt) {
    TempDir dir;
    Play(dir, "at 0.5 quit\n", "first");
    Store(dir, [](eng::PrefsStore& s) { s.SetFloat("wcValue", 10.0f); });
    auto d = Play(dir,
                  "at 0.5 tap WcButton\n"
                  "at 1.5 tap WcCollider\n"
                  "at 1.6 quit\n",
                  "poke");
    EXPECT_EQ(d["pet"]["state"], "pisa i ljuti se");
}

}  // namespace
