// The snake played through its own objects: the head's steps and the tail that follows, food
// eaten and placed again, the score and its coins, the timer past zero, the fences and the tail
// that end a game, the restart, the exits, the steering by buttons and arrow keys, the focus
// pause and the state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/snake/GameManagers.h"
#include "game/minigames/snake/SnakeScene.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/PlaytimeFixture.h"
#include "tests/game/minigames/SnakePlayer.h"

namespace playtime_test {
namespace {

using snake::GameManagers;

class Snake : public PlaytimeFixture {
  protected:
    void StartSnake() {
        h.engine().LoadSceneNow(MiniGameScenes::Snake);
        h.Frames(2);
    }
    GameManagers& game() { return *h.scene().FindComponent<GameManagers>(); }
    glm::vec2 head() { return glm::vec2(game().ZmijicaGlava->transform.localPosition); }
    // The food lying in the field (not its switched-off template).
    eng::GameObject* food() { return h.scene().Find("FoodPrefab"); }
    // Puts the food on the head's next place, so that the next move eats it.
    void FoodAhead() {
        ASSERT_NE(food(), nullptr);
        food()->transform.localPosition = {head() + game().dir, 0.2f};
    }
    // Puts the food far from the head's way, in the field's corner.
    void FoodAway() {
        ASSERT_NE(food(), nullptr);
        food()->transform.localPosition = {1.0f, -0.6f, 0.2f};
    }
    void Press(const std::string& button) { h.Get<eng::Button>(button)->Click(); }
    void Key(eng::KeyCode key) {
        input->InjectKey(key, true);
        h.Frames(1);
        input->InjectKey(key, false);
        h.Frames(1);
    }
    std::string Text(const std::string& name) { return h.Get<eng::Text>(name)->text; }
    nlohmann::json Dump() {
        nlohmann::json dump;
        DumpGameState(h.engine(), dump);
        return dump["minigame"];
    }
};

bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::length(a - b) < 1e-4f;
}

TEST_F(Snake, StartsStillWithTheTimerAt99AndMovesOneStepRightEvery0_4s) {
    StartSnake();
    EXPECT_EQ(game().Smer, 1);
    EXPECT_EQ(game().Scoref, 0.0f);
    EXPECT_TRUE(game().tail.empty());
    EXPECT_EQ(Text("Score"), "0");
    EXPECT_FALSE(Shown("Restart"));
    const glm::vec2 start = head();
    EXPECT_TRUE(Near(start, snake::layout::kHeadStart));
    FoodAway();
    h.Seconds(0.35);
    EXPECT_TRUE(Near(head(), start)) << "no move before 0.4 s";
    h.Seconds(0.1);
    EXPECT_TRUE(Near(head(), start + glm::vec2(0.2f, 0.0f)));
    h.Seconds(0.4);
    EXPECT_TRUE(Near(head(), start + glm::vec2(0.4f, 0.0f)));
    // The timer has counted the 0.85 s down.
    EXPECT_NEAR(game().Time1, 99.0f - 0.85f, 0.05f);
}

TEST_F(Snake, FoodEatenWithAnEmptyTailPutsTheFirstSegmentWhereTheHeadWas) {
    StartSnake();
    SnakePlayer player(h);
    FoodAhead();
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_EQ(game().Scoref, 1.0f);
    EXPECT_TRUE(GameManagers::ate);
    EXPECT_TRUE(game().tail.empty()) << "the tail grows at the next move";
    ASSERT_NE(food(), nullptr) << "a new food is placed";
    FoodAway();
    const glm::vec2 before = head();
    ASSERT_TRUE(player.WaitForMove());
    ASSERT_EQ(game().tail.size(), 1u);
    EXPECT_TRUE(Near(glm::vec2(game().tail.front()->localPosition), before));
    EXPECT_FALSE(GameManagers::ate);
    EXPECT_TRUE(player.alive()) << "the head one step ahead of its first segment is safe";
}

TEST_F(Snake, ThreeFoodsGiveTheScore3AndATailOf3FollowingTheHead) {
    StartSnake();
    SnakePlayer player(h);
    std::vector<glm::vec2> places{head()};
    for (int i = 0; i < 3; ++i) {
        FoodAhead();
        ASSERT_TRUE(player.WaitForMove());
        places.push_back(head());
    }
    FoodAway();
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_EQ(game().Scoref, 3.0f);
    EXPECT_EQ(Text("Score"), "3");
    ASSERT_EQ(game().tail.size(), 3u);
    // Front first: the places the head left, newest first.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(glm::vec2(game().tail[i]->localPosition), places[3 - i])) << i;
    // The tail follows: one more step moves the last segment to the head's old place.
    const glm::vec2 before = head();
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_TRUE(Near(glm::vec2(game().tail.front()->localPosition), before));
    EXPECT_TRUE(Near(glm::vec2(game().tail.back()->localPosition), places[2]));
    EXPECT_EQ(game().tail.size(), 3u);
    // Each food is a coin of this visit.
    EXPECT_EQ(GameManagers::CoinsNumber, 3);
    EXPECT_EQ(Text("CoinsText"), "3");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 3);
}

