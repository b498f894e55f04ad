// Maze balls through its own objects: the level table (speeds, intervals, coins, the floor's
// colour), the creation of maze pieces and enemy balls, the player's steering by keys and by
// dragging, the crash that ends the game with its sound once, the mode screen and the
// game-over panel's ways on, and a test player that survives to level 3 in both modes.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/mazeballs/GameOverPanel.h"
#include "game/minigames/mazeballs/MazeBallsScene.h"
#include "game/scenes/GameState.h"
#include "tests/game/minigames/mazeballs/MazeBallsFixture.h"

namespace mazeballs_test {
namespace {

using MazeBalls = MazeFixture;

// Reads the colour from the floor's shared material by way of the first renderer found under
// MainBackground. The lookups are dereferenced unchecked, so the maze scene must be loaded before
// this is called.
eng::Color FloorColour(eng::testing::Harness& h) {
    return h.Find("MainBackground")
        ->GetComponentInChildren<eng::Renderer>()
        ->sharedMaterial()
        ->color;
}

// The obstacles created so far, in creation order, with the moment each appeared.
class CreationLog {
  public:
    // Takes a snapshot of each obstacle the first time it is met and skips it on later calls. It
    // has to run once per frame of play: the time stored is that of the look, not of the creation,
    // so a skipped frame would blur the gaps the tests measure and let a piece move on from z = 7
    // first.
    void Look(eng::testing::Harness& h) {
        for (mazeballs::ObstacleMove* o : h.scene().FindComponents<mazeballs::ObstacleMove>()) {
            eng::GameObject* object = &o->gameObject();
            if (!seen_.insert(object).second) continue;
            Entry e;
            e.at = h.engine().time().time;
            e.name = object->name;
            e.position = object->transform.GetPosition();
            e.scale = object->transform.localScale;
            // Which template it copies: where its blocks stand within it.
            for (eng::GameObject* block : object->children())
                e.layout +=
                    std::to_string(std::lround(block->transform.localPosition.x * 100)) + " ";
            entries.push_back(e);
        }
    }
    // Holds plain copies, so an entry stays readable after its obstacle has left the scene.
    struct Entry {
        double at = 0;
        std::string name;
        glm::vec3 position{0.0f};
        glm::vec3 scale{1.0f};
        std::string layout;
    };
    // In order of first sight, so the difference between two neighbours' times is the wait between
    // two creations.
    std::vector<Entry> entries;

