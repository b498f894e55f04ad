// The pieces of tap and jump on their own: the menu buttons and the ways out, the background
// colours, the bar groups' swing, their rare fast groups and their stop, the sounds' two sources
// and the presentation effects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Preferences.h"
#include "game/minigames/tapjump/CurveEffects.h"
#include "game/minigames/tapjump/GameController.h"
#include "game/minigames/tapjump/PlayButtonTween.h"
#include "game/minigames/tapjump/SoundController.h"
#include "tests/game/minigames/tapjump/TapJumpPlayer.h"

namespace tapjump_test {
namespace {

using tapjump::GameController;
using tapjump::UIController;
using TapJumpParts = TapJumpFixture;

// Loads the scene through the fixture, acts on one part by clicking a button, raising a
// playerController event, moving the ball or calling a method, and runs frames where the result
// needs time. Raised events stand in for real passes and collisions, so no test here has to play
// through the bars. The game state, the coin count and the restart flag are static and outlive a
// scene load, while the score belongs to the scene's UIController. That split shows in the first
// test: three points, a restart that zeroes the score, then one more point make 4 coins.
TEST_F(TapJumpParts, RestartPlaysAtOnceAndHomeGoesBackToTheMenuBothKeepingTheCoins) {
    StartTapJump();
    Click("PlayButton");
    for (int i = 0; i < 3; ++i)
        tapjump::playerController::IncreaseScore.Raise();
    tapjump::playerController::PlayerDead.Raise();
    ASSERT_TRUE(Shown("ScoreBoard"));

    Click("RestartButton");
    // The click only asks for the scene; these frames let the reload finish and the new objects
    // start before they are read.
    h.Frames(2);
    ASSERT_EQ(Scene(), MiniGameScenes::TapAndJump);
    EXPECT_EQ(state(), State::alive);
    // Being static, the flag would carry over into later loads, so it has to be false again before
    // Home is clicked, which must end in the menu and not in a running game.
    EXPECT_FALSE(UIController::isRestartPressed);
    EXPECT_FALSE(Shown("MainMenuContainer"));
    EXPECT_TRUE(Shown("hudmenu"));
    EXPECT_FALSE(Shown("ScoreBoard"));
    EXPECT_TRUE(ui().readyToPlay);
    EXPECT_EQ(ui().inGameScore, 0);
    EXPECT_EQ(h.Get<eng::Text>("ScoreText")->text, "0");
    EXPECT_EQ(UIController::CoinsNumber, 3);
    EXPECT_EQ(h.Get<eng::Text>("CoinsText")->text, "3");
    tapjump::playerController::IncreaseScore.Raise();
    tapjump::playerController::PlayerDead.Raise();

    Click("HomeButton");
    h.Frames(2);
    ASSERT_EQ(Scene(), MiniGameScenes::TapAndJump);
    EXPECT_EQ(state(), State::idle);
    EXPECT_TRUE(Shown("MainMenuContainer"));
    EXPECT_FALSE(Shown("hudmenu"));
    EXPECT_EQ(UIController::CoinsNumber, 4);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 4);
}

TEST_F(TapJumpParts, QuitEndsTheGameAndOtherNamesOnlyClick) {
    StartTapJump();
    // Calls the handler directly, so names with no matching case reach it, the empty one included.
    // State, menu and quit request must all stay as they were.
    ui().OnButtonClicks("Share");
    ui().OnButtonClicks("");
    h.Frames(1);
    EXPECT_EQ(state(), State::idle);
    EXPECT_TRUE(Shown("MainMenuContainer"));
    EXPECT_FALSE(h.engine().quitRequested());
    Click("QuitButton");
    EXPECT_TRUE(h.engine().quitRequested());
}

TEST_F(TapJumpParts, TheBackKeyLeavesWhenReleasedAndTheExitButtonGoesHome) {
    StartTapJump();
    input->InjectKey(eng::kBackKey, true);
    // Holding the key for several frames must not leave the scene; the change comes on the frame
    // that sees the release.
    h.Frames(3);
    EXPECT_EQ(Scene(), MiniGameScenes::TapAndJump);
    input->InjectKey(eng::kBackKey, false);
    h.Frames(1);
    EXPECT_EQ(Scene(), 1);

    StartTapJump();
    Click("PlayButton");
    Click("ExitButton");
    EXPECT_EQ(Scene(), 1);
}

TEST_F(TapJumpParts, EveryBackgroundColourIsDrawnTheLastOneToo) {
    // With no colours the result is -1. Otherwise the draw is scaled by the count and cut to a
    // whole number: 3 * 0.5 = 1.5 gives 1, and 3 * 0.9999 = 2.9997 gives 2, the last index.
    EXPECT_EQ(GameController::PickColour(0, 0.5f), -1);
    EXPECT_EQ(GameController::PickColour(1, 0.99f), 0);
    EXPECT_EQ(GameController::PickColour(3, 0.0f), 0);
    EXPECT_EQ(GameController::PickColour(3, 0.5f), 1);
    EXPECT_EQ(GameController::PickColour(3, 0.9999f), 2);
    std::set<int> seen;
    // Each load draws afresh. With four equally likely colours, 30 loads miss one of them in fewer
    // than 1 run in 1000.
    for (int i = 0; i < 30; ++i) {
        StartTapJump();
        const auto* game = h.scene().FindComponent<GameController>();
        // Stops the test before a -1 is cast to an unsigned index below.
        ASSERT_GE(game->colourIndex, 0);
        EXPECT_EQ(eng::Camera::Main(h.scene())->backgroundColor,
                  game->colors[static_cast<std::size_t>(game->colourIndex)]);
        seen.insert(game->colourIndex);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(TapJumpParts, BarsSwingInMirrorImageAndStopThreeSecondsAfterTheBallPasses) {
    StartTapJump();
    auto groups = h.scene().FindComponents<tapjump::barController>();
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(tapjump::FirstGroups));
    tapjump::barController& bars = *groups.front();
    eng::GameObject& left = *bars.leftBar;
    eng::GameObject& right = *bars.rightBar;
    for (int i = 0; i < 40; ++i) {
        h.Frames(3);
        const double t = h.engine().time().timeSinceLevelLoad();
        // The offset follows from the scene time alone, not from steps added up, so any frame can
        // be checked against the formula. It is added on the left and subtracted on the right,
        // which changes the gap by twice its value. JumpPlayer::Room relies on the same formula.
        const float w = static_cast<float>(std::sin(t * bars.speed)) / bars.distanceDivider;
        EXPECT_NEAR(left.transform.localPosition.x, bars.Left_originalXPosition + w, 1e-4f);
        EXPECT_NEAR(right.transform.localPosition.x, bars.Right_originalXPosition - w, 1e-4f);
        EXPECT_EQ(left.transform.localPosition.y, 0.0f);
    }
    // The ball in the group's own trigger: three seconds later the bars hold still.
    const float groupY = bars.transform().GetPosition().y;
    ball().transform.SetPosition({0.0f, groupY + tapjump::PlayerCheckY, 0.0f});
    // Without gravity and speed the ball stays where it was put instead of falling on through the
    // scene during the wait.
    ball().GetComponent<eng::Rigidbody2D>()->gravityScale = 0.0f;
    ball().GetComponent<eng::Rigidbody2D>()->Stop();
    // 2.9 s and then 0.2 s more bracket the three-second delay from both sides.
    h.Seconds(2.9);
    EXPECT_TRUE(bars.moving());
    h.Seconds(0.2);
    EXPECT_FALSE(bars.moving());
    const float held = left.transform.localPosition.x;
    h.Seconds(0.5);
    // Exact equality is meant: a stopped group no longer writes its bars' positions.
    EXPECT_EQ(left.transform.localPosition.x, held);
    // The others go on.
    EXPECT_TRUE(groups.back()->moving());
}

TEST_F(TapJumpParts, AboutOneGroupInTenMovesFaster) {
    StartTapJump();
    int fast = 0;
    constexpr int kGroups = 400;
    for (int i = 0; i < kGroups; ++i) {
        eng::GameObject& group = eng::Resources::Instantiate(tapjump::kBarGroupPrefab, h.scene());
        // Read straight after Instantiate with no frame run, so the speed must already be drawn by
        // then.
        const float speed = group.GetComponent<tapjump::barController>()->speed;
        if (speed != tapjump::BarSpeed) {
            ++fast;
            EXPECT_GE(speed, 3.0f);
            EXPECT_LE(speed, 5.0f);
        }
    }
    // One in ten of 400 is about 40; the limits of 20 and 66 leave room for chance.
    EXPECT_GT(fast, kGroups / 20);
    EXPECT_LT(fast, kGroups / 6);
}

TEST_F(TapJumpParts, SoundsTakeTheSecondSourceWhileTheFirstStillPlays) {
    StartTapJump();
    auto* sound = tapjump::SoundController::Static;
    ASSERT_NE(sound, nullptr);
    sound->PlayBallUp();
    EXPECT_TRUE(sound->audioSources[0]->isPlaying());
    EXPECT_FALSE(sound->audioSources[1]->isPlaying());
    // No frame passes between the two calls, so the first source is still busy and the second must
    // take this clip. The first keeps its own clip, so the earlier sound is not cut off.
    sound->PlayScoreIncrease();
    EXPECT_EQ(sound->audioSources[1]->clip(), sound->ScoreIncrease);
    EXPECT_EQ(sound->audioSources[0]->clip(), sound->ballUp);
    // The background music plays one of its tunes.
    EXPECT_TRUE(h.Find("BGMusic")->GetComponent<eng::AudioSource>()->isPlaying());
}

TEST_F(TapJumpParts, TheMenuSlidesInTheBoardTitleStampsAndPlayBreathes) {
    StartTapJump();
    auto* rect = h.Find("MainMenuContainer")->GetComponent<eng::UiRect>();
    const auto* slide = h.Find("MainMenuContainer")->GetComponent<tapjump::curveMove>();
    const glm::vec2 target{slide->target().x, slide->target().y};
    // Two frames have already run in StartTapJump, and the menu must still be more than 50 units
    // left of its target.
    EXPECT_LT(rect->anchoredPosition().x, target.x - 50.0f);
    h.Seconds(1.0);
    // The slide has to land exactly on the target, not just near it, and then switch itself off.
    EXPECT_EQ(rect->anchoredPosition(), target);
    EXPECT_FALSE(slide->enabled());

    // Both start values lie outside the expected range, so the first sample replaces them.
    float smallest = 10.0f;
    float largest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        h.Frames(1);
        const float s = h.Find("PlayButton")->transform.localScale.x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    // The 90 frames must take in both ends of the pulse, from about 1 up to about 1.06.
    EXPECT_NEAR(smallest, 1.0f, 0.03f);
    EXPECT_NEAR(largest, 1.06f, 0.01f);

    Click("PlayButton");
    tapjump::playerController::PlayerDead.Raise();
    h.Frames(1);
    eng::GameObject& title = *h.Find("BoardTitle");
    // The title starts oversized and shrinks to its normal size, so the large scale has to be read
    // within the first frame or so after the board appears.
    EXPECT_GT(title.transform.localScale.x, 1.5f);
    h.Seconds(1.0);
    EXPECT_NEAR(title.transform.localScale.x, 1.0f, 0.01f);
}

}  // namespace
}  // namespace tapjump_test
