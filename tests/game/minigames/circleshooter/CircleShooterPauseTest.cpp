// The circle shooter's pause panel (back key or pause button), its resume with the half second
// before shots count again, the focus pause, and the exits.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "tests/game/minigames/circleshooter/ShooterPlayer.h"

namespace shooter_test {
namespace {

using circleshooter::RotateCircle;
using CircleShooterPause = ShooterFixture;

// Pauses the circle shooter by back key, button or loss of focus, then resumes, restarts or goes
// home. Two things are watched: the engine's timeScale, which stops the motion, and pausaa, which
// refuses shots. On resume timeScale returns to 1 at once, while pausaa holds for another half
// second. The exits must also bring timeScale back to 1, since it belongs to the engine and not to
// the scene being left.
TEST_F(CircleShooterPause, TheBackKeyFreezesTheGameAndABackKeyMoreKeepsItPaused) {
    StartShooter();
    TapToShoot();
    h.Frames(5);
    ASSERT_EQ(BallsInFlight(), 1);
    PressBack();
    EXPECT_TRUE(Shown("Pausa"));
    EXPECT_TRUE(shooter().pausaa);
    EXPECT_EQ(h.engine().time().timeScale, 0.0);
    const float angle = shooter().Angle();
    const glm::vec3 ball = shooter().SpawnNov->transform.GetPosition();
    h.Seconds(1.0);
    PressBack();
    h.Seconds(1.0);
    EXPECT_TRUE(Shown("Pausa"));
    EXPECT_TRUE(shooter().pausaa);
    EXPECT_EQ(h.engine().time().timeScale, 0.0);
    // Compared exactly, with no tolerance: at a time scale of 0 nothing may move at all.
    EXPECT_EQ(shooter().Angle(), angle);
    EXPECT_EQ(shooter().SpawnNov->transform.GetPosition(), ball);
    EXPECT_EQ(Scene(), MiniGameScenes::CircleShooter);
}

TEST_F(CircleShooterPause, TheResumeTapFiresNothingAndATapHalfASecondLaterDoes) {
    StartShooter();
    TapOn("PauseButton");
    ASSERT_TRUE(Shown("Pausa"));
    TapToShoot();  // on the panel's dim backing: nothing reaches the play area
    EXPECT_EQ(BallsInFlight(), 0);
    TapOn("ResumeButton");
    EXPECT_FALSE(Shown("Pausa"));
    EXPECT_EQ(h.engine().time().timeScale, 1.0);
    EXPECT_EQ(BallsInFlight(), 0);
    // Within the half second: still refused.
    EXPECT_TRUE(shooter().pausaa);
    TapToShoot();
    EXPECT_EQ(BallsInFlight(), 0);
    h.Seconds(0.5);
    EXPECT_FALSE(shooter().pausaa);
    TapToShoot();
    EXPECT_EQ(BallsInFlight(), 1);
    // One shot in all: the refused taps were dropped, not saved up for later.
    EXPECT_EQ(shooter().shots(), 1);
}

TEST_F(CircleShooterPause, PausingAgainWhileResumingHoldsTheShotsOff) {
    StartShooter();
    PressBack();
    TapOn("ResumeButton");
    h.Seconds(0.2);
    PressBack();
    TapOn("ResumeButton");
    // The first resume's half second would have run out here; the second's has not.
    h.Seconds(0.35);
    EXPECT_TRUE(shooter().pausaa);
    h.Seconds(0.2);
    EXPECT_FALSE(shooter().pausaa);
}

TEST_F(CircleShooterPause, LosingFocusStopsTheCircleAndTheTaps) {
    StartShooter();
    h.engine().SetFocus(false);
    EXPECT_TRUE(Shown("Paused"));
    const float angle = shooter().Angle();
    TapToShoot();
    h.Seconds(0.5);
    EXPECT_EQ(BallsInFlight(), 0);
    EXPECT_EQ(shooter().Angle(), angle);
    h.engine().SetFocus(true);
    h.Seconds(0.2);
    EXPECT_NE(shooter().Angle(), angle);
    // Just 0.2 seconds after focus returns this tap already fires: the half second of refusal goes
    // with the pause panel, not with the focus pause.
    TapToShoot();
    EXPECT_EQ(BallsInFlight(), 1);
}

TEST_F(CircleShooterPause, HomeFromThePausePanelGoesHomeWithTimeRunning) {
    StartShooter();
    PressBack();
    TapOn("PausaHomeButton");
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
    EXPECT_EQ(h.engine().time().timeScale, 1.0);
}

TEST_F(CircleShooterPause, AgainFromThePausePanelStartsAFreshRunningGame) {
    StartShooter();
    // A circle held still with the first hoop at the bottom makes the shot sure to score, so there
    // is a point for the restart to clear.
    shooter().speed = 0.0f;
    shooter().SetAngle(270.0f);
    TapToShoot();
    h.Seconds(1.0);
    ASSERT_EQ(RotateCircle::Score, 1);
    PressBack();
    TapOn("PausaAgainButton");
    h.Frames(2);
    EXPECT_EQ(Scene(), MiniGameScenes::CircleShooter);
    EXPECT_EQ(h.engine().time().timeScale, 1.0);
    EXPECT_EQ(RotateCircle::Score, 0);
    EXPECT_FALSE(shooter().pausaa);
    EXPECT_FALSE(Shown("Pausa"));
    EXPECT_FALSE(Over());
    // The speed was set to 0 above, so a circle that turns now shows that the old value did not
    // carry over.
    const float angle = shooter().Angle();
    h.Seconds(0.2);
    EXPECT_NE(shooter().Angle(), angle);
}

}  // namespace
}  // namespace shooter_test