  private:
    // Addresses are only compared here, never followed, so an obstacle that is gone does no harm
    // in the set.
    std::set<eng::GameObject*> seen_;
};

TEST_F(MazeBalls, TheLevelsRiseEveryTenSecondsUpToTen) {
    StartMazeBalls();
    player().SetActive(false);  // nothing can hit it: the levels run on
    Choose(0);
    struct Row {
        double at;  // seconds of play
        int level;
        float speed, interval;
        int coins;
    };
    // Each level adds 0.6 to the speed, takes 0.18 s off the interval down to a floor of 0.3, and
    // pays 10 coins on being reached. Level 4 gives 1.2 + 3 * 0.6 = 3.0, 1 - 3 * 0.18 = 0.46 and
    // 30 coins; level 5 would give 0.28 and is held at 0.3. The last two rows show that nothing
    // rises after level 10. Most times lie 0.1 s past a boundary, so the rise has already
    // happened.
    const Row rows[] = {
        {5.0, 1, 1.2f, 1.0f, 0},    {10.1, 2, 1.8f, 0.82f, 10}, {20.1, 3, 2.4f, 0.64f, 20},
        {30.1, 4, 3.0f, 0.46f, 30}, {40.1, 5, 3.6f, 0.3f, 40},  {50.1, 6, 4.2f, 0.3f, 50},
        {80.1, 9, 6.0f, 0.3f, 80},  {95.0, 10, 6.6f, 0.3f, 90}, {130.0, 10, 6.6f, 0.3f, 90},
    };
    for (const Row& row : rows) {
        // The same game runs on from row to row, so the rows must stay in ascending order of time.
        while (game().SecondsPlayed() < row.at)
            h.Frames(1);
        SCOPED_TRACE(row.at);
        EXPECT_EQ(GameController1::currentLevel, row.level);
        EXPECT_NEAR(GameController1::moveSpeed, row.speed, 1e-4);
        EXPECT_NEAR(GameController1::cloneInterval, row.interval, 1e-4);
        EXPECT_EQ(GameController1::CoinsNumber, row.coins);
        // The default of 0 covers the first row, where no coins have been earned yet.
        EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins, 0), row.coins);
        // White at the first level, then 1 - level / 10 in green and blue: pure red at 10.
        const float fade = row.level == 1 ? 1.0f : 1.0f - static_cast<float>(row.level) / 10.0f;
        // Level 2 is the first to fade, straight to 0.8, and level 4 gives 1 - 0.4 = 0.6. No level
        // shows 0.9, because level 1 is white.
        EXPECT_NEAR(FloorColour(h).g, fade, 1e-5);
        EXPECT_NEAR(FloorColour(h).b, fade, 1e-5);
        EXPECT_EQ(FloorColour(h).r, 1.0f);
    }
    // The coins shown in the world's 3D text, and relayed for the home.
    EXPECT_EQ(h.Get<eng::TextMesh>("CoinsText")->text, "90");
    EXPECT_EQ(Moneyyy::Money, 90);
    EXPECT_EQ(h.Get<eng::Text>("LevelText")->text, "Level 10");
}

TEST_F(MazeBalls, TheFloorStartsWhiteAndTheCoinsCarriedInAreCountedOn) {
    // Must be stored before the scene loads, since the count is expected to hold it from the first
    // frames on.
    h.store().SetInt(PrefsKeys::CircleCoins, 30);
    StartMazeBalls();
    EXPECT_EQ(GameController1::CoinsNumber, 30);
    EXPECT_EQ(Moneyyy::Money, 30);  // from the first frame, before a mode is chosen
    player().SetActive(false);
    Choose(1);
    EXPECT_EQ(FloorColour(h), eng::Color::White());
    while (game().SecondsPlayed() < 10.1)
        h.Frames(1);
    // The 30 carried in plus 10 for reaching level 2; starting again from zero would give 10.
    EXPECT_EQ(GameController1::CoinsNumber, 40);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::CircleCoins), 40);
}

TEST_F(MazeBalls, InBallModeAnEnemyBallComesEveryThreeHundredAndFiftyMilliseconds) {
    StartMazeBalls();
    player().SetActive(false);
    Choose(1);
    EXPECT_EQ(GameController1::gameMode, 1);
    EXPECT_EQ(h.store().GetInt(PrefsKeys::GameMode), 1);
    CreationLog log;
    while (game().SecondsPlayed() < 25.0) {  // levels 1 to 3: the maze interval falls, not this
        log.Look(h);
        h.Frames(1);
    }
    // 25 s at 0.35 s apart allow about 71 balls; 60 leaves room for the frames lost at each wait.
    // The check also keeps the loop below from passing on an empty log.
    ASSERT_GE(log.entries.size(), 60u);
    const double frame = eng::testing::Harness::kFrame;
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        const auto& e = log.entries[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.name, "enemyBall");
        EXPECT_GE(e.position.x, -3.2f);
        EXPECT_LE(e.position.x, 3.2f);
        EXPECT_NEAR(e.position.y, 0.5f, 1e-5);
        EXPECT_NEAR(e.position.z, 7.0f, 1e-5);
        // Slightly varied in width and depth alike, never in height.
        EXPECT_EQ(e.scale.y, 1.0f);
        // Compared exactly, because one factor has to serve both axes; two separate draws would
        // make the ball oval.
        EXPECT_EQ(e.scale.x, e.scale.z);
        EXPECT_GE(e.scale.x, 0.6f);
        EXPECT_LE(e.scale.x, 1.1f);
        if (i > 0) {
            // 0.35 s, to the frame: the wait ends in one frame, the ball comes in the next.
            const double gap = e.at - log.entries[i - 1].at;
            EXPECT_GE(gap, 0.35 - 1e-9);
            EXPECT_LE(gap, 0.35 + 2 * frame + 1e-9);
        }
    }
    // The sizes really vary.
    std::set<float> widths;
    for (const auto& e : log.entries)
        widths.insert(e.scale.x);
    EXPECT_GT(widths.size(), 20u);
}

