// Tap and jump played through its own objects: taps push the ball only once the game is on, a
// score trigger pays one point and one coin once, a bar ends the game once, the score board and
// its best, the camera's rules, new bar groups as the ball climbs, the bars' swing and stop, the
// menu buttons and the ways out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/tapjump/GameController.h"
#include "game/minigames/tapjump/SoundController.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/tapjump/TapJumpPlayer.h"

namespace tapjump_test {
namespace {

using tapjump::playerController;
using tapjump::UIController;
using TapJump = TapJumpFixture;

std::string Text(eng::testing::Harness& h, const std::string& name) {
    return h.Get<eng::Text>(name)->text;
}

// Puts the ball at a height on its line, at rest.
void PutBall(TapJumpFixture& f, float y) {
    f.ball().transform.SetPosition({0.0f, y, 0.0f});
    f.ball().GetComponent<eng::Rigidbody2D>()->Stop();
}

// The first group of the scene (at y = 0).
eng::GameObject& FirstGroup(eng::testing::Harness& h) {
    for (tapjump::barController* bars : h.scene().FindComponents<tapjump::barController>(true))
        if (bars->transform().GetPosition().y == 0.0f) return bars->gameObject();
    throw std::runtime_error("no group at 0");
}

TEST_F(TapJump, TapsInTheMenuDoNotMoveTheBallAfterPlayTheyDo) {
    StartTapJump();
    EXPECT_EQ(state(), State::idle);
    EXPECT_TRUE(Shown("MainMenuContainer"));
    EXPECT_FALSE(Shown("hudmenu"));
    EXPECT_FALSE(Shown("ScoreBoard"));
    h.Seconds(0.5);
    const float resting = ballY();
    for (int i = 0; i < 3; ++i)
        TapScreen();
    h.Seconds(0.3);
    EXPECT_NEAR(ballY(), resting, 0.01f);
    EXPECT_EQ(ball().GetComponent<playerController>()->pushes, 0);

    Click("PlayButton");
    EXPECT_EQ(state(), State::alive);
    EXPECT_FALSE(Shown("MainMenuContainer"));
    EXPECT_TRUE(Shown("Tutorial"));
    EXPECT_TRUE(Shown("hudmenu"));
    EXPECT_TRUE(ui().readyToPlay);
    TapScreen();
    h.Seconds(0.2);
    EXPECT_GT(ballY(), resting + 0.5f);
    EXPECT_EQ(ball().GetComponent<playerController>()->pushes, 1);
    // The ball keeps to its line.
    EXPECT_EQ(ball().transform.GetPosition().x, 0.0f);
    // The tutorial goes after 3 s.
    h.Seconds(2.6);
    EXPECT_TRUE(Shown("Tutorial"));
    h.Seconds(0.3);
    EXPECT_FALSE(Shown("Tutorial"));
}

TEST_F(TapJump, AScoreTriggerPaysOnePointAndOneCoinOnlyOnce) {
    h.store().SetInt(PrefsKeys::CircleCoins, 4);  // carried from an earlier game of this visit
    StartTapJump();
    EXPECT_EQ(UIController::CoinsNumber, 4);
    Click("PlayButton");
    eng::GameObject& group = FirstGroup(h);
    group.GetComponent<tapjump::barController>()->SetEnabled(false);  // bars at rest: wide open
    for (int pass = 0; pass < 3; ++pass) {
        PutBall(*this, -1.0f);
        h.Frames(3);
        PutBall(*this, tapjump::ScoreTriggerY);
        h.Frames(3);
        EXPECT_EQ(ui().inGameScore, 1) << "pass " << pass;
    }
    EXPECT_EQ(UIController::CoinsNumber, 5);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 5);
    EXPECT_EQ(Text(h, "ScoreText"), "1");
    EXPECT_EQ(Text(h, "CoinsText"), "5");
    EXPECT_EQ(group.FindChild("ScoreTrigger"), nullptr);
    EXPECT_NE(group.FindChild("USED"), nullptr);
    EXPECT_EQ(Moneyyy::Money, 5);
    EXPECT_EQ(state(), State::alive);
}

TEST_F(TapJump, ABarEndsTheGameOnceAndATouchWhileDeadChangesNothing) {
    StartTapJump();
    Click("PlayButton");
    int deaths = 0;
    playerController::PlayerDead.Subscribe([&deaths] { ++deaths; });
    eng::GameObject& group = FirstGroup(h);
    group.GetComponent<tapjump::barController>()->SetEnabled(false);
    // The left bar across the ball's line.
    group.FindChild("LeftBar")->transform.localPosition.x = 3.0f;
    auto* music = h.Find("BGMusic")->GetComponent<eng::AudioSource>();
    PutBall(*this, -0.6f);
    ball().GetComponent<eng::Rigidbody2D>()->SetVelocity({0.0f, 4.0f});
    h.Seconds(0.3);
    EXPECT_EQ(state(), State::dead);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(Shown("ScoreBoard"));
    EXPECT_FALSE(Shown("hudmenu"));
    EXPECT_EQ(Text(h, "FinalScore"), "Score : 0");
    EXPECT_EQ(Text(h, "BestScore"), "Best : 0");
    EXPECT_EQ(music->volume, 0.0f);

    // Into the bar again: nothing more happens, and taps no longer push.
    for (int i = 0; i < 2; ++i) {
        PutBall(*this, -0.6f);
        ball().GetComponent<eng::Rigidbody2D>()->SetVelocity({0.0f, 4.0f});
        h.Seconds(0.3);
    }
    TapScreen();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(state(), State::dead);
    EXPECT_EQ(ball().GetComponent<playerController>()->pushes, 0);
}

TEST_F(TapJump, TheScoreBoardShowsTheScoreAndTheBestSoFar) {
    struct Case {
        int storedBest;  // -1: none stored
        int score;
        const char* best;
        int bestAfter;
    };
    for (const Case c :
         {Case{5, 7, "Best : 7", 7}, Case{9, 7, "Best : 9", 9}, Case{-1, 3, "Best : 3", 3},
          Case{7, 7, "Best : 7", 7}, Case{-1, 0, "Best : 0", 0}}) {
        SCOPED_TRACE(c.score);
        if (c.storedBest >= 0)
            h.store().SetInt(PrefsKeys::BestScore, c.storedBest);
        else
            h.store().DeleteKey(PrefsKeys::BestScore);
        StartTapJump();
        Click("PlayButton");
        for (int i = 0; i < c.score; ++i)
            playerController::IncreaseScore.Raise();
        playerController::PlayerDead.Raise();
        EXPECT_EQ(Text(h, "FinalScore"), "Score : " + std::to_string(c.score));
        EXPECT_EQ(Text(h, "BestScore"), c.best);
        EXPECT_EQ(h.store().GetInt(PrefsKeys::BestScore, 0), c.bestAfter);
    }
}

TEST_F(TapJump, TheCarefulPlayerReachesTenAndEveryPointPaysACoin) {
    StartTapJump();
    Click("PlayButton");
    JumpPlayer player(*this);
    float lastCamera = cameraY();
    ASSERT_TRUE(player.PlayTo(10)) << "score " << ui().inGameScore;
    EXPECT_EQ(ui().inGameScore, 10);
    EXPECT_EQ(UIController::CoinsNumber, 10);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 10);
    EXPECT_EQ(Text(h, "ScoreText"), "10");
    EXPECT_EQ(Text(h, "CoinsText"), "10");
    EXPECT_EQ(Moneyyy::Money, 10);
    EXPECT_GE(cameraY(), lastCamera);
    EXPECT_GT(cameraY(), 40.0f);

