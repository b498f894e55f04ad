// The car dodge played through its own objects: the lanes hold the car, markers score once and
// speed the traffic and the road, coins are picked up once, the crash runs its sequence to the
// game-over panel, restarts start from nothing, and the exits, the pause, the road and the dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/cardodge/PutSkripta.h"
#include "game/minigames/cardodge/audioManager.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/cardodge/CarDodgePlayer.h"

namespace cardodge_test {
namespace {

using cardodge::PutSkripta;
using Phase = CarControl::Phase;
using CarDodge = CarDodgeFixture;

// Puts an oncoming car right ahead in the player's lane.
void CarAhead(CarDodgeFixture& f) {
    CarControl& g = f.game();
    // Lane and index are set along with the car made below, so that the game's own fields name the
    // same car as the one on the road.
    g.PozProtivnik = g.PozMain;
    g.Protivnik = 0;
    eng::GameObject& car = f.harness().scene().Instantiate(*g.Protivnici[0], g.Traffic.get());
    car.transform.SetPosition({cardodge::LaneX[g.PozMain], cardodge::PlayerY + 3.0f, 0.2f});
}

// Crashes at once and waits for the game-over panel.
void CrashNow(CarDodgeFixture& f) {
    // No car is needed, as the crash is called directly. The wait of 3.1 seconds covers the one
    // second to the blast and the two from there to the panel, with a little to spare.
    f.game().GameOver();
    f.harness().Seconds(3.1);
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    ASSERT_EQ(f.game().phase(), Phase::Over);
}

TEST_F(CarDodge, TheCarKeepsWithinItsLanesWhateverIsPressed) {
    StartCarDodge();
    ClearRoad();
    const float left = cardodge::LaneX.front();
    const float right = cardodge::LaneX.back();
    // Hard left, by keys and buttons, far more presses than lanes.
    for (int i = 0; i < 4; ++i) {
        PressKey(eng::KeyCode::LeftArrow);
        h.Get<eng::Button>("LeftButton")->Click();
        h.Frames(1);
        // Checked after every round and not just at the end, so a car that left the road and slid
        // back would fail too.
        EXPECT_GE(game().PozMain, 0);
        EXPECT_GE(car().transform.GetPosition().x, left - 1e-4f);
    }
    // Half a second lets the slide finish before the exact position is compared.
    h.Seconds(0.5);
    EXPECT_EQ(game().PozMain, 0);
    EXPECT_NEAR(car().transform.GetPosition().x, left, 1e-4f);
    // Then hard right.
    for (int i = 0; i < 5; ++i) {
        PressKey(eng::KeyCode::RightArrow);
        EXPECT_LE(game().PozMain, 2);
        EXPECT_LE(car().transform.GetPosition().x, right + 1e-4f);
    }
    // The loop above used the keys alone, so the button gets its own try at the right edge.
    h.Get<eng::Button>("RightButton")->Click();
    h.Seconds(0.5);
    EXPECT_EQ(game().PozMain, 2);
    EXPECT_NEAR(car().transform.GetPosition().x, right, 1e-4f);
    EXPECT_NEAR(car().transform.GetPosition().y, cardodge::PlayerY, 1e-4f);
}

TEST_F(CarDodge, TheCarSlidesToItsLaneAtItsSpeed) {
    StartCarDodge();
    ClearRoad();
    const int from = game().PozMain;
    // Lane 0 has no lane to its left, so from there the step goes right; from the others it goes
    // left.
    if (from == 0)
        game().Desno();
    else
        game().Levo();
    // Read after the lane has changed and before the frame runs, so that the difference is one
    // frame of sliding and nothing else.
    const float start = car().transform.GetPosition().x;
    h.Frames(1);
    const float moved = std::abs(car().transform.GetPosition().x - start);
    EXPECT_NEAR(moved, game().Speed * eng::testing::Harness::kFrame, 1e-3f);
    h.Seconds(0.3);
    EXPECT_NEAR(car().transform.GetPosition().x, cardodge::LaneX[game().PozMain], 1e-4f);
}

TEST_F(CarDodge, MarkersSpeedTheTrafficAndTheRoadByTheScore) {
    StartCarDodge();
    ClearRoad();
    struct Row {
        int markers;
        float traffic;
        float road;
    };
    // Traffic gains 0.2 per marker on a base of 3.0: 11 markers give 3.0 + 2.2 = 5.2. The road
    // goes in steps instead, 0.5 up to ten markers, 0.7 up to twenty, 1.0 up to thirty and 1.5
    // from 31, so the rows sit on both sides of each step.
    const Row rows[] = {{1, 3.2f, 0.5f},  {10, 5.0f, 0.5f}, {11, 5.2f, 0.7f}, {20, 7.0f, 0.7f},
                        {21, 7.2f, 1.0f}, {30, 9.0f, 1.0f}, {31, 9.2f, 1.5f}, {40, 11.0f, 1.5f}};
    // Runs on from row to row: the second row adds nine markers to the one already met, not ten
    // new ones.
    int met = 0;
    for (const Row& row : rows) {
        while (met < row.markers) {
            // A marker pays only once, so each point needs a new object. Two frames let the car
            // meet it, and it is taken off the road before the next is laid.
            eng::GameObject& marker = PutOnRoad("+1", {0, cardodge::PlayerY});
            h.Frames(2);
            h.scene().Destroy(&marker);
            h.Frames(1);
            ++met;
        }
        EXPECT_EQ(CarControl::plusjedan, row.markers);
        EXPECT_NEAR(CarControl::SpeedPr, row.traffic, 1e-4f) << row.markers << " markers";
        EXPECT_FLOAT_EQ(PutSkripta::Speed, row.road) << row.markers << " markers";
    }
    EXPECT_EQ(h.Get<eng::Text>("ScoreText")->text, "40");
}

TEST_F(CarDodge, AMarkerPaysOnceHoweverTheCarMeetsIt) {
    StartCarDodge();
    ClearRoad();
    eng::GameObject& marker = PutOnRoad("+1", {0, cardodge::PlayerY});
    h.Frames(2);
    EXPECT_EQ(CarControl::plusjedan, 1);
    // Steering under it, lingering in it, leaving it and meeting it again: still one point.
    game().Levo();
    h.Seconds(0.3);
    game().Desno();
    game().Desno();
    h.Seconds(0.3);
    // Lifted away from the car and then set back on it, so that the same marker is met a second
    // time.
    marker.transform.localPosition.y = cardodge::PlayerY + 3.0f;
    h.Frames(3);
    marker.transform.localPosition.y = cardodge::PlayerY;
    h.Frames(3);
    EXPECT_EQ(CarControl::plusjedan, 1);
    EXPECT_NEAR(CarControl::SpeedPr, 3.2f, 1e-4f);
}

TEST_F(CarDodge, ACoinCountsOnceAndDisappears) {
    StartCarDodge();
    ClearRoad();
    eng::GameObject& coin = PutOnRoad("novac", {0, cardodge::PlayerY}, {0.7f, 0.7f});
    // The coin is destroyed when picked up, which would leave the plain reference dangling. This
    // one can still be asked, and is false once the object has gone.
    const eng::ObjectRef ref(&coin);
    h.Frames(2);
    EXPECT_EQ(CarControl::CoinBroji, 1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "1");
    // The coin is in Moneyyy::Money and in the store while the game still runs, not only after the
    // player leaves.
    EXPECT_EQ(Moneyyy::Money, 1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 1);
    // The score and the traffic are untouched by coins.
    EXPECT_EQ(CarControl::plusjedan, 0);
    EXPECT_FLOAT_EQ(CarControl::SpeedPr, 3.0f);
}

TEST_F(CarDodge, TheFirstCarIsNeverACoinAndCarsComeOneAtATime) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        // Set before the scene loads, because the first car is already on the road when
        // StartCarDodge returns. Fixed seeds make a failure repeatable, and the messages name the
        // seed.
        CarControl::NextSeed = seed;
        StartCarDodge();
        EXPECT_EQ(h.scene().FindAllWithTag("protivnik").size(), 1u) << "seed " << seed;
        EXPECT_TRUE(h.scene().FindAllWithTag("novac").empty()) << "seed " << seed;
        EXPECT_LT(game().Protivnik, 4);
        const eng::GameObject* first = h.scene().FindWithTag("protivnik");
        EXPECT_NEAR(first->transform.GetPosition().x, cardodge::LaneX[game().PozProtivnik], 1e-4f);
    }
}