TEST_F(MazeBalls, InMazeModeThePiecesComeAtTheCloneIntervalOfTheirMoment) {
    StartMazeBalls();
    player().SetActive(false);
    Choose(0);
    CreationLog log;
    // 45 s reach into level 5, the first level at which the interval rests on its lower limit.
    while (game().SecondsPlayed() < 45.0) {
        log.Look(h);
        h.Frames(1);
    }
    const double frame = eng::testing::Harness::kFrame;
    std::set<std::string> layouts;
    std::map<int, int> perLevel;
    for (std::size_t i = 0; i < log.entries.size(); ++i) {
        const auto& e = log.entries[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.name, "MazePiece");
        EXPECT_GE(e.position.x, -1.0f);
        EXPECT_LE(e.position.x, 1.0f);
        EXPECT_NEAR(e.position.z, 7.0f, 1e-5);
        EXPECT_EQ(e.scale, glm::vec3(1.0f));
        layouts.insert(e.layout);
        if (i == 0) continue;
        // The wait is the interval of the level when the previous piece came.
        const double previous = log.entries[i - 1].at - log.entries[0].at;
        const int level = std::min(static_cast<int>(previous / 10.0) + 1, 10);
        const double interval = std::max(1.0 - 0.18 * (level - 1), 0.3);
        const double gap = e.at - log.entries[i - 1].at;
        // Just after a multiple of ten the two clocks may disagree on the level, so that gap is
        // not judged. This also drops the gap after the first piece, whose time is 0.
        if (std::abs(std::fmod(previous, 10.0)) < 0.05) continue;  // at a level boundary
        EXPECT_GE(gap, interval - 1e-6);
        EXPECT_LE(gap, interval + 2 * frame + 1e-6);
        ++perLevel[level];
    }
    // Every one of the six templates shows up.
    EXPECT_EQ(layouts.size(), 6u);
    // About ten pieces come in the first ten seconds, less the gap skipped at time 0 and the
    // frames each wait loses.
    EXPECT_GE(perLevel[1], 8);
    EXPECT_GE(perLevel[5], 14);  // 0.3 s apart from the fifth level (40 to 45 s)
}