TEST_F(Snake, FoodIsPlacedHalfAUnitInsideTheSidesButMayLieOnTheTopOrBottomLine) {
    StartSnake();
    using namespace snake::layout;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < 3000; ++i) {
        h.scene().DestroyImmediate(food());
        game().Spawn();
        ASSERT_NE(food(), nullptr);
        const glm::vec3 p = food()->transform.localPosition;
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        EXPECT_EQ(food()->transform.GetLocalEulerAngles(), glm::vec3(0.0f));
    }
    EXPECT_GE(minX, kLeft + 0.5f);
    EXPECT_LE(maxX, kRight - 0.5f);
    EXPECT_GE(minY, kBottom);
    EXPECT_LE(maxY, kTop);
    // The whole span is used: the sides' margin is all there is, and none at top and bottom.
    EXPECT_LT(minX, kLeft + 0.52f);
    EXPECT_GT(maxX, kRight - 0.52f);
    EXPECT_LT(minY, kBottom + 0.02f);
    EXPECT_GT(maxY, kTop - 0.02f);
}

TEST_F(Snake, FoodOnTheTopLineIsEatenFromTheRowBelowWithoutTouchingTheFence) {
    StartSnake();
    SnakePlayer player(h);
    // The head in the top row, heading right, the food on the fence's line above its next place.
    game().ZmijicaGlava->transform.localPosition = {0.0f, 1.8f, 0.0f};
    food()->transform.localPosition = {0.2f, snake::layout::kTop, 0.2f};
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_EQ(game().Scoref, 1.0f);
    EXPECT_TRUE(player.alive());
}

TEST_F(Snake, After100SecondsTheTimerShowsANegativeNumberAndTheGameGoesOn) {
    StartSnake();
    SnakePlayer player(h);
    FoodAway();
    // Round and round a small square, clear of the food.
    const int turns[] = {3, 2, 4, 1};
    for (int i = 0; i < 260; ++i) {
        player.Press(turns[i % 4]);
        ASSERT_TRUE(player.WaitForMove()) << "move " << i;
    }
    ASSERT_GT(h.engine().time().time, 100.0);
    EXPECT_LT(game().Time1, 0.0f);
    EXPECT_EQ(Text("Timer").front(), '-');
    EXPECT_TRUE(player.alive());
    EXPECT_FALSE(Shown("Restart"));
    EXPECT_TRUE(player.WaitForMove()) << "the snake still moves";
}

TEST_F(Snake, RunningIntoTheFenceLosesTheHeadAndShowsTheRestartPanel) {
    StartSnake();
    FoodAway();
    // No steering: straight right from the middle, seven steps to the last column.
    h.Seconds(0.4 * 7 + 0.1);
    SnakePlayer player(h);
    EXPECT_TRUE(player.alive());
    EXPECT_FALSE(Shown("Restart"));
    h.Seconds(0.4);
    EXPECT_FALSE(player.alive());
    EXPECT_TRUE(Shown("Restart"));
    EXPECT_TRUE(game().dead());
    EXPECT_EQ(Dump()["state"], "GameOver");
    // The moves go on being called, but a lost snake stays where it lost; the timer goes on.
    const glm::vec2 lost = head();
    const float time = game().Time1;
    h.Seconds(1.0);
    EXPECT_TRUE(Near(head(), lost));
    EXPECT_LT(game().Time1, time);
    // Steering does nothing to it either.
    Press("GoreButton");
    h.Seconds(0.5);
    EXPECT_TRUE(Near(head(), lost));
    EXPECT_FALSE(player.alive());
}