TEST_F(CarDodge, ACarReachingTheSensorCallsTheNextAndPassedCarsAreRemoved) {
    StartCarDodge();
    // Keep out of every car's way: the test watches the traffic only.
    CarPlayer player(*this);
    int most = 0;
    int created = 0;
    // Starting from the car already on the road keeps it out of the count of new ones.
    eng::GameObject* last = h.scene().FindWithTag("protivnik");
    for (int frame = 0; frame < 60 * 20; ++frame) {
        player.Step();
        const auto traffic =
            h.scene().FindAllWithTag("protivnik").size() + h.scene().FindAllWithTag("novac").size();
        most = std::max(most, static_cast<int>(traffic));
        // A car counts as new when it is found no more than half a unit below SpawnY; remembering
        // it in last keeps it from being counted again on the following frames.
        for (eng::GameObject* o : h.scene().FindAllWithTag("protivnik"))
            if (o != last && o->transform.GetPosition().y > cardodge::SpawnY - 0.5f) {
                last = o;
                ++created;
            }
        // Cars come down the road with falling y, so one found below -3 has passed the player
        // without being removed.
        for (eng::GameObject* o : h.scene().FindAllWithTag("protivnik"))
            EXPECT_GT(o->transform.GetPosition().y, -3.0f - 1e-4f);
    }
    // A crash stops the traffic, and the counts below would then say little about it.
    ASSERT_EQ(game().phase(), Phase::Driving);
    EXPECT_GE(created, 5);
    // One car on its way down and the next just called: never a pile-up.
    EXPECT_LE(most, 3);
}

