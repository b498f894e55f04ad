/*
 * Feeds pointer and key events to the input system and checks what a frame makes of them. Events
 * wait in a queue until Frame() steps the engine, and a button or key takes at most one change of
 * state in a frame, so a press and release sent together show up on two successive frames. Getters
 * are read after Frame() and describe the frame just run. Moves merge until a press fixes the
 * position, and a repeated state is dropped. The last test follows the running count of player
 * actions.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "InputTestParts.h"

namespace {

using inputtest::InputFixture;

class InputEdgeTest : public InputFixture {
  protected:
    // Down, held, up of the pointer in the frame just run.
    std::string PointerState() {
        // The three getters are asked separately, so wrong combinations show too: a press reads
        // DH-, a held frame -H- and a release --U, since the button no longer counts as held in
        // the frame it goes up.
        return std::string(input->GetMouseButtonDown(0) ? "D" : "-") +
               (input->GetMouseButton(0) ? "H" : "-") + (input->GetMouseButtonUp(0) ? "U" : "-");
    }
};

TEST_F(InputEdgeTest, AQuickTapGivesDownThenUpOnSuccessiveFrames) {
    input->SetPointer(true, {100, 200});
    input->SetPointer(false, {100, 200});
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        Frame();
        frames.push_back(PointerState());
    }
    // Both events were queued before the first frame, yet the release waits for the second; the
    // third frame shows that the up edge is not repeated.
    EXPECT_EQ(frames, (std::vector<std::string>{"DH-", "--U", "---"}));
    EXPECT_FALSE(input->HasPendingEvents());
}

TEST_F(InputEdgeTest, EdgesLastOneFrameAndHoldingLastsUntilRelease) {
    input->SetPointer(true, {10, 10});
    Frame();
    EXPECT_EQ(PointerState(), "DH-");
    Frame();
    EXPECT_EQ(PointerState(), "-H-");
    EXPECT_EQ(input->touchCount(), 1);
    EXPECT_EQ(input->GetTouch(0).phase, eng::TouchPhase::Stationary);
    input->MovePointer({30, 10});
    Frame();
    EXPECT_EQ(input->GetTouch(0).phase, eng::TouchPhase::Moved);
    // The delta is taken from the previous frame's position: 30 - 10 = 20 across, 0 in y.
    EXPECT_EQ(input->mouseDelta(), glm::vec2(20, 0));
    input->SetPointer(false, {30, 10});
    Frame();
    EXPECT_EQ(PointerState(), "--U");
    EXPECT_EQ(input->touchCount(), 1);  // a lifted finger counts in the frame it left
    EXPECT_EQ(input->GetTouch(0).phase, eng::TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input->touchCount(), 0);
}

TEST_F(InputEdgeTest, MovesAreMergedAndAPressWaitsForTheNextFrameToMove) {
    // Neither of these changes the button, so they merge with the press and get no frame of their
    // own.
    input->SetPointer(false, {1, 1});
    input->SetPointer(false, {2, 2});
    input->SetPointer(true, {5, 5});  // press at (5, 5)...
    input->MovePointer({50, 50});     // ...then a move, which belongs to the next frame
    Frame();
    EXPECT_EQ(PointerState(), "DH-");
    EXPECT_EQ(input->mousePosition(), glm::vec2(5, 5));
    Frame();
    EXPECT_EQ(input->mousePosition(), glm::vec2(50, 50));
    EXPECT_EQ(PointerState(), "-H-");
}

TEST_F(InputEdgeTest, BackKeyHasTheSameOneChangePerFrameRule) {
    input->InjectKey(eng::KeyCode::Escape, true);
    input->InjectKey(eng::KeyCode::Escape, false);
    // Down, up, down on one key needs three frames. If the changes were merged, the release in the
    // middle would be lost and the second down edge would not come.
    input->InjectKey(eng::KeyCode::Escape, true);
    Frame();
    EXPECT_TRUE(input->GetBackKeyDown());
    EXPECT_TRUE(input->GetBackKey());
    EXPECT_TRUE(input->anyKeyDown());
    Frame();
    EXPECT_TRUE(input->GetBackKeyUp());
    EXPECT_FALSE(input->GetBackKey());
    Frame();
    EXPECT_TRUE(input->GetKeyDown(eng::kBackKey));
    Frame();
    EXPECT_FALSE(input->GetBackKeyDown());
    EXPECT_TRUE(input->GetBackKey());  // still held
}

// The one-change limit is per key or button: three different inputs go down in a single frame, and
// the repeated Space leaves nothing queued for a second one.
TEST_F(InputEdgeTest, KeysAndThePointerChangeTogetherInOneFrame) {
    input->InjectKey(eng::KeyCode::Space, true);
    input->SetPointer(true, {3, 3});
    input->InjectKey(eng::KeyCode::A, true);
    input->InjectKey(eng::KeyCode::Space, true);  // no change: dropped
    Frame();
    EXPECT_TRUE(input->GetKeyDown(eng::KeyCode::Space));
    EXPECT_TRUE(input->GetKeyDown(eng::KeyCode::A));
    EXPECT_TRUE(input->GetMouseButtonDown(0));
    EXPECT_FALSE(input->HasPendingEvents());
}

TEST_F(InputEdgeTest, OtherMouseButtonsAreNeverDown) {
    input->SetPointer(true, {3, 3});
    Frame();
    EXPECT_TRUE(input->GetMouseButton(0));
    EXPECT_FALSE(input->GetMouseButton(1));
    EXPECT_FALSE(input->GetMouseButtonDown(2));
}

TEST_F(InputEdgeTest, AnyKeyDownCountsThePointer) {
    input->SetPointer(true, {3, 3});
    Frame();
    EXPECT_TRUE(input->anyKeyDown());
    Frame();
    EXPECT_FALSE(input->anyKeyDown());
    EXPECT_TRUE(input->anyKey());
}

// Whether the player has done anything: the window's first word of where the pointer rests, and
// the same place told again, are not the player's doing; a move, a press, a release and a key are.
TEST_F(InputEdgeTest, PlayerActionsCountWhatThePlayerDidAndNotWhereThePointerRests) {
    struct Step {
        const char* what;
        std::function<void()> happen;
        std::uint64_t actionsAfter;
    };
    // Steps build on one another, so actionsAfter is a running total and their order matters. The
    // first MovePointer gives 0 because there is no earlier place to compare with; 41 against 40
    // is then a real move and makes it 1.
    const std::vector<Step> steps = {
        {"nothing", [] {}, 0},
        {"the pointer's place told",
         [&] {
             input->MovePointer({40, 60});
         },
         0},
        {"the same place again",
         [&] {
             input->MovePointer({40, 60});
         },
         0},
        {"a move",
         [&] {
             input->MovePointer({41, 60});
         },
         1},
        {"a press where it is",
         [&] {
             input->SetPointer(true, {41, 60});
         },
         2},
        {"a release",
         [&] {
             input->SetPointer(false, {41, 60});
         },
         3},
        {"a key down", [&] { input->InjectKey(eng::kBackKey, true); }, 4},
        {"the same key down again", [&] { input->InjectKey(eng::kBackKey, true); }, 4},
        {"the key up", [&] { input->InjectKey(eng::kBackKey, false); }, 5},
    };
    for (const Step& s : steps) {
        s.happen();
        Frame();
        EXPECT_EQ(input->playerActions(), s.actionsAfter) << s.what;
    }
}

}  // namespace