TEST_F(Snake, EveryFenceIsDeadly) {
    struct Way {
        const char* button;
        int steps;  // from the start to the fence
    };
    const Way ways[] = {
        {"DesnoButton", 8}, {"LevoButton", 8}, {"GoreButton", 7}, {"DoleButton", 7}};
    for (const Way& way : ways) {
        StartSnake();
        FoodAway();
        SnakePlayer player(h);
        Press(way.button);
        for (int i = 1; i < way.steps; ++i)
            ASSERT_TRUE(player.WaitForMove()) << way.button << " step " << i;
        EXPECT_TRUE(player.alive()) << way.button;
        player.WaitForMove();
        EXPECT_FALSE(player.alive()) << way.button;
        EXPECT_TRUE(Shown("Restart")) << way.button;
    }
}

TEST_F(Snake, TheHeadMayNotCrossItsTail) {
    StartSnake();
    SnakePlayer player(h);
    for (int i = 0; i < 4; ++i) {
        FoodAhead();
        ASSERT_TRUE(player.WaitForMove());
    }
    FoodAway();
    ASSERT_TRUE(player.WaitForMove());
    ASSERT_EQ(game().tail.size(), 4u);
    // Up, left, down: the third step is onto the tail.
    Press("GoreButton");
    ASSERT_TRUE(player.WaitForMove());
    Press("LevoButton");
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_TRUE(player.alive());
    Press("DoleButton");
    player.WaitForMove();
    EXPECT_FALSE(player.alive());
    EXPECT_TRUE(Shown("Restart"));
}

TEST_F(Snake, TheReverseMayBeChosenAtAnyTime) {
    StartSnake();
    FoodAway();
    SnakePlayer player(h);
    // Without a tail the head simply turns back.
    ASSERT_TRUE(player.WaitForMove());
    Press("LevoButton");
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_TRUE(Near(head(), snake::layout::kHeadStart));
    EXPECT_TRUE(player.alive());
    // With one segment the head and the segment change places.
    FoodAhead();
    ASSERT_TRUE(player.WaitForMove());
    FoodAway();
    ASSERT_TRUE(player.WaitForMove());
    ASSERT_EQ(game().tail.size(), 1u);
    Press("DesnoButton");
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_TRUE(player.alive());
    // With two, turning back runs into the first of them.
    FoodAhead();
    ASSERT_TRUE(player.WaitForMove());
    FoodAway();
    ASSERT_TRUE(player.WaitForMove());
    ASSERT_EQ(game().tail.size(), 2u);
    Press("LevoButton");
    player.WaitForMove();
    EXPECT_FALSE(player.alive());
}

TEST_F(Snake, ATestPlayerEatsTenFoods) {
    StartSnake();
    SnakePlayer player(h);
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(player.EatOne()) << "food " << i;
        EXPECT_EQ(player.score(), i);
    }
    player.WaitForMove();
    EXPECT_TRUE(player.alive());
    EXPECT_EQ(game().tail.size(), 10u);
    EXPECT_EQ(Text("Score"), "10");
    EXPECT_EQ(GameManagers::CoinsNumber, 10);
    EXPECT_EQ(GameManagers::Best(), 10);
    EXPECT_EQ(Text("Best"), "Best 10");
    // The relay follows the visit's coins.
    EXPECT_EQ(Moneyyy::Money, 10);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 10);

    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["scene"], 8);
    EXPECT_EQ(dump["state"], "Playing");
    EXPECT_EQ(dump["score"], 10);
    EXPECT_EQ(dump["coins"], 10);
    EXPECT_EQ(dump["record"], 10);
    EXPECT_EQ(dump["tail"], 10);
    EXPECT_EQ(dump["headActive"], true);
    EXPECT_TRUE(dump["food"].is_array());
    EXPECT_NEAR(dump["head"][0].get<float>(), head().x, 1e-5f);
}