TEST_F(CarDodge, ATestPlayerScoresTenAndMoreByKeysAndByButtons) {
    for (bool buttons : {false, true}) {
        // The second round relies on this clearing the static score: with 12 left over from the
        // keys, PlayTo would return at once and the buttons would never be tried.
        StartCarDodge();
        CarPlayer player(*this, buttons);
        player.PlayTo(12);
        EXPECT_EQ(game().phase(), Phase::Driving) << (buttons ? "buttons" : "keys");
        EXPECT_GE(CarControl::plusjedan, 12) << (buttons ? "buttons" : "keys");
        // Worked out from the score actually reached: 12 points give 3.0 + 2.4 = 5.4. The road's
        // 0.7 holds for scores from 11 to 20.
        EXPECT_NEAR(CarControl::SpeedPr, 3.0f + 0.2f * CarControl::plusjedan, 1e-3f);
        EXPECT_FLOAT_EQ(PutSkripta::Speed, 0.7f);
    }
}

TEST_F(CarDodge, DrivingIntoACarExplodesAndShowsTheGameOverPanel) {
    // Cleared before the game starts, so that the two points scored here are a new best.
    Preferences::SetInt(CarControl::kBestKey, 0);
    StartCarDodge();
    ClearRoad();
    auto* sound = h.Get<cardodge::audioManager>("audio");
    ASSERT_TRUE(sound->Muzika->isPlaying());
    EXPECT_TRUE(sound->Muzika->loop);
    // Two points first, then a car in the player's lane.
    for (int i = 0; i < 2; ++i) {
        eng::GameObject& marker = PutOnRoad("+1", {0, cardodge::PlayerY});
        h.Frames(2);
        h.scene().Destroy(&marker);
    }
    CarAhead(*this);
    const eng::GameObject* oncoming = h.scene().FindWithTag("protivnik");
    ASSERT_NE(oncoming, nullptr);
    // Waits at most 180 frames, three seconds at 60 a second, and stops on the first frame after
    // Driving ends. The checks that follow thus see the start of the crash, and the later waits
    // are counted from there.
    for (int frame = 0; frame < 180 && game().phase() == Phase::Driving; ++frame)
        h.Frames(1);
    ASSERT_EQ(game().phase(), Phase::Exploding);

    // At once: music off and the blast sound on its source, once; lamps out, traffic and road
    // stopped, the wrecked look and the first puff.
    EXPECT_EQ(sound->Muzika->clip()->name(), "Boom");
    EXPECT_FALSE(sound->Muzika->loop);
    EXPECT_FALSE(game().kola->enabled());
    EXPECT_FALSE(Shown("Crveno"));
    EXPECT_FALSE(Shown("Plavo"));
    EXPECT_FLOAT_EQ(CarControl::SpeedPr, 0.0f);
    EXPECT_FLOAT_EQ(PutSkripta::Speed, 0.0f);
    EXPECT_EQ(car().GetComponent<eng::PictureRenderer>()->picture, game().Trans);
    EXPECT_TRUE(Shown("Eksplodiren"));
    EXPECT_FALSE(Shown("GameOverPanel"));
    // Taken before the wait, to be compared after it: a car still rolling or a lane still changing
    // would show.
    const float y = oncoming->transform.GetPosition().y;
    const int lane = game().PozMain;
    // Steering is over, and the traffic stands.
    PressKey(eng::KeyCode::LeftArrow);
    h.Get<eng::Button>("RightButton")->Click();
    // With the two frames of PressKey this comes to about 0.93 seconds since the crash, just short
    // of the blast at one second. The next 0.2 go past it, to about 1.13.
    h.Seconds(0.9);
    EXPECT_EQ(game().PozMain, lane);
    EXPECT_FLOAT_EQ(oncoming->transform.GetPosition().y, y);
    EXPECT_EQ(game().explosion(), nullptr);

    // A second later the blast, on the car.
    h.Seconds(0.2);
    ASSERT_NE(game().explosion(), nullptr);
    EXPECT_EQ(game().explosion()->GetParent(), &car());
    EXPECT_TRUE(game().explosion()->activeInHierarchy());
    // The picture of the blast is not fixed, so only the range 0 to 3 is checked.
    EXPECT_GE(game().Ekslplozijabroj, 0);
    EXPECT_LT(game().Ekslplozijabroj, 4);
    EXPECT_NEAR(game().explosion()->transform.GetPosition().x, car().transform.GetPosition().x,
                1e-4f);
    // About 2.83 seconds since the crash, with the panel due at three; the 0.4 that follow pass
    // that mark.
    h.Seconds(1.7);
    EXPECT_FALSE(Shown("GameOverPanel"));
    EXPECT_TRUE(game().explosion()->activeInHierarchy());

    // Two seconds after the blast, the panel; the blast is gone from view.
    h.Seconds(0.4);
    EXPECT_EQ(game().phase(), Phase::Over);
    EXPECT_TRUE(Shown("GameOverPanel"));
    EXPECT_FALSE(game().explosion()->activeInHierarchy());
    EXPECT_EQ(h.Get<eng::Text>("FinalScore")->text, "Score 2   Best 2");
    EXPECT_EQ(CarControl::Best(), 2);
    EXPECT_EQ(CarControl::plusjedan, 2);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["scene"], 5);
    EXPECT_EQ(dump["minigame"]["state"], "GameOver");
    EXPECT_EQ(dump["minigame"]["score"], 2);
    EXPECT_EQ(dump["minigame"]["record"], 2);
}