TEST_F(MazeBalls, TheArrowKeysAndADragRollTheBallWithinTheLane) {
    StartMazeBalls();
    Choose(1);
    EXPECT_EQ(playerX(), 0.0f);
    input->InjectKey(eng::KeyCode::RightArrow, true);
    h.Seconds(0.25);
    input->InjectKey(eng::KeyCode::RightArrow, false);
    h.Frames(1);
    const float afterKey = playerX();
    // The ball rolls 7 units a second under a key, so a quarter of a second gives 1.75; the
    // tolerance takes in a few frames at either end.
    EXPECT_NEAR(afterKey, 7.0f * 0.25f, 0.2f);
    input->InjectKey(eng::KeyCode::LeftArrow, true);
    h.Seconds(2.0);  // far past the edge: it stops at the lane's side
    input->InjectKey(eng::KeyCode::LeftArrow, false);
    h.Frames(1);
    // Exact equality holds only if the position is clamped to the edge, not merely stopped near
    // it.
    EXPECT_EQ(playerX(), -mazeballs::LaneHalfWidth);

    // A drag anywhere follows the finger's sideways movement, at the ball's own depth.
    eng::Camera& camera = *eng::Camera::Main(h.scene());
    const glm::vec3 ball = player().transform.GetPosition();
    // The press lands 1.5 units up the lane from the ball, to show that the drag need not start on
    // the ball and that only the movement counts.
    const glm::vec3 screen = camera.WorldToScreenPoint(ball + glm::vec3(0, 0, 1.5f));
    const glm::vec2 press{screen.x, screen.y};
    input->SetPointer(true, press);
    // The press needs a frame of its own, so that the later move is measured from it.
    h.Frames(1);
    // In a perspective view a unit covers fewer pixels the farther away it is, so the scale is
    // measured at the ball's own depth.
    const float pixelsPerUnit =
        camera.WorldToScreenPoint(ball + glm::vec3(1, 0, 0)).x - camera.WorldToScreenPoint(ball).x;
    input->MovePointer(press + glm::vec2(2.0f * pixelsPerUnit, 0));
    // The ball rolls after the finger at a limited speed and needs this time to cover the two
    // units.
    h.Seconds(0.5);
    EXPECT_NEAR(playerX(), -mazeballs::LaneHalfWidth + 2.0f, 0.1f);
    input->SetPointer(false, press + glm::vec2(2.0f * pixelsPerUnit, 0));
    h.Frames(1);
    // Released, it stays.
    const float released = playerX();
    // Back to the first press point with the finger up: a drag still in force would pull the ball
    // two units to the left.
    input->MovePointer(press);
    h.Seconds(0.3);
    EXPECT_EQ(playerX(), released);
}

TEST_F(MazeBalls, BeforeAModeIsChosenNothingComesAndTheBallStays) {
    StartMazeBalls();
    EXPECT_TRUE(Shown("ModePanel"));
    EXPECT_FALSE(Shown("Hud"));
    input->InjectKey(eng::KeyCode::RightArrow, true);
    // Three seconds would bring several obstacles and roll the ball to the edge if play were
    // already running.
    h.Seconds(3.0);
    input->InjectKey(eng::KeyCode::RightArrow, false);
    EXPECT_EQ(Obstacles(), 0);
    EXPECT_EQ(playerX(), 0.0f);
    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["scene"], 4);
    EXPECT_EQ(dump["minigame"]["state"], "Menu");
}

// Counts the starts of a clip on a source, frame by frame.
int CountStarts(eng::testing::Harness& h, eng::AudioSource& source, const std::string& clip,
                double seconds) {
    // A start is a frame in which the clip plays after one in which it did not. A clip already
    // playing at the call is not counted, and neither is a restart with no silent frame between.
    int starts = 0;
    bool was = source.isPlaying() && source.clip() && source.clip()->name() == clip;
    for (double t = 0; t < seconds; t += eng::testing::Harness::kFrame) {
        h.Frames(1);
        const bool now = source.isPlaying() && source.clip() && source.clip()->name() == clip;
        if (now && !was) ++starts;
        was = now;
    }
    return starts;
}

TEST_F(MazeBalls, GameOverPlaysItsSoundOnceShowsThePanelAndStopsEverything) {
    StartMazeBalls();
    player().SetActive(false);
    Choose(0);
    h.Seconds(4.0);
    const int before = Obstacles();
    // Without an obstacle on the lane, the later check that their number stays the same would
    // prove nothing.
    ASSERT_GT(before, 0);
    GameController1::gameOver = true;  // as a template may set it
    eng::AudioSource& audio = *game().audio();
    // The count itself runs six more seconds of frames. With the 4 s played that makes about 10,
    // enough to reach level 2 if the clock had not stopped, which the last checks rely on.
    EXPECT_EQ(CountStarts(h, audio, "Lose", 6.0), 1);
    EXPECT_TRUE(Shown("GameOverPlane"));
    EXPECT_TRUE(game().gameOverFlag);
    EXPECT_EQ(Obstacles(), before);  // no more are made, none moves away
    EXPECT_NEAR(game().SecondsPlayed(), 4.0f, 0.05f);
    EXPECT_EQ(GameController1::currentLevel, 1);
}

