// Archery played through its own objects: the ring table, aiming by drag, the flight, hits and
// misses, the screens and the best score, the back key, the relay of its coins and a whole game
// played by a careful archer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/archery/RisingText.h"
#include "game/minigames/archery/camMovement.h"
#include "game/minigames/archery/cloudMove.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/archery/ArcheryFixture.h"

namespace archery_test {
namespace {

using Archery = ArcheryFixture;

std::string TextOf(eng::testing::Harness& h, const std::string& name) {
    return h.Get<eng::Text>(name)->text;
}

// The bands are not symmetric about zero: 0.33 and -0.52 both score 50 while 0.34 already drops to
// 40, so the middle of the innermost band lies near -0.095, the height the Archer aims for. The
// values sit in pairs close to the edges, so a shifted or mirrored limit shows up. RingPoints is
// static, so a plain TEST without a scene is enough.
TEST(ArcheryRings, EachHeightScoresItsBand) {
    const struct {
        float c;
        int points;
    } cases[] = {
        {0.0f, 50},   {0.33f, 50},  {-0.52f, 50}, {0.34f, 40}, {0.4f, 40},    {-0.6f, 40},
        {-0.53f, 40}, {0.61f, 30},  {-0.77f, 30}, {0.95f, 20}, {-1.03f, 20},  {1.37f, 10},
        {1.4f, 10},   {-1.46f, 10}, {1.5f, 0},    {-1.49f, 0}, {1.48557f, 0}, {-3.0f, 0},
    };
    // The rows share one expectation, so the message carries the height that failed.
    for (const auto& k : cases)
        EXPECT_EQ(rotateArrow::RingPoints(k.c), k.points) << "c = " << k.c;
}

// A hit `c` above the target's centre, delivered to the arrow on the bow as the physics would.
void HitAt(ArcheryFixture& f, float c) {
    // This is null while an arrow flies, so call it with one waiting. The ASSERT leaves only this
    // helper, and the calling test runs on.
    eng::GameObject* arrow = f.ArrowOnBow();
    ASSERT_NE(arrow, nullptr);
    eng::GameObject* target = f.harness().Find("target");
    eng::Collision hit;
    hit.other = target;
    const glm::vec3 t = target->transform.GetPosition();
    // The contact lies on the side of the target facing the bow, with its normal pointing back
    // along the flight. Only the height varies between calls: c = 0.4 puts it 0.4 above the
    // target's centre, the same measure RingPoints takes.
    hit.contacts.push_back({{t.x - 0.3f, t.y + c, 0.0f}, {-1, 0, 0}});
    // The handler is called directly and no frame runs here, so whatever a test reads straight
    // afterwards was done inside the collision itself. No drag is released either, so the tests
    // let the fade pass before they look for the next arrow.
    arrow->GetComponent<rotateArrow>()->OnCollisionEnter(hit);
}

// All rows are played in one game, so score and coins add up from row to row, and the order
// matters only for the running totals.
TEST_F(Archery, TheRingTableScoresCoinsAndTheBonusArrow) {
    const struct {
        float c;
        int points;
        bool bonus;
    } cases[] = {{0.0f, 50, true},
                 {0.4f, 40, false},
                 {-0.6f, 40, false},
                 {1.4f, 10, false},
                 {1.5f, 0, false}};
    StartArchery();
    Play();
    int coins = 0, score = 0;
    for (const auto& k : cases) {
        SCOPED_TRACE("c = " + std::to_string(k.c));
        // Read anew in each round, because the counter changes between rounds. The hit itself must
        // not use up an arrow: the first row takes it from 19 to 20, the others leave it as it
        // was.
        const int arrowsBefore = bow().arrows;
        HitAt(*this, k.c);
        score += k.points;
        ++coins;
        EXPECT_EQ(bow().score, score);
        EXPECT_EQ(rotateArrow::CoinsNumber, coins);  // every hit earns a coin, 0 points too
        EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), coins);
        EXPECT_EQ(bow().arrows, arrowsBefore + (k.bonus ? 1 : 0));
        eng::GameObject* text = h.scene().Find("rt");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetComponent<eng::TextMesh>()->text, "+" + std::to_string(k.points));
        // The second text belongs to the 50-point ring alone, so its absence is checked for the
        // other rows too.
        EXPECT_EQ(h.scene().Find("rt1") != nullptr, k.bonus);
        if (k.bonus) {
            EXPECT_EQ(h.scene().Find("rt1")->GetComponent<eng::TextMesh>()->text, "Bonus arrow");
        }
        // The arrow is stuck and its head gone; after its 2 s fade the next one is on the bow.
        EXPECT_TRUE(h.scene().Find("arrow")->GetComponent<rotateArrow>()->collisionOccurred);
        EXPECT_FALSE(h.Find("arrow")->FindChild("arrowHead")->activeSelf());
        // Just past the 2 s fade, so the stuck arrow cannot be taken for the waiting one and the
        // points text has had time to vanish.
        h.Seconds(2.1);
        ASSERT_TRUE(WaitForNextArrow());
        EXPECT_EQ(h.scene().Find("rt"), nullptr);
    }
    // 50 + 40 + 40 + 10 + 0 = 140, while the coin label counts all five hits, the one worth
    // nothing included.
    EXPECT_EQ(TextOf(h, "ScoreText"), "Score: 140");
    EXPECT_EQ(TextOf(h, "CoinsText"), "5");
    EXPECT_EQ(Moneyyy::Money, 5);
}