TEST_F(CarDodge, ARestartStartsFromNothingAndZeroesWhatTheRelayPays) {
    StartCarDodge();
    CarPlayer player(*this);
    // Coins and points are both earned first, since the zeroes after the restart prove nothing
    // unless there was something to clear.
    player.CollectCoins(2);
    player.PlayTo(12);
    ASSERT_GE(CarControl::CoinBroji, 2);
    ASSERT_GE(CarControl::plusjedan, 12);
    h.Frames(1);
    EXPECT_EQ(Moneyyy::Money, CarControl::CoinBroji);
    CrashNow(*this);
    h.Get<eng::Button>("RestartButton")->Click();
    h.Frames(3);
    EXPECT_EQ(Scene(), MiniGameScenes::CarDodge);
    EXPECT_EQ(game().phase(), Phase::Driving);
    // These figures are static and outlive the scene, so loading it again does not reset them by
    // itself; the game has to do it.
    EXPECT_EQ(CarControl::plusjedan, 0);
    EXPECT_FLOAT_EQ(CarControl::SpeedPr, 3.0f);
    EXPECT_EQ(CarControl::CoinBroji, 0);
    EXPECT_FLOAT_EQ(PutSkripta::Speed, 0.5f);
    EXPECT_EQ(Moneyyy::Money, 0);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid, -1), 0);
    EXPECT_EQ(h.Get<eng::Text>("ScoreText")->text, "0");
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "0");
    EXPECT_FALSE(Shown("GameOverPanel"));
    EXPECT_TRUE(h.Get<cardodge::audioManager>("audio")->Muzika->isPlaying());
}