TEST_F(Snake, RestartReloadsScene8AndTheVisitsCoinsAndTheBestCarryOver) {
    StartSnake();
    SnakePlayer player(h);
    ASSERT_TRUE(player.EatOne());
    ASSERT_TRUE(player.EatOne());
    // Up until the head is lost (on the fence, or on its tail when that was the way back),
    // with the food out of the way.
    FoodAway();
    player.Press(3);
    for (int i = 0; i < 20 && player.alive(); ++i)
        player.WaitForMove();
    ASSERT_TRUE(Shown("Restart"));
    EXPECT_EQ(Text("ResultLine"), "New best: 2!");
    Press("RestartButton");
    h.Frames(3);
    EXPECT_EQ(Scene(), 8);
    EXPECT_FALSE(Shown("Restart"));
    EXPECT_EQ(game().Scoref, 0.0f);
    EXPECT_NEAR(game().Time1, 99.0f, 0.1f);
    EXPECT_EQ(game().Smer, 1);
    EXPECT_TRUE(game().tail.empty());
    EXPECT_TRUE(Near(head(), snake::layout::kHeadStart));
    EXPECT_EQ(Text("CoinsText"), "2");
    EXPECT_EQ(Text("Best"), "Best 2");

    SnakePlayer again(h);
    ASSERT_TRUE(again.EatOne());
    EXPECT_EQ(GameManagers::CoinsNumber, 3);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 3);
    // A lower score keeps the best.
    FoodAway();
    again.Press(3);
    for (int i = 0; i < 20 && again.alive(); ++i)
        again.WaitForMove();
    EXPECT_FALSE(again.alive());
    EXPECT_EQ(Text("ResultLine"), "Score 1   Best 2");
    EXPECT_EQ(GameManagers::Best(), 2);
}

TEST_F(Snake, ArrowKeysSteerAsTheButtonsDo) {
    StartSnake();
    const std::pair<eng::KeyCode, int> keys[] = {{eng::KeyCode::UpArrow, 3},
                                                 {eng::KeyCode::LeftArrow, 2},
                                                 {eng::KeyCode::DownArrow, 4},
                                                 {eng::KeyCode::RightArrow, 1}};
    for (const auto& [key, smer] : keys) {
        Key(key);
        EXPECT_EQ(game().Smer, smer);
    }
    const std::pair<const char*, int> buttons[] = {
        {"GoreButton", 3}, {"LevoButton", 2}, {"DoleButton", 4}, {"DesnoButton", 1}};
    for (const auto& [button, smer] : buttons) {
        Press(button);
        EXPECT_EQ(game().Smer, smer);
    }
    FoodAway();
    Key(eng::KeyCode::UpArrow);
    const glm::vec2 before = head();
    SnakePlayer player(h);
    ASSERT_TRUE(player.WaitForMove());
    EXPECT_TRUE(Near(head(), before + glm::vec2(0.0f, 0.2f)));
}

TEST_F(Snake, WithoutFocusNothingMovesAndSteeringIsIgnored) {
    StartSnake();
    FoodAway();
    h.engine().SetFocus(false);
    h.Frames(1);
    EXPECT_TRUE(Shown("Paused"));
    const glm::vec2 before = head();
    const float time = game().Time1;
    Press("GoreButton");
    Key(eng::KeyCode::DownArrow);
    h.Seconds(2.0);
    EXPECT_TRUE(Near(head(), before));
    EXPECT_EQ(game().Time1, time);
    EXPECT_EQ(game().Smer, 1);
    h.engine().SetFocus(true);
    h.Frames(1);
    EXPECT_FALSE(Shown("Paused"));
    h.Seconds(0.5);
    EXPECT_FALSE(Near(head(), before));
}

TEST_F(Snake, TheBackKeyAndTheExitButtonsGoHome) {
    StartSnake();
    HoldBack(1);
    EXPECT_EQ(Scene(), 1);
    StartSnake();
    Press("ExitButton");
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
    StartSnake();
    h.Find("Restart")->SetActive(true);
    Press("HomeButton");
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
}

}  // namespace
}  // namespace playtime_test