TEST_F(MazeBalls, TheGameOverSoundIsNotLostUnderTheLevelChime) {
    StartMazeBalls();
    player().SetActive(false);
    Choose(0);
    // Stops on the very frame the level rises, so the chime has only just begun when the game
    // ends.
    while (GameController1::currentLevel < 2)
        h.Frames(1);
    eng::AudioSource& audio = *game().audio();
    h.Frames(2);
    // These two are asserted because the test means nothing unless the chime is sounding at the
    // moment of the crash.
    ASSERT_TRUE(audio.isPlaying());
    ASSERT_EQ(audio.clip()->name(), "LevelUp");
    GameController1::gameOver = true;
    h.Frames(1);
    EXPECT_TRUE(audio.isPlaying());
    EXPECT_EQ(audio.clip()->name(), "Lose");
}

// The parameter is the game mode handed to Choose: 0 for the maze, 1 for the balls.
class MazeBallsModes : public MazeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MazeBallsModes, ATestPlayerSurvivesToLevelThree) {
    StartMazeBalls();
    Choose(GetParam());
    MazeBallsPlayer p(h, *this);
    // The ball stays active here, so surviving depends on the steering. 21 s take in the rises at
    // 10 and 20 s, hence level 3 and 20 coins.
    ASSERT_TRUE(p.PlayFor(21.0)) << "caught after " << game().SecondsPlayed() << " s";
    EXPECT_EQ(GameController1::currentLevel, 3);
    EXPECT_EQ(GameController1::CoinsNumber, 20);
    EXPECT_GT(Obstacles(), 0);
    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["state"], "Playing");
    EXPECT_EQ(dump["minigame"]["level"], 3);
    EXPECT_EQ(dump["minigame"]["coins"], 20);
    EXPECT_EQ(dump["minigame"]["gameMode"], GetParam());
    EXPECT_GE(dump["minigame"]["score"].get<int>(), 21);
}