TEST_F(CarDodge, TheRoadScrollsAtItsRateWithoutJumpsAndStopsAtTheCrash) {
    StartCarDodge();
    ClearRoad();
    // Held by reference, so that each later read gives the offset of that moment.
    const eng::Material& road = *h.Get<PutSkripta>("Road")->road;
    const float a = road.mainTextureOffset.y;
    h.Seconds(1.0);
    const float b = road.mainTextureOffset.y;
    // The offset falls as the road runs: 0.5 a second for one second. The tolerance of 0.02 is a
    // little over two frames at that rate, 0.5 / 60 being about 0.008.
    EXPECT_NEAR(b - a, -0.5f, 0.02f);
    // At 1.5 one frame should take off 1.5 / 60 = 0.025. An offset worked out as speed times the
    // time since the start would jump by a whole unit or more here, as over a second has passed.
    PutSkripta::Speed = 1.5f;
    h.Frames(1);
    // One frame's share at the new rate, not the distance the new rate would have run since
    // the start.
    EXPECT_NEAR(road.mainTextureOffset.y - b, -1.5f * eng::testing::Harness::kFrame, 0.03f);
    CrashNow(*this);
    // CrashNow has already waited past the crash, so this is the offset of a road at rest.
    const float stopped = road.mainTextureOffset.y;
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(road.mainTextureOffset.y, stopped);
}

TEST_F(CarDodge, SparklesOfPointsAndCoinsGoAfterTheirMoment) {
    StartCarDodge();
    ClearRoad();
    PutOnRoad("novac", {0, cardodge::PlayerY}, {0.7f, 0.7f});
    h.Frames(2);
    eng::GameObject* effects = h.Find("Effects");
    ASSERT_EQ(effects->children().size(), 1u);
    // The two waits bracket the sparkle's life: still there after about 1.3 seconds, gone after
    // about 1.6.
    h.Seconds(1.3);
    EXPECT_EQ(effects->children().size(), 1u);
    h.Seconds(0.3);
    EXPECT_TRUE(effects->children().empty());
}

TEST_F(CarDodge, TheBackKeyAndTheCloseButtonGoHome) {
    StartCarDodge();
    input->InjectKey(eng::kBackKey, true);
    h.Frames(1);
    // Released before the game is started again, or the next round would begin with the key held
    // down.
    input->InjectKey(eng::kBackKey, false);
    EXPECT_EQ(Scene(), 1);
    StartCarDodge();
    h.Get<eng::Button>("CloseButton")->Click();
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
    StartCarDodge();
    // The exit button belongs to the game-over panel, so this way home needs a crash first.
    CrashNow(*this);
    h.Get<eng::Button>("ExitButton")->Click();
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
}

TEST_F(CarDodge, LosingFocusStopsTheTrafficAndTheSteering) {
    StartCarDodge();
    eng::GameObject* oncoming = h.scene().FindWithTag("protivnik");
    const int lane = game().PozMain;
    h.engine().SetFocus(false);
    h.Frames(1);
    const float y = oncoming->transform.GetPosition().y;
    // Clicks towards a lane that exists. At the road's edge the lane would stay the same anyway,
    // and the check below would not show that the click was refused.
    h.Get<eng::Button>(lane == 0 ? "RightButton" : "LeftButton")->Click();
    h.Frames(30);
    EXPECT_FLOAT_EQ(oncoming->transform.GetPosition().y, y);
    EXPECT_EQ(game().PozMain, lane);
    EXPECT_TRUE(Shown("Paused"));
    h.engine().SetFocus(true);
    h.Frames(5);
    // Cars move towards smaller y, so a lower value means the traffic is running again.
    EXPECT_LT(oncoming->transform.GetPosition().y, y);
}

TEST_F(CarDodge, TheDumpTellsTheGamesFigures) {
    StartCarDodge();
    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    const nlohmann::json& m = dump["minigame"];
    EXPECT_EQ(m["scene"], 5);
    EXPECT_EQ(m["state"], "Driving");
    EXPECT_EQ(m["score"], 0);
    EXPECT_EQ(m["coins"], 0);
    EXPECT_EQ(m["lane"], game().PozMain);
    // The JSON library keeps fractions as double, so the value is brought back to float for the
    // float comparison.
    EXPECT_FLOAT_EQ(m["trafficSpeed"].get<float>(), 3.0f);
    EXPECT_FLOAT_EQ(m["roadSpeed"].get<float>(), 0.5f);
    EXPECT_EQ(m["cars"], 1);
    EXPECT_EQ(m["coinsOnRoad"], 0);
}

}  // namespace
}  // namespace cardodge_test
