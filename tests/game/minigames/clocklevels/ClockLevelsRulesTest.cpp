// The clock game's rules on its real scene: stars, the timer, the retry's price, the list's
// page, a level's win on its last arrival, the point leaving the screen, survival's grid.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/minigames/clocklevels/LevelUi.h"
#include "game/minigames/clocklevels/SpawmPoint.h"
#include "tests/game/minigames/clocklevels/ClockFixture.h"

namespace clock_test {
namespace {

using clocklevels::LevelControl;
using State = clocklevels::UiControl::ScreenState;

// The stars are the whole part of half the seconds left, held between 1 and 3: 7.9 gives 3.95 and
// so 3, 5.9 gives 2.95 and so 2, 0.4 gives 0 and is raised to 1, and 20 gives 10 and is cut to 3.
TEST(ClockStars, HalfTheSecondsLeftWholeFromOneToThree) {
    struct Case {
        float left;
        int stars;
    };
    for (const Case c : {Case{7.9f, 3}, Case{5.0f, 2}, Case{3.9f, 1}, Case{0.4f, 1}, Case{20.0f, 3},
                         Case{6.0f, 3}, Case{5.9f, 2}})
        EXPECT_EQ(LevelControl::StarsFor(c.left), c.stars) << c.left;
}

// Taking 0.1 from a float again and again lets rounding errors pile up, which could leave a sliver
// above zero and cost an extra tick. Staying on whole tenths brings 10 s to zero in exactly 100
// ticks.
TEST(ClockTimer, EveryTickATenthLessOnWholeTenths) {
    float t = 10.0f;
    t = LevelControl::NextTick(t);
    EXPECT_FLOAT_EQ(t, 9.9f);
    t = LevelControl::NextTick(t);
    EXPECT_FLOAT_EQ(t, 9.8f);
    int ticks = 2;
    while (t > 0.0f) {
        const float before = t;
        t = LevelControl::NextTick(t);
        EXPECT_NEAR(before - t, 0.1f, 1e-4f) << before;
        ++ticks;
    }
    EXPECT_EQ(ticks, 100);
}

class ClockRules : public ClockFixture {
  protected:
    // Starts from a freshly loaded scene and opens the level by way of the UI. The unlock is
    // raised if needed but never lowered, so a test that stored a higher one keeps it.
    void PlayLevel(int level) {
        StartClocks();
        data().levelUnlock = std::max(data().levelUnlock, level);
        ui().PlayLevel(level);
        h.Frames(1);
        ASSERT_EQ(state(), State::Playing);
    }
};

TEST_F(ClockRules, TheTimerRunsDownToZeroThenTheGameIsOver) {
    PlayLevel(1);
    // The level has already set its own limit by now, so the time is replaced and the timer
    // started again to count from a known 10 s.
    control().timeGame = 10.0f;
    control().StartTimer();
    h.Seconds(0.1);
    EXPECT_FLOAT_EQ(control().timeGame, 9.9f);
    EXPECT_EQ(h.Get<eng::Text>("TimeGame")->text, "9.9");
    h.Seconds(0.1);
    EXPECT_FLOAT_EQ(control().timeGame, 9.8f);
    // That makes 0.1 + 0.1 + 9.6 = 9.8 s, with two tenths still to run. The next 0.25 s goes past
    // 10 s, so the end is checked from both sides without resting on one exact frame.
    h.Seconds(9.6);
    EXPECT_EQ(state(), State::Playing);
    h.Seconds(0.25);
    EXPECT_EQ(state(), State::GameOver);
    EXPECT_EQ(h.Get<eng::Text>("TimeGame")->text, "0");
    EXPECT_FLOAT_EQ(control().timeGame, 0.0f);
    EXPECT_FALSE(control().enabled());
    EXPECT_TRUE(h.Find("Gameover")->activeSelf());
    // No time left: no going on, only the retries.
    EXPECT_FALSE(h.Find("ContinueButton")->activeSelf());
    EXPECT_EQ(h.Get<eng::Text>("OverTitle")->text, "Time is up!");
    // A tap now launches nothing.
    TapKey();
    EXPECT_FALSE(point().gameObject().activeSelf());
}

TEST_F(ClockRules, AFiveClockLevelIsWonOnTheFourthArrival) {
    PlayLevel(7);  // five clocks
    ASSERT_EQ(control().CountClockConst, 5);
    const int stars = data().star;
    // Arrive is called by hand in place of a flight, so neither the aim nor the hand's turning
    // matters. The start clock is never arrived at, so five clocks take four arrivals, and
    // CountClock ends at 1 for the clock the player stands on.
    for (int arrival = 1; arrival <= 4; ++arrival) {
        ASSERT_EQ(state(), State::Playing) << arrival;
        clocklevels::ClockControl* next = nullptr;
        for (auto* c : control().ActiveClocks())
            if (c != control().currenClock) next = c;
        ASSERT_NE(next, nullptr);
        control().InputControl();
        control().Arrive(*next);
    }
    EXPECT_EQ(control().score, 4);
    EXPECT_EQ(control().CountClock, 1);
    EXPECT_EQ(state(), State::Won);
    EXPECT_GE(control().star, 1);
    // The shared total grows by this win's stars, whatever it held before.
    EXPECT_EQ(data().star, stars + control().star);
    EXPECT_EQ(data().currenLevel, 8);
    // A second later the next level is on screen.
    h.Seconds(1.05);
    EXPECT_EQ(state(), State::Playing);
    EXPECT_EQ(control().Level, 8);
}

TEST_F(ClockRules, TwoRetriesForStarsCostFiveThenTen) {
    PlayLevel(2);
    data().star = 12;
    // With a tenth left, a single tick ends the game, so the test need not wait out the limit.
    control().timeGame = 0.1f;
    control().TickTimer();
    ASSERT_EQ(state(), State::GameOver);
    EXPECT_EQ(h.Get<eng::Text>("RetryButtonText")->text, "Retry: 5 stars");
    h.Get<eng::Button>("RetryButton")->Click();
    // The price is taken first and then doubled for the next time: 12 - 5 = 7 with 10 to pay next,
    // then 7 - 10 = -3 with 20 to pay next.
    EXPECT_EQ(data().star, 7);
    EXPECT_EQ(control().restartStar, 10);
    EXPECT_EQ(state(), State::Playing);
    // A paid retry resets the whole level, with the full time limit and every clock standing
    // again.
    EXPECT_FLOAT_EQ(control().timeGame, control().TimeLimitOf(2));
    EXPECT_EQ(control().CountClock, control().CountClockConst);
    EXPECT_EQ(static_cast<int>(control().ActiveClocks().size()), control().CountClockConst);

    control().timeGame = 0.1f;
    control().TickTimer();
    ASSERT_EQ(state(), State::GameOver);
    EXPECT_EQ(h.Get<eng::Text>("RetryButtonText")->text, "Retry: 10 stars");
    h.Get<eng::Button>("RetryButton")->Click();
    // Stars may go below nothing.
    EXPECT_EQ(data().star, -3);
    EXPECT_EQ(control().restartStar, 20);
    // Starting again from level 1 puts the price back.
    control().timeGame = 0.1f;
    control().TickTimer();
    h.Get<eng::Button>("StartAgainButton")->Click();
    EXPECT_EQ(control().restartStar, 5);
    EXPECT_EQ(control().Level, 1);
    EXPECT_EQ(control().score, 0);
}

TEST_F(ClockRules, APointLeavingTheScreenEndsTheGameAndContinueGoesOnFromItsClock) {
    struct Case {
        const char* side;
        float handAngle;  // degrees anticlockwise from straight up
    };
    for (const Case c : {Case{"right", -90.0f}, Case{"top", 0.0f}}) {
        // Each pass loads the scene again, so the clocks switched off and the hand stopped in the
        // first pass do not carry over to the second.
        PlayLevel(1);
        // A clock alone on the field, so the flight meets nothing.
        for (auto* clock : control().ActiveClocks())
            if (clock != control().currenClock) clock->gameObject().SetActive(false);
        clocklevels::ClockControl& from = *control().currenClock;
        // A hand that still turned would have moved on by the time the tap is handled. At speed 0
        // the point leaves at exactly the angle set.
        from._speed = 0.0f;
        from.SetHandAngle(c.handAngle);
        TapKey();
        EXPECT_TRUE(point().gameObject().activeSelf()) << c.side;
        EXPECT_FALSE(from.gameObject().activeSelf()) << c.side;
        h.Seconds(4.0);
        EXPECT_EQ(state(), State::GameOver) << c.side;
        EXPECT_FALSE(point().gameObject().activeSelf()) << c.side;
        const glm::vec3 at = point().transform().GetPosition();
        // The point stays where it went out, so its position tells which edge ended the game.
        if (std::string(c.side) == "right")
            EXPECT_GT(at.x, clocklevels::rules::kHalfWidth);
        else
            EXPECT_GT(at.y, clocklevels::rules::kHalfHeight);
        ASSERT_TRUE(h.Find("ContinueButton")->activeSelf());
        h.Get<eng::Button>("ContinueButton")->Click();
        // Going on undoes the launch: the clock left behind stands again, is the current one, and
        // the control takes input once more.
        EXPECT_EQ(state(), State::Playing);
        EXPECT_TRUE(from.gameObject().activeSelf());
        EXPECT_EQ(control().currenClock, &from);
        EXPECT_TRUE(control().enabled());
    }
}

TEST_F(ClockRules, TheListOpensAtThePageOfTheLevelToPlay) {
    StartClocks();
    auto* scroll = h.scene().FindComponent<clocklevels::ScrollViewControl>(true);
    ASSERT_NE(scroll, nullptr);
    struct Case {
        int level;
        float x;
    };
    // The page is (level - 1) / 10 in whole numbers, and each page is 800 wide: level 10 gives
    // page 0, level 11 gives page 1 at -800. Level 31, the value once all thirty are won, would
    // give page 3 and is held at the last page, -1600.
    for (const Case c : {Case{1, 0.0f}, Case{10, 0.0f}, Case{11, -800.0f}, Case{20, -800.0f},
                         Case{21, -1600.0f}, Case{31, -1600.0f}}) {
        data().currenLevel = c.level;
        scroll->OpenAtLevel();
        EXPECT_FLOAT_EQ(scroll->ListX(), c.x) << c.level;
    }
    // The page buttons glide a page at a time, and no further than the last page.
    data().currenLevel = 1;
    scroll->OpenAtLevel();
    h.Get<eng::Button>("NextPage")->Click();
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(scroll->ListX(), -800.0f);
    // From the second page the first click reaches the last one, and the second click must not
    // carry the list on to -2400.
    h.Get<eng::Button>("NextPage")->Click();
    h.Get<eng::Button>("NextPage")->Click();
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(scroll->ListX(), -1600.0f);
    h.Get<eng::Button>("PreviousPage")->Click();
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(scroll->ListX(), -800.0f);
}

TEST_F(ClockRules, ButtonsShowTheUnlockedLevelsAndChaptersLockUntilReached) {
    // The unlock has to be in the store before the scene starts, as it is at the start that the
    // shared data takes it up.
    h.store().SetInt(clocklevels::kLevelUnlockKey, 12);
    StartClocks();
    EXPECT_EQ(data().levelUnlock, 12);
    EXPECT_EQ(data().currenLevel, 12);
    auto level = [&](int n) { return h.Get<clocklevels::LevelUi>("Level" + std::to_string(n)); };
    EXPECT_EQ(level(1)->level, 1);
    EXPECT_EQ(level(17)->level, 17);
    EXPECT_EQ(level(30)->level, 30);
    // The three levels around the unlock show the three looks: 11 is won and has its star, 12 is
    // open without one and in the active colour, and 13 cannot be pressed.
    EXPECT_TRUE(level(11)->uiData.button->interactable());
    EXPECT_TRUE(level(11)->uiData.StarBackGround->gameObject().activeSelf());
    EXPECT_TRUE(level(12)->uiData.button->interactable());
    EXPECT_FALSE(level(12)->uiData.StarBackGround->gameObject().activeSelf());
    EXPECT_EQ(level(12)->uiData.levelIma->color, data().colorUiActive);
    EXPECT_FALSE(level(13)->uiData.button->interactable());
    // Chapters hold ten levels, so the second opens at 11 and the third at 21. With 12 unlocked
    // only the third still has its lock.
    EXPECT_FALSE(h.Find("Lock1")->activeSelf());
    EXPECT_FALSE(h.Find("Lock2")->activeSelf());
    EXPECT_TRUE(h.Find("Lock3")->activeSelf());
    // A locked level's button does nothing.
    h.Get<eng::Button>("Level13")->Click();
    EXPECT_EQ(state(), State::LevelList);
    h.Get<eng::Button>("Level12")->Click();
    EXPECT_EQ(state(), State::Playing);
    EXPECT_EQ(control().Level, 12);
}

TEST_F(ClockRules, WinningTheHighestUnlockedLevelUnlocksTheNextForGood) {
    PlayLevel(1);
    ASSERT_EQ(data().levelUnlock, 1);
    // The win is called directly, as only the unlock matters here, not the play that leads to it.
    control().LoadWinGame();
    EXPECT_EQ(data().levelUnlock, 2);
    EXPECT_EQ(h.store().GetInt(clocklevels::kLevelUnlockKey, 0), 2);
    // Winning an earlier level again unlocks nothing more.
    h.Seconds(1.1);
    ui().PlayLevel(1);
    control().LoadWinGame();
    EXPECT_EQ(data().levelUnlock, 2);
}

TEST_F(ClockRules, AfterTheLastLevelTheEndScreenOffersSurvival) {
    h.store().SetInt(clocklevels::kLevelUnlockKey, 30);
    PlayLevel(30);
    control().LoadWinGame();
    // 31 is one past the last level and stands for all thirty being won. There is no level to move
    // on to, so after the same second the end screen comes up instead.
    EXPECT_EQ(data().levelUnlock, 31);
    h.Seconds(1.1);
    EXPECT_EQ(state(), State::End);
    EXPECT_TRUE(h.Find("EndScreen")->activeSelf());
    EXPECT_TRUE(control().ActiveClocks().empty());
    h.Get<eng::Button>("EndSuvivalButton")->Click();
    EXPECT_EQ(state(), State::Suvival);
    // Every button is open now, with its star.
    ui().LoaHome();
    EXPECT_TRUE(
        h.Get<clocklevels::LevelUi>("Level30")->uiData.StarBackGround->gameObject().activeSelf());
}

TEST_F(ClockRules, SurvivalPlacesNineClocksOnTheGridAndMovesTheOneLeft) {
    StartClocks();
    h.Get<eng::Button>("SuvivalButton")->Click();
    ASSERT_EQ(state(), State::Suvival);
    auto& grid = *h.scene().FindComponent<clocklevels::SpawmPoint>(true);
    ASSERT_EQ(grid.Points.size(), 24u);
    // Rounding to hundredths lets the set compare positions as whole numbers, so 24 entries mean
    // that no two grid points share a place.
    std::set<std::pair<int, int>> cells;
    for (const glm::vec3& p : grid.Points)
        cells.insert(
            {static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100))});
    EXPECT_EQ(cells.size(), 24u);
    EXPECT_EQ(control().ActiveClocks().size(), 9u);
    EXPECT_EQ(control().CountClock, 9);
    EXPECT_TRUE(control().suvival);
    EXPECT_EQ(h.Get<eng::Text>("TimeCaption")->text, "best");
    // Each clock stands on its cell, give or take the jitter.
    const auto clocks = control().Clocks();
    for (int i = 0; i < 9; ++i) {
        const glm::vec3 p = clocks[static_cast<std::size_t>(i)]->transform().localPosition;
        const glm::vec3 cell = grid.Points[static_cast<std::size_t>(i)];
        EXPECT_NEAR(p.x, cell.x, grid.deltaCenter + 1e-4f);
        // One jitter is added to both axes, so a clock moves along the diagonal of its cell, by
        // deltaCenter at most on each axis.
        EXPECT_NEAR(p.x - cell.x, p.y - cell.y, 1e-4f);
    }
    // The clock left comes back at once on a free cell; no timer runs.
    clocklevels::ClockControl* left = control().currenClock;
    const glm::vec3 before = left->transform().localPosition;
    TapKey();
    EXPECT_TRUE(left->gameObject().activeSelf());
    // A move of more than one unit shows that the clock went to another cell, not just to a new
    // jitter on its old one.
    EXPECT_GT(glm::length(left->transform().localPosition - before), 1.0f);
    EXPECT_EQ(control().ActiveClocks().size(), 9u);
    const float time = control().timeGame;
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(control().timeGame, time);
}

TEST_F(ClockRules, SurvivalGoesOnPastEightArrivals) {
    StartClocks();
    ui().ShowSuvival(true);
    // A level with nine clocks would be won on the eighth arrival, so twelve go well past that
    // point. CountClock stays at 9 because the clock left behind is placed again each time, which
    // also means there is always a next clock to find.
    for (int arrival = 1; arrival <= 12; ++arrival) {
        clocklevels::ClockControl* next = nullptr;
        for (auto* c : control().ActiveClocks())
            if (c != control().currenClock) next = c;
        control().InputControl();
        control().Arrive(*next);
    }
    EXPECT_EQ(control().score, 12);
    EXPECT_EQ(state(), State::Suvival);
    EXPECT_EQ(control().CountClock, 9);
    EXPECT_TRUE(control().suvival);
}

}  // namespace
}  // namespace clock_test