TEST_F(Archery, AGameHasTwentyShotsNineteenShownAndOneOnTheBow) {
    StartArchery();
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_FALSE(Shown("gameCanvas"));
    EXPECT_EQ(bow().gameState, State::menu);
    Play();
    EXPECT_EQ(bow().gameState, State::game);
    EXPECT_EQ(TextOf(h, "ArrowText"), "Arrows: 19");
    ASSERT_NE(ArrowOnBow(), nullptr);
    int shots = 0;
    // The limit of 30 keeps the test from hanging if the game never ends.
    while (bow().gameState == State::game && shots < 30) {
        ShootIntoTheGround();
        // This is also true once the game is over, which is how the wait after the twentieth shot
        // succeeds with no arrow left.
        ASSERT_TRUE(WaitForNextArrow()) << "shot " << shots + 1;
        ++shots;
    }
    EXPECT_EQ(shots, 20);
}

TEST_F(Archery, ASessionThatMissesEveryArrowLosesWithNoScoreAndNoCoins) {
    // A stored best of 30 makes the final 0 no record, so closing the game-over screen must skip
    // the best-score screen and leave the 30 untouched.
    h.store().SetInt(PrefsKeys::Score, 30);
    StartArchery();
    Play();
    // A copy, not a reference, so it keeps the starting place to compare with after each miss.
    const glm::vec3 targetAt = h.Find("target")->transform.GetPosition();
    for (int i = 0; i < 20; ++i) {
        ShootIntoTheGround();
        ASSERT_TRUE(WaitForNextArrow());
        // A miss leaves the target where it is.
        EXPECT_EQ(h.Find("target")->transform.GetPosition(), targetAt);
    }
    EXPECT_EQ(bow().gameState, State::over);
    EXPECT_TRUE(Shown("gameOverCanvas"));
    EXPECT_EQ(TextOf(h, "endscoreText"), "You shot all the arrows and scored 0 points.");
    EXPECT_EQ(rotateArrow::CoinsNumber, 0);
    EXPECT_EQ(h.scene().Find("arrow"), nullptr);
    // Not a new best: back to the menu, ready for another game.
    Click("GameOverOk");
    EXPECT_FALSE(Shown("gameOverCanvas"));
    EXPECT_FALSE(Shown("highscoreCanvas"));
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_EQ(bow().gameState, State::menu);
    // The reset happens on the way back to the menu, before Play is pressed: 19 in the counter and
    // one already on the bow.
    EXPECT_EQ(bow().arrows, 19);
    EXPECT_NE(ArrowOnBow(), nullptr);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score), 30);
    // In the menu the back key leaves for home.
    HoldBack(1);
    EXPECT_EQ(Scene(), 1);
}

