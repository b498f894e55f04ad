// The colour circle played through its own objects: right taps earn coins and count down, a
// wrong tap or a sector let past ends the game, the record keeps the lowest count and its time,
// the wheel waits for Play, the back key and the focus pause, and the relay of its coins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/colourcircle/MainMenu.h"
#include "game/minigames/colourcircle/SoundManager.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/PlaytimeFixture.h"

namespace playtime_test {
namespace {

using colourcircle::GameManager;
using State = colourcircle::GameManager::GameState;
using ColourCircle = PlaytimeFixture;

void Play(eng::testing::Harness& h) {
    h.Get<eng::Button>("PlayButton")->Click();
    h.Frames(1);
}

TEST_F(ColourCircle, RightTapsEarnOneCoinEachAndCountDown) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    ASSERT_TRUE(player.Playing());
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(player.TapRight()) << "tap " << i;
        EXPECT_EQ(GameManager::CountDown(), 99 - i);
        EXPECT_EQ(colourcircle::Picker::CoinsNumber, i);
        // The next wanted colour is never the one under the pointer.
        EXPECT_NE(player.picker().choosenID, player.picker().currentID);
    }
    EXPECT_EQ(GameManager::CurrentState(), State::Playing);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 8);
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "8");
    EXPECT_EQ(h.Get<eng::Text>("CountDown")->text, "91");
    // The relay follows the game's counter, saved until it is paid.
    EXPECT_EQ(Moneyyy::Money, 8);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyCircle), 8);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::MoneyUnpaid), 8);

    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    ASSERT_TRUE(dump.contains("minigame"));
    EXPECT_EQ(dump["minigame"]["scene"], 2);
    EXPECT_EQ(dump["minigame"]["state"], "Playing");
    EXPECT_EQ(dump["minigame"]["score"], 8);
    EXPECT_EQ(dump["minigame"]["coins"], 8);
}

TEST_F(ColourCircle, EachRightTapTurnsTheWheelTheOtherWay) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    const float before = player.spin().direction;
    ASSERT_TRUE(player.TapRight());
    EXPECT_EQ(player.spin().direction, -before);
    ASSERT_TRUE(player.TapRight());
    EXPECT_EQ(player.spin().direction, before);
}

TEST_F(ColourCircle, AWrongTapEndsTheGameAndShowsTheEndPanel) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    ASSERT_TRUE(player.TapRight());
    ASSERT_TRUE(player.TapRight());
    ASSERT_TRUE(player.TapWrong());
    EXPECT_EQ(GameManager::CurrentState(), State::Fail);
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_EQ(h.Get<eng::Animator>("Picker")->GetCurrentStateName(), "Wrong");
    EXPECT_EQ(h.store().GetInt(PrefsKeys::best), 97);
    // Taps after the end change nothing; the wheel stands still.
    const float angle = player.spin().Angle();
    TapKey();
    h.Seconds(0.5);
    EXPECT_EQ(GameManager::CountDown(), 97);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 2);
    EXPECT_EQ(player.spin().Angle(), angle);
}

TEST_F(ColourCircle, LettingTheWantedSectorPassEndsTheGameWithHide) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    // No tap at all: the wanted colour comes round within a turn and a half, then leaves.
    h.Seconds(3.0);
    EXPECT_EQ(GameManager::CurrentState(), State::Fail);
    EXPECT_EQ(h.Get<eng::Animator>("Picker")->GetCurrentStateName(), "Hide");
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 0);
}

TEST_F(ColourCircle, BeforePlayTheWheelStandsStillAndTapsDoNothing) {
    StartCircle();
    CirclePlayer player(h, *this);
    const float angle = player.spin().Angle();
    TapKey();
    TapKey();
    h.Seconds(1.0);
    EXPECT_EQ(player.spin().Angle(), angle);
    EXPECT_EQ(GameManager::CurrentState(), State::Menu);
    EXPECT_EQ(GameManager::CountDown(), 99);
    EXPECT_TRUE(Shown("UI"));
    EXPECT_FALSE(Shown("GameOver"));
}

TEST_F(ColourCircle, TheLastRightTapWinsWithTheSuccessPanel) {
    StartCircle();
    CirclePlayer player(h, *this);
    GameManager::SetCountDown(2);
    Play(h);
    ASSERT_TRUE(player.TapRight());
    ASSERT_TRUE(player.TapRight());
    EXPECT_EQ(GameManager::CurrentState(), State::Success);
    EXPECT_TRUE(Shown("GameOver"));
    EXPECT_EQ(h.Get<eng::Text>("ResultTitle")->text, "You did it!");
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 2);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::best), 0);
}