    // New groups were placed above as the ball climbed, 6 apart.
    const auto* game = h.scene().FindComponent<tapjump::GameController>();
    EXPECT_GE(game->groupsMade, 7);
    std::set<float> heights;
    for (const tapjump::barController* bars : h.scene().FindComponents<tapjump::barController>())
        heights.insert(bars->transform().GetPosition().y);
    float expected = 0.0f;
    for (float y : heights) {
        EXPECT_FLOAT_EQ(y, expected);
        expected += tapjump::DistanceBetweenBarGroups;
    }
    EXPECT_EQ(game->groupIndex, tapjump::FirstGroups + game->groupsMade);
    EXPECT_GT(*heights.rbegin(), ballY() + 6.0f);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    ASSERT_TRUE(dump.contains("minigame"));
    EXPECT_EQ(dump["minigame"]["scene"], 3);
    EXPECT_EQ(dump["minigame"]["state"], "alive");
    EXPECT_EQ(dump["minigame"]["score"], 10);
    EXPECT_EQ(dump["minigame"]["coins"], 10);
    EXPECT_EQ(dump["minigame"]["barGroups"], static_cast<int>(heights.size()));
}

TEST_F(TapJump, AWildPlayerLosesAndTheCameraKeepsItsRules) {
    StartTapJump();
    Click("PlayButton");
    float highest = cameraY();
    bool wentDown = false;
    // Taps as fast as it can, never looking at the bars.
    for (int i = 0; i < 600 && state() != State::dead; ++i) {
        TapScreen();
        if (state() == State::alive) {
            if (cameraY() < highest - 1e-5f) wentDown = true;
            highest = std::max(highest, cameraY());
        }
    }
    ASSERT_EQ(state(), State::dead);
    EXPECT_FALSE(wentDown);
    EXPECT_TRUE(Shown("ScoreBoard"));
    // After the fall the camera shows the ball at once, never below 1.
    for (int i = 0; i < 180; ++i) {
        h.Frames(1);
        EXPECT_FLOAT_EQ(cameraY(), std::max(ballY(), 1.0f));
    }
    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["state"], "dead");
}

TEST_F(TapJump, TheCameraStaysWhileTheBallIsLowAndFollowsItInSteps) {
    StartTapJump();
    Click("PlayButton");
    h.Seconds(0.5);
    EXPECT_FLOAT_EQ(cameraY(), 0.0f);
    // Lifted 1.5 above the last aim: not yet a step.
    PutBall(*this, 1.5f);
    ball().GetComponent<eng::Rigidbody2D>()->gravityScale = 0.0f;
    h.Seconds(0.5);
    EXPECT_FLOAT_EQ(cameraY(), 0.0f);
    PutBall(*this, 2.5f);
    h.Seconds(2.0);
    EXPECT_NEAR(cameraY(), 2.5f, 0.01f);
}

}  // namespace
}  // namespace tapjump_test