TEST_F(Archery, ACarefulArcherScoresOverAHundredAndSetsTheBestScore) {
    StartArchery();
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score, -1), 0);  // made when missing
    Play();
    // The wobble moves the release point by up to 0.2 on each axis. Without such misses, the bonus
    // arrows of the middle ring could keep the game going up to the shot limit below.
    Archer archer(*this, 0.2f);
    int shots = 0, hits = 0;
    while (bow().gameState == State::game && shots < 120) {
        const int points = archer.Shoot();
        ASSERT_GE(points, 0) << "shot " << shots + 1;
        // Counts scoring shots only. A hit outside the rings earns a coin but no points, which is
        // why the coins are later compared with >= and not ==.
        hits += points > 0;
        ++shots;
    }
    // Fails too when the loop stopped at 120 shots with the game still running.
    ASSERT_EQ(bow().gameState, State::over);
    // Kept in a local because the bow's own score is back at 0 by the end of the test.
    const int score = bow().score;
    EXPECT_GT(score, 100);
    // Bonus arrows can only lengthen a game, so 20 is the lower bound.
    EXPECT_GE(shots, 20);
    EXPECT_GE(rotateArrow::CoinsNumber, hits);
    EXPECT_EQ(Moneyyy::Money, rotateArrow::CoinsNumber);
    EXPECT_EQ(TextOf(h, "endscoreText"),
              "You shot all the arrows and scored " + std::to_string(score) + " points.");

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["scene"], 6);
    EXPECT_EQ(dump["minigame"]["state"], "over");
    EXPECT_EQ(dump["minigame"]["score"], score);
    EXPECT_EQ(dump["minigame"]["coins"], rotateArrow::CoinsNumber);
    // The record is still the old 0 here, although the game is over: the new best is stored when
    // the best-score screen closes.
    EXPECT_EQ(dump["minigame"]["record"], 0);

    Click("GameOverOk");
    EXPECT_TRUE(Shown("highscoreCanvas"));
    EXPECT_EQ(TextOf(h, "actualHighscoreText"), "Actual Hiscore: 0 points");
    EXPECT_TRUE(Shown("newHighText"));
    Click("HighscoreOk");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score), score);
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_EQ(bow().score, 0);
}

TEST_F(Archery, ANewBestShowsTheOldOneAndIsWrittenWhenTheScreenCloses) {
    h.store().SetInt(PrefsKeys::Score, 100);
    StartArchery();
    Play();
    // Setting the score and counter by hand skips a whole game. The last arrow then goes into the
    // ground, so it adds nothing and the 120 stands.
    bow().score = 120;
    bow().arrows = 0;  // the arrow on the bow is the last
    ShootIntoTheGround();
    ASSERT_TRUE(WaitForNextArrow());
    ASSERT_EQ(bow().gameState, State::over);
    EXPECT_EQ(TextOf(h, "endscoreText"), "You shot all the arrows and scored 120 points.");
    Click("GameOverOk");
    EXPECT_TRUE(Shown("highscoreCanvas"));
    EXPECT_FALSE(Shown("menuCanvas"));
    EXPECT_EQ(TextOf(h, "actualHighscoreText"), "Actual Hiscore: 100 points");
    EXPECT_TRUE(Shown("newHighText"));
    // Written only when the screen is closed.
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score), 100);
    Click("HighscoreOk");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score), 120);
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_FALSE(Shown("highscoreCanvas"));
    EXPECT_EQ(bow().gameState, State::menu);

    // From the menu the best-score screen shows it, without the new-best line.
    Click("HighscoreButton");
    EXPECT_EQ(TextOf(h, "actualHighscoreText"), "Actual Hiscore: 120 points");
    EXPECT_FALSE(Shown("newHighText"));
    // Closing the screen a second time, with no new best, must not overwrite the stored value.
    Click("HighscoreOk");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::Score), 120);
}

TEST_F(Archery, TheBackKeyDuringPlayGoesToTheMenuWithTheScoreZero) {
    StartArchery();
    Play();
    // A hit worth 40 gives a score other than zero, so the reset by the back key can be seen.
    HitAt(*this, 0.4f);
    h.Seconds(2.1);
    ASSERT_TRUE(WaitForNextArrow());
    ASSERT_EQ(bow().score, 40);
    HoldBack(1);
    EXPECT_EQ(Scene(), MiniGameScenes::Archery);
    EXPECT_EQ(bow().gameState, State::menu);
    EXPECT_TRUE(Shown("menuCanvas"));
    EXPECT_EQ(bow().score, 0);
    // The next game has its 20 arrows again: 19 shown and the one waiting on the bow.
    EXPECT_EQ(bow().arrows, 19);
    EXPECT_NE(ArrowOnBow(), nullptr);
    EXPECT_EQ(rotateArrow::CoinsNumber, 1);  // coins earned stay earned
    // The back key in the menu goes home, where the window is portrait again.
    EXPECT_TRUE(eng::Screen::IsLandscape());
    HoldBack(1);
    EXPECT_EQ(Scene(), 1);
    h.Frames(1);
    EXPECT_FALSE(eng::Screen::IsLandscape());
}

