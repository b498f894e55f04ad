// The circle shooter played through its own objects: the test player scores past ten (where the
// circle starts to swing, for good), one ball flies at a time, what a ball meets decides the
// shot, and a game lost on purpose stays lost.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Text.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/circleshooter/ShooterResult.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/circleshooter/ShooterPlayer.h"

namespace shooter_test {
namespace {

using circleshooter::RotateCircle;
using Landing = ShooterPlayer::Landing;
using CircleShooter = ShooterFixture;

TEST_F(CircleShooter, TheTestPlayerScoresPastTenAndTheTenthPointStartsTheSwingForGood) {
    StartShooter();
    ShooterPlayer player(*this);
    EXPECT_TRUE(Shown("ShooterHint"));
    for (int point = 1; point <= 14; ++point) {
        ASSERT_TRUE(player.Score()) << "point " << point;
        h.Frames(1);
        EXPECT_EQ(RotateCircle::Score, point);
        EXPECT_EQ(h.Get<eng::Text>("ScoreText")->text, std::to_string(point));
        EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, std::to_string(point));
        EXPECT_EQ(Moneyyy::Money, point);
        // Still until the tenth point, swinging from then on.
        EXPECT_EQ(Moving(), point >= 10) << "after point " << point;
    }
    EXPECT_FALSE(Shown("ShooterHint"));
    EXPECT_FALSE(Over());
    // The swing really moves the circle, and goes on.
    const float x = h.Find("CircleHolder")->transform.localPosition.x;
    h.Seconds(1.0);
    EXPECT_NE(h.Find("CircleHolder")->transform.localPosition.x, x);
    h.Seconds(6.0);
    EXPECT_TRUE(Moving());
    EXPECT_EQ(h.Get<eng::Animator>("CircleHolder")->GetFloat("Start"), 1.0f);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    const nlohmann::json& game = dump["minigame"];
    EXPECT_EQ(game["scene"], 7);
    EXPECT_EQ(game["state"], "Ready");
    EXPECT_EQ(game["score"], 14);
    EXPECT_EQ(game["coins"], 14);
    EXPECT_EQ(game["moving"], true);
    EXPECT_EQ(game["shots"], 14);
}

TEST_F(CircleShooter, OnlyOneBallFliesAtATime) {
    StartShooter();
    shooter().speed = 0.0f;
    shooter().SetAngle(270.0f);  // the first hoop at the bottom: the shot will score
    TapToShoot();
    ASSERT_EQ(BallsInFlight(), 1);
    EXPECT_FALSE(RotateCircle::_canShoot);
    // Taps while it flies fire nothing.
    for (int i = 0; i < 5; ++i) {
        TapToShoot();
        EXPECT_EQ(BallsInFlight(), 1);
    }
    EXPECT_EQ(shooter().shots(), 1);
    // Once it has scored, the next tap fires.
    h.Seconds(1.0);
    ASSERT_EQ(RotateCircle::Score, 1);
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_TRUE(RotateCircle::_canShoot);
    TapToShoot();
    EXPECT_EQ(BallsInFlight(), 1);
    EXPECT_EQ(shooter().shots(), 2);
}

// The circle held still with one mark (or the gap after it) at the bottom, and one shot.
struct ShotCase {
    const char* what;
    float angle;  // the circle's turn
    int score;
    bool over;
    bool canShootAfter;
    const char* gone;  // the mark taken away, if any
};

class WhatTheBallMeets : public ShooterFixture, public ::testing::WithParamInterface<ShotCase> {};

TEST_P(WhatTheBallMeets, DecidesTheShot) {
    const ShotCase& c = GetParam();
    StartShooter();
    shooter().speed = 0.0f;
    shooter().SetAngle(c.angle);
    TapToShoot();
    h.Seconds(2.0);
    EXPECT_EQ(RotateCircle::Score, c.score);
    EXPECT_EQ(Over(), c.over);
    EXPECT_EQ(RotateCircle::_canShoot, c.canShootAfter);
    EXPECT_EQ(BallsInFlight(), 0) << "the ball ends somewhere";
    if (c.gone) {
        EXPECT_EQ(h.Find(c.gone), nullptr);
    }
    // A game that has ended takes no more shots.
    if (c.over) {
        TapToShoot();
        EXPECT_EQ(BallsInFlight(), 0);
        EXPECT_EQ(shooter().shots(), 1);
    }
}

// Mark i sits at 45° × i (hoops even, burrs odd); the bottom of the circle is 270°, so the turn
// that brings mark i there is 270 - 45 i.
INSTANTIATE_TEST_SUITE_P(CircleShooter, WhatTheBallMeets,
                         ::testing::Values(ShotCase{"hoop", 270.0f, 1, false, true, nullptr},
                                           ShotCase{"burr", 225.0f, 0, true, false, "Spike0"},
                                           ShotCase{"gap", 247.5f, 0, true, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(CircleShooter, AScoringHoopPaysOnceEvenInSlowFrames) {
    StartShooter();
    shooter().speed = 0.0f;
    shooter().SetAngle(270.0f);
    TapToShoot();
    // Long frames: several physics steps each while the ball sits in the hoop.
    for (int i = 0; i < 20; ++i)
        h.engine().Step(0.1);
    EXPECT_EQ(RotateCircle::Score, 1);
    EXPECT_TRUE(RotateCircle::_canShoot);
    h.Seconds(1.0);
    EXPECT_EQ(RotateCircle::Score, 1);
}

TEST_F(CircleShooter, ASessionLostOnPurposeStaysLost) {
    StartShooter();
    ShooterPlayer player(*this);
    ASSERT_TRUE(player.Score());
    ASSERT_TRUE(player.Score());
    ASSERT_TRUE(player.Shoot(Landing::Burr));
    EXPECT_TRUE(Over());
    EXPECT_EQ(h.Get<eng::Text>("RestartScore")->text, "Score 2");
    EXPECT_EQ(h.Get<eng::Text>("RestartBest")->text, "Best 2");
    // The circle turns on, but nothing more happens: no shot, no point.
    h.Seconds(3.0);
    TapToShoot();
    h.Seconds(2.0);
    EXPECT_EQ(RotateCircle::Score, 2);
    EXPECT_EQ(shooter().shots(), 3);
    EXPECT_EQ(BallsInFlight(), 0);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["state"], "Over");
    EXPECT_EQ(dump["minigame"]["score"], 2);
    EXPECT_EQ(dump["minigame"]["record"], 2);
    EXPECT_EQ(h.store().GetInt(circleshooter::kBestKey), 2);
}

TEST_F(CircleShooter, TheBestScoreIsKeptAcrossGamesAndOnlyRaised) {
    StartShooter();
    ShooterPlayer player(*this);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(player.Score());
    ASSERT_TRUE(player.Shoot(Landing::Core));
    EXPECT_EQ(circleshooter::ShooterResult::Best(), 3);
    TapOn("AgainButton");
    h.Frames(2);
    ShooterPlayer again(*this);
    ASSERT_TRUE(again.Score());
    ASSERT_TRUE(again.Shoot(Landing::Burr));
    EXPECT_EQ(h.Get<eng::Text>("RestartScore")->text, "Score 1");
    EXPECT_EQ(h.Get<eng::Text>("RestartBest")->text, "Best 3");
    EXPECT_EQ(circleshooter::ShooterResult::Best(), 3);
}

}  // namespace
}  // namespace shooter_test