TEST_F(ColourCircle, AWholeGameOfNinetyNineRightTapsWins) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    for (int i = 1; i <= 99; ++i)
        ASSERT_TRUE(player.TapRight()) << "tap " << i;
    EXPECT_EQ(GameManager::CurrentState(), State::Success);
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 99);
    EXPECT_EQ(GameManager::Best(), 0);
    EXPECT_TRUE(Shown("GameOver"));
}

TEST_F(ColourCircle, TheRecordKeepsTheLowestCountAndItsFastestTime) {
    StartCircle();
    GameManager& game = *GameManager::instance;
    struct Game {
        float start, end;
        int left;
        int best, time;  // expected record after it
    };
    const Game games[] = {
        {0.0f, 12.7f, 80, 80, 12},   // first game
        {20.0f, 30.2f, 80, 80, 10},  // the same count, faster
        {40.0f, 60.0f, 80, 80, 10},  // the same count, slower
        {70.0f, 75.0f, 81, 80, 10},  // a higher count
        {80.0f, 99.9f, 60, 60, 19},  // a lower count, slower
    };
    for (const Game& g : games) {
        game.countDownFrom = g.left;
        game.timeStart = g.start;
        h.engine().time().time = g.end;
        game.CheckRecord();
        EXPECT_EQ(GameManager::Best(), g.best) << g.left << " at " << g.end;
        EXPECT_EQ(GameManager::TimeAtBest(), g.time) << g.left << " at " << g.end;
    }
}

TEST_F(ColourCircle, CoinsCarryAcrossARestartWithinOneVisit) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    ASSERT_TRUE(player.TapRight());
    ASSERT_TRUE(player.TapRight());
    ASSERT_TRUE(player.TapWrong());
    h.Get<eng::Button>("RestartButton")->Click();
    h.Frames(3);
    EXPECT_EQ(Scene(), 2);
    EXPECT_EQ(GameManager::CurrentState(), State::Menu);
    EXPECT_EQ(GameManager::CountDown(), 99);
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "2");
    Play(h);
    CirclePlayer again(h, *this);
    ASSERT_TRUE(again.TapRight());
    EXPECT_EQ(colourcircle::Picker::CoinsNumber, 3);
}

TEST_F(ColourCircle, HoldingTheBackKeyGoesHomeAtOnceInAnyState) {
    StartCircle();
    HoldBack(1);
    EXPECT_EQ(Scene(), 1);
}

TEST_F(ColourCircle, ExitButtonsGoHomeOrToTheStartScene) {
    StartCircle();
    h.Get<eng::Button>("CloseButton")->Click();
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);
    StartCircle();
    // Without a start scene the start-screen button goes home too.
    h.Find("GameOver")->SetActive(true);
    h.Get<eng::Button>("MenuButton")->Click();
    h.Frames(1);
    EXPECT_EQ(Scene(), h.engine().scenes().Has(0) ? 0 : 1);
}

TEST_F(ColourCircle, LosingFocusPausesTheWheelAndTheTaps) {
    StartCircle();
    CirclePlayer player(h, *this);
    Play(h);
    h.Seconds(0.1);
    h.engine().SetFocus(false);
    const float angle = player.spin().Angle();
    EXPECT_TRUE(Shown("Paused"));
    h.Seconds(1.0);
    TapKey();
    EXPECT_EQ(player.spin().Angle(), angle);
    EXPECT_EQ(GameManager::CurrentState(), State::Playing);
    h.engine().SetFocus(true);
    EXPECT_FALSE(Shown("Paused"));
    h.Seconds(0.1);
    EXPECT_NE(player.spin().Angle(), angle);
}

TEST_F(ColourCircle, TheSoundSwitchesSilenceMusicAndEffects) {
    // Without a sound manager the name-based sounds do nothing.
    colourcircle::SoundManager::PlaySfx("Start");
    colourcircle::SoundManager::PlayMusic("Start");
    colourcircle::GlobalValue::isMusic = false;
    StartCircle();
    EXPECT_EQ(colourcircle::SoundManager::MusicVolume(), 0.0f);
    EXPECT_EQ(colourcircle::SoundManager::SoundVolume(), 1.0f);
    // The scene's start sound played on the effects source.
    EXPECT_EQ(colourcircle::SoundManager::instance->soundFx->oneShotCount(), 1);
    colourcircle::GlobalValue::isSound = false;
    StartCircle();
    EXPECT_EQ(colourcircle::SoundManager::SoundVolume(), 0.0f);
}

}  // namespace
}  // namespace playtime_test