TEST_F(Archery, LeavingPlayWithAnArrowInTheAirStartsTheNextGameCleanly) {
    StartArchery();
    Play();
    const glm::vec3 b = bow().transform().GetPosition();
    // The finger is about 4.24 units away, which would be a draw of 1.41 and is clamped to 1. The
    // arrow leaves at 25 units a second and 45 degrees.
    Drag({b.x - 3.0f, b.y - 3.0f});  // a full draw, high into the sky
    ASSERT_TRUE(bow().arrowShot);
    h.Frames(10);
    HoldBack(1);
    EXPECT_EQ(bow().score, 0);
    EXPECT_EQ(bow().arrows, 19);
    ASSERT_NE(ArrowOnBow(), nullptr);
    // Such a shot climbs at about 17.7 units a second and needs some 3.6 s to come back to its
    // starting height, so an arrow left over from the old game would have had time to come down.
    h.Seconds(4.0);
    // The old arrow is gone: nothing more lands, the new game's arrow still waits.
    EXPECT_EQ(h.scene().FindComponents<rotateArrow>().size(), 1u);
    EXPECT_EQ(bow().arrows, 19);
    Play();
    EXPECT_EQ(TextOf(h, "ArrowText"), "Arrows: 19");
}

// The draw is the finger's distance divided by 3, at most 1, and the bow points opposite to the
// finger. For (-1.5, -1.5) the distance is 2.121, giving 0.7071 at 45 degrees; for (-3.2, -2.4) it
// is 4, giving 1.33, cut to 1, while the angle stays 36.87.
TEST_F(Archery, DraggingTurnsTheBowAwayFromTheFingerAndDrawsTheString) {
    StartArchery();
    Play();
    const glm::vec3 b = bow().transform().GetPosition();
    const struct {
        glm::vec2 finger;  // relative to the bow
        float degrees;
        float length;
    } cases[] = {
        {{-1.5f, 0.0f}, 0.0f, 0.5f},
        {{-1.5f, -1.5f}, 45.0f, 0.7071f},
        {{0.0f, 0.9f}, -90.0f, 0.3f},
        {{-3.2f, -2.4f}, 36.87f, 1.0f},  // beyond a full draw: clamped
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.degrees);
        // The pointer is never lifted between the rows, so this is one long press that wanders,
        // and each row must follow from the finger's present place alone.
        input->SetPointer(true, ScreenOf(glm::vec2(b) + k.finger));
        h.Frames(2);
        EXPECT_TRUE(bow().arrowPrepared);
        EXPECT_NEAR(bow().length, k.length, 0.01f);
        float z = bow().transform().GetEulerAngles().z;
        // Brings the angle into the signed range of the table: 270 becomes -90.
        if (z > 180.0f) z -= 360.0f;
        EXPECT_NEAR(z, k.degrees, 0.5f);
        // The middle of the string rests at -0.44 and goes back by the draw, to -1.44 at full
        // draw. The drawn line's middle point must agree with the bow's own value.
        EXPECT_NEAR(bow().stringPullout.x, -(k.length + 0.44f), 0.01f);
        const auto* line = h.Find("bowString")->GetComponent<eng::LineRenderer>();
        EXPECT_NEAR(line->GetPosition(1).x, -(k.length + 0.44f), 0.01f);
        // The arrow slides back with the string, from 0.7 at no draw to -0.3 at full draw. The
        // Archer's HitHeight starts its flights from the same offset, so the two must change
        // together.
        EXPECT_NEAR(ArrowOnBow()->transform.localPosition.x, 0.7f - k.length, 0.01f);
        // Moving without letting go keeps the arrow on the bow.
        EXPECT_FALSE(bow().arrowShot);
    }
    // Letting go is what shoots, and the string returns to its rest position in the same frame.
    input->SetPointer(false, ScreenOf(glm::vec2(b) + cases[0].finger));
    h.Frames(1);
    EXPECT_TRUE(bow().arrowShot);
    EXPECT_FALSE(bow().arrowPrepared);
    EXPECT_NEAR(bow().stringPullout.x, -0.44f, 1e-5f);
}