INSTANTIATE_TEST_SUITE_P(BothModes, MazeBallsModes, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Maze" : "Balls"; });

TEST_F(MazeBalls, ABallLeftWhereItIsIsHitAndTheGameEnds) {
    StartMazeBalls();
    Choose(0);
    // The limit of 3600 frames makes the test fail instead of running for ever when nothing hits
    // the ball.
    for (int i = 0; i < 60 * 60 && !GameController1::gameOver; ++i)
        h.Frames(1);
    ASSERT_TRUE(GameController1::gameOver) << "no obstacle reached the middle of the lane";
    const float lasted = game().SecondsPlayed();
    h.Frames(2);
    EXPECT_TRUE(Shown("GameOverPlane"));
    // The cast cuts off the fraction, so 12.9 s of play counts as 12 in the result line, the
    // record and the state dump alike.
    const int seconds = static_cast<int>(lasted);
    EXPECT_EQ(h.Get<eng::Text>("ResultLine")->text,
              "Level " + std::to_string(GameController1::currentLevel) + " - " +
                  std::to_string(seconds) + " s");
    EXPECT_EQ(h.Get<eng::Text>("RecordLine")->text, "A new record!");
    EXPECT_EQ(mazeballs::GameOverPanel::Best(), seconds);
    nlohmann::json dump;
    DumpGameState(h.engine(), dump);
    EXPECT_EQ(dump["minigame"]["state"], "GameOver");
    EXPECT_EQ(dump["minigame"]["record"], seconds);
    // Keys do nothing more.
    const float x = playerX();
    input->InjectKey(eng::KeyCode::LeftArrow, true);
    h.Seconds(0.5);
    input->InjectKey(eng::KeyCode::LeftArrow, false);
    EXPECT_EQ(playerX(), x);
}

TEST_F(MazeBalls, AgainPlaysTheSameModeAtOnceAndModesShowsTheModeScreen) {
    h.store().SetInt(PrefsKeys::CircleCoins, 0);
    StartMazeBalls();
    Choose(1);
    player().SetActive(false);
    // Passing the first level earns 10 coins, which makes the carry-over after the restart
    // visible.
    while (game().SecondsPlayed() < 10.2)
        h.Frames(1);
    GameController1::gameOver = true;
    h.Frames(2);
    ASSERT_TRUE(Shown("GameOverPlane"));
    h.Get<eng::Button>("AgainButton")->Click();
    h.Frames(2);
    ASSERT_EQ(Scene(), MiniGameScenes::MazeBalls);
    EXPECT_FALSE(Shown("ModePanel"));
    EXPECT_FALSE(Shown("GameOverPlane"));
    EXPECT_FALSE(GameController1::gameOver);
    EXPECT_EQ(GameController1::gameMode, 1);
    EXPECT_EQ(GameController1::currentLevel, 1);
    EXPECT_EQ(GameController1::CoinsNumber, 10);  // the visit's coins carry over
    h.Seconds(1.0);
    EXPECT_GT(Obstacles(), 0);
    EXPECT_EQ(h.scene().FindComponents<mazeballs::ObstacleMove>().front()->gameObject().name,
              "enemyBall");

    // The second way on starts from a running game in ball mode, so that choosing the maze next
    // shows the mode really changes.
    GameController1::gameOver = true;
    h.Frames(2);
    h.Get<eng::Button>("ModesButton")->Click();
    h.Frames(2);
    EXPECT_TRUE(Shown("ModePanel"));
    EXPECT_EQ(Obstacles(), 0);
    Choose(0);
    h.Seconds(1.0);
    EXPECT_EQ(GameController1::gameMode, 0);
    EXPECT_EQ(h.scene().FindComponents<mazeballs::ObstacleMove>().front()->gameObject().name,
              "MazePiece");
}

TEST_F(MazeBalls, LosingTheFocusStopsTheGameAndItsClock) {
    StartMazeBalls();
    player().SetActive(false);
    Choose(1);
    h.Seconds(2.0);
    h.engine().SetFocus(false);
    const float played = game().SecondsPlayed();
    const int made = Obstacles();
    // Frames go on being stepped without the focus; it is the game's own clock and the creation of
    // obstacles that must stand still.
    h.Seconds(5.0);
    EXPECT_TRUE(Shown("Paused"));
    EXPECT_EQ(game().SecondsPlayed(), played);
    EXPECT_EQ(Obstacles(), made);
    h.engine().SetFocus(true);
    h.Seconds(1.0);
    // Slightly under the full second, to allow for the frames around the return of the focus.
    EXPECT_GT(game().SecondsPlayed(), played + 0.9f);
}

TEST_F(MazeBalls, TheExitButtonsLeaveForTheStartScene) {
    for (const char* button : {"ModeExitButton", "ExitButton", "ExitToMenuButton"}) {
        SCOPED_TRACE(button);
        // Each click leaves for scene 0, so the game is loaded afresh for every button.
        StartMazeBalls();
        // The first button belongs to the mode screen; the other two can be reached only once a
        // mode is chosen, and the last only after the game is over.
        if (std::string(button) != "ModeExitButton") Choose(0);
        if (std::string(button) == "ExitToMenuButton") {
            GameController1::gameOver = true;
            h.Frames(2);
        }
        h.Get<eng::Button>(button)->Click();
        h.Frames(1);
        EXPECT_EQ(Scene(), 0);
    }
    // The back key does nothing here.
    StartMazeBalls();
    HoldBack(3);
    EXPECT_EQ(Scene(), MiniGameScenes::MazeBalls);
}

}  // namespace
}  // namespace mazeballs_test