TEST_F(Archery, TheArrowFliesOnAnArcPointingAlongItsFlightAndTheCameraFollows) {
    StartArchery();
    Play();
    const glm::vec3 b = bow().transform().GetPosition();
    // The distance is 2.683, so the draw is 0.894 and the launch speed about 22.4 at roughly 27
    // degrees upwards.
    Drag({b.x - 2.4f, b.y - 1.2f});
    // A reference that can be tested for a destroyed object, since the loop below may outlive the
    // arrow.
    eng::ObjectRef arrow = h.scene().Find("arrow");
    ASSERT_TRUE(arrow);
    ASSERT_NE(arrow->GetComponent<eng::Rigidbody>(), nullptr);
    EXPECT_EQ(arrow->GetParent(), h.Find("GameManager"));
    h.Frames(2);
    const glm::vec3 v0 = arrow->GetComponent<eng::Rigidbody>()->velocity();
    // The tolerance leaves room for the little that gravity has changed in the first frames.
    EXPECT_NEAR(glm::length(v0), 0.894f * 25.0f, 0.5f);
    eng::Transform& camera = h.Find("Main Camera")->transform;
    int frames = 0;
    glm::vec3 v = v0;
    while (arrow && !arrow->GetComponent<rotateArrow>()->collisionOccurred && frames < 30) {
        const glm::vec3 cameraBefore = camera.GetPosition();
        h.Frames(1);
        ++frames;
        // The frame just run may have ended the flight, and a stuck or destroyed arrow has no
        // heading to compare.
        if (!arrow || arrow->GetComponent<rotateArrow>()->collisionOccurred) break;
        v = arrow->GetComponent<eng::Rigidbody>()->velocity();
        const float pointing = arrow->transform.GetEulerAngles().z;
        float wanted = glm::degrees(std::atan2(v.y, v.x));
        // atan2 answers between -180 and 180, the transform is compared from 0 to 360: a dive of
        // -10 degrees becomes 350.
        if (wanted < 0) wanted += 360.0f;
        EXPECT_NEAR(std::fmod(pointing + 360.0f, 360.0f), wanted, 2.5f);
        // The camera drifts towards the arrow and keeps its depth.
        const glm::vec3 step = camera.GetPosition() - cameraBefore;
        const glm::vec3 toArrow = arrow->transform.GetPosition() - cameraBefore;
        // A positive dot product means that the camera's step goes towards the arrow; a camera
        // standing still gives 0 and fails.
        EXPECT_GT(step.x * toArrow.x + step.y * toArrow.y, 0.0f);
        EXPECT_FLOAT_EQ(camera.GetPosition().z, -9.32f);
    }
    // Gravity bends the flight down.
    EXPECT_GT(frames, 10);
    EXPECT_GT(v0.y, 0.0f);
    // At least a tenth of a second of gravity, 0.98 units a second, must have gone from the upward
    // speed.
    EXPECT_LT(v.y, v0.y - 9.81f * 0.1f);
    ASSERT_TRUE(WaitForNextArrow());
    h.Frames(1);
    // Compared exactly: with the next arrow waiting, the camera is back at its starting place, not
    // still drifting towards it.
    EXPECT_EQ(h.Find("Main Camera")->transform.GetPosition(), glm::vec3(0, 0, -9.32f));
}

TEST_F(Archery, AHitMovesTheTargetOnlyAfterTheFade) {
    StartArchery();
    Play();
    const glm::vec3 before = h.Find("target")->transform.GetPosition();
    HitAt(*this, 0.4f);
    h.Seconds(1.0);
    EXPECT_EQ(h.Find("target")->transform.GetPosition(), before);
    auto* flight = h.scene().Find("arrow")->GetComponent<rotateArrow>();
    // Half of the 2 s fade has passed, so half of the opacity is left. The pointer is not used
    // after this, because the arrow is gone once the fade ends.
    EXPECT_NEAR(flight->alpha, 0.5f, 0.05f);
    h.Seconds(1.1);
    ASSERT_TRUE(WaitForNextArrow());
    const glm::vec3 after = h.Find("target")->transform.GetPosition();
    EXPECT_NE(after, before);
    // The new place is not fixed, so only its limits are checked: x from -1 to 8, y from -3 to 3,
    // with the depth unchanged.
    EXPECT_GE(after.x, -1.0f);
    EXPECT_LE(after.x, 8.0f);
    EXPECT_GE(after.y, -3.0f);
    EXPECT_LE(after.y, 3.0f);
    EXPECT_EQ(after.z, before.z);
}

TEST_F(Archery, FloatingTextsRiseFadeAndGoAndCloudsComeBackRoundFromTheLeft) {
    StartArchery();
    Play();
    // The middle ring brings up both texts, so the removal of each can be checked.
    HitAt(*this, 0.0f);
    h.Frames(1);
    eng::GameObject* text = h.scene().Find("rt");
    ASSERT_NE(text, nullptr);
    const float y0 = text->transform.GetPosition().y;
    h.Seconds(1.0);
    // The text climbs one unit a second and loses half its opacity in that time, so it is gone
    // after about two seconds.
    EXPECT_NEAR(text->transform.GetPosition().y - y0, 1.0f, 0.05f);
    EXPECT_NEAR(text->GetComponent<eng::TextMesh>()->color.a, 0.5f, 0.05f);
    h.Seconds(1.1);
    EXPECT_EQ(h.scene().Find("rt"), nullptr);
    EXPECT_EQ(h.scene().Find("rt1"), nullptr);

    auto* cloud = h.Find("Cloud0")->GetComponent<archery::cloudMove>();
    // One step of 0.01 takes the cloud to 12.005, past the right edge, and it restarts at exactly
    // -12 without carrying over the rest. The next frame gives -11.99, so the speed counts per
    // frame, not per second.
    cloud->transform().localPosition.x = 11.995f;
    cloud->speed = 0.01f;
    h.Frames(1);
    EXPECT_FLOAT_EQ(cloud->transform().localPosition.x, -12.0f);
    h.Frames(1);
    EXPECT_FLOAT_EQ(cloud->transform().localPosition.x, -11.99f);
}

TEST_F(Archery, ScreensSwapAndTheHomeButtonLeaves) {
    StartArchery();
    EXPECT_TRUE(eng::Screen::IsLandscape());
    Click("InstructionsButton");
    EXPECT_TRUE(Shown("instructionsCanvas"));
    EXPECT_FALSE(Shown("menuCanvas"));
    Click("InstructionsBack");
    EXPECT_FALSE(Shown("instructionsCanvas"));
    EXPECT_TRUE(Shown("menuCanvas"));
    // Presses in the menu shoot nothing.
    Drag({-9.0f, -3.0f});
    EXPECT_FALSE(bow().arrowShot);
    Click("HomeButton");
    EXPECT_EQ(Scene(), 1);
}

TEST_F(Archery, TheMenuButtonOfThePlayScreenDoesNotShoot) {
    StartArchery();
    Play();
    Click("MenuButton");
    EXPECT_EQ(bow().gameState, State::menu);
    EXPECT_FALSE(bow().arrowShot);
    // Leaving by the button costs no arrow either.
    EXPECT_EQ(bow().arrows, 19);
}

TEST_F(Archery, WithoutFocusTheFlightStandsStill) {
    StartArchery();
    Play();
    const glm::vec3 b = bow().transform().GetPosition();
    Drag({b.x - 2.4f, b.y - 1.2f});
    // Lets the flight get under way, so that standing still later is due to the lost focus.
    h.Frames(3);
    eng::GameObject* arrow = h.scene().Find("arrow");
    const glm::vec3 at = arrow->transform.GetPosition();
    h.engine().SetFocus(false);
    h.Frames(30);
    // An exact comparison, as a single physics step would already move the arrow.
    EXPECT_EQ(arrow->transform.GetPosition(), at);
    h.engine().SetFocus(true);
    h.Frames(3);
    // The same arrow flies on when the focus returns, so the flight was paused and not ended.
    EXPECT_NE(arrow->transform.GetPosition(), at);
}

}  // namespace
}  // namespace archery_test
