// Dragging a food off the fridge shelf: it follows the finger at its own depth (drifting away
// while it is close to the camera), never below the shelf floor, and glides back when let go
// uneaten.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "FeedingHome.h"

namespace {

using feeding_test::FeedingHome;
using feeding_test::kSlotPosition;

constexpr const char* kApple = "food-fruits-1-Apple";

class DragFoodTest : public ::testing::Test {
  protected:
    void Build(float level = 50.0f) {
        home.Build(level);
        h.Frames(1);
    }
    glm::vec3 Where(const DragFood& d) const { return d.transform().GetPosition(); }

    eng::testing::Harness h;
    FeedingHome home{h};
};

TEST_F(DragFoodTest, PressOpensThePetsMouthForTheFood) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.Press(apple.gameObject());
    EXPECT_EQ(home.PetState(), "10_2_zvace 1");
    EXPECT_TRUE(home.mouth->activeSelf());
    EXPECT_FALSE(home.supermarket->activeSelf());
}

TEST_F(DragFoodTest, FollowsTheFingerWithTheOffsetOfThePressAndKeepsItsDepth) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    // Pressed 0.2 units right of and 0.1 below its centre.
    home.Press(home.ScreenOf(kSlotPosition + glm::vec3(0.2f, -0.1f, 0.0f)));
    home.DragTo(home.ScreenOf({1.0f, 3.0f, 0.0f}));
    const glm::vec3 at = Where(apple);
    EXPECT_NEAR(at.x, 0.8f, 1e-3f);
    EXPECT_NEAR(at.y, 3.1f, 1e-3f);
    // Ten units from the camera: far past the drift depth, so it stays in its plane.
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_NEAR(apple._screenPoint.z, 10.0f, 1e-4f);
}

TEST_F(DragFoodTest, CloseToTheCameraItDriftsAwayByTheFrameTimeUntilPastTheDriftDepth) {
    Build();
    // One unit in front of the camera.
    DragFood& apple = home.AddSlot(kApple, {-2.0f, 1.5f, -9.0f});
    h.Frames(1);
    home.Press(apple.gameObject());
    home.DragTo(home.ScreenOf({-1.5f, 2.0f, -9.0f}), 12);
    // Twelve drag frames: the depth grew by 12/60 and the food went with it.
    EXPECT_NEAR(apple._screenPoint.z, 1.0f + 12.0f / 60.0f, 1e-4f);
    EXPECT_NEAR(Where(apple).z, -10.0f + 1.0f + 12.0f / 60.0f, 1e-3f);

    home.DragTo(home.ScreenOf({-1.0f, 2.0f, -9.0f}), 60);
    // It stops at the first frame past 1.5.
    EXPECT_GT(apple._screenPoint.z, 1.5f);
    EXPECT_LE(apple._screenPoint.z, 1.5f + 1.0f / 60.0f + 1e-4f);
    EXPECT_NEAR(Where(apple).x, -1.0f, 1e-3f);
}

TEST_F(DragFoodTest, DoesNotFollowTheFingerBelowTheShelfFloor) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.Press(apple.gameObject());
    home.DragTo(home.ScreenOf({-1.0f, 0.3f, 0.0f}), 24);
    const glm::vec3 held = Where(apple);
    EXPECT_GT(held.y, 0.815f);
    EXPECT_LT(held.y, 0.815f + 0.06f);  // the last step above the floor
    // The finger goes on below: the food waits; back above, it follows again.
    home.DragTo(home.ScreenOf({1.0f, -2.0f, 0.0f}), 5);
    EXPECT_EQ(Where(apple), held);
    home.DragTo(home.ScreenOf({1.0f, 1.2f, 0.0f}), 5);
    EXPECT_NEAR(Where(apple).x, 1.0f, 1e-3f);
    EXPECT_NEAR(Where(apple).y, 1.2f, 1e-3f);
}

TEST_F(DragFoodTest, LetGoUneatenItGlidesBackAtItsSpeed) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.Press(apple.gameObject());
    home.DragTo(home.ScreenOf(kSlotPosition + glm::vec3(2.6f, 0.0f, 0.0f)));
    home.Release();
    EXPECT_EQ(home.PetState(), "1_Idle");
    EXPECT_TRUE(home.pet->GetBool("toIdle"));
    EXPECT_FALSE(home.mouth->activeSelf());

    // 2.6 units at 1.3 units per second: halfway after one second.
    const double start = h.engine().time().fixedTime;
    h.Seconds(1.0);
    const double moved = h.engine().time().fixedTime - start;
    EXPECT_NEAR(glm::distance(Where(apple), kSlotPosition), 2.6 - 1.3 * moved, 0.03);

    h.Seconds(1.2);
    EXPECT_EQ(Where(apple), kSlotPosition);
}

TEST_F(DragFoodTest, APressDuringTheGlideTakesTheFoodFromWhereItIs) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.Press(apple.gameObject());
    home.DragTo(home.ScreenOf(kSlotPosition + glm::vec3(2.0f, 0.0f, 0.0f)));
    home.Release();
    h.Seconds(0.5);
    const glm::vec3 caught = Where(apple);
    home.Press(apple.gameObject());
    h.Seconds(0.5);  // held still: the glide is over
    EXPECT_NEAR(glm::distance(Where(apple), caught), 0.0f, 1e-3f);
}

struct EmptySlotCase {
    bool pause;
    bool arrangement;
    bool toSupermarket;
};

TEST(DragFoodEmptySlot, PressingAnEmptySlotOpensTheSupermarketUnlessBlocked) {
    const EmptySlotCase cases[] = {
        {false, false, true},
        {true, false, false},
        {false, true, false},
    };
    for (const EmptySlotCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pause " << c.pause << " arrangement " << c.arrangement);
        eng::testing::Harness h;
        FeedingHome home{h};
        home.Build();
        DragFood& empty = home.AddSlot(kApple, kSlotPosition, false);
        h.Frames(1);
        home.room->OpenPause = c.pause;
        home.arrangement->isActiveArrangment = c.arrangement;
        home.Press(empty.gameObject());
        EXPECT_EQ(home.supermarket->activeSelf(), c.toSupermarket);
        EXPECT_EQ(home.room->currentRoom() == Rooms::Supermarket, c.toSupermarket);
    }
}

TEST_F(DragFoodTest, TheHouseInterstitialBlocksPressDragAndRelease) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.interstitial->SetActive(true);
    home.Press(apple.gameObject());
    EXPECT_EQ(home.PetState(), "1_Idle");
    EXPECT_FALSE(home.mouth->activeSelf());
    home.DragTo(home.ScreenOf({1.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Where(apple), kSlotPosition);

    // Pressed before the interstitial came up: the release leaves the mouth open.
    home.Release();
    home.interstitial->SetActive(false);
    home.Press(apple.gameObject());
    home.interstitial->SetActive(true);
    home.Release();
    EXPECT_TRUE(home.mouth->activeSelf());
}

TEST_F(DragFoodTest, APausePanelHoldsTheFoodStill) {
    Build();
    DragFood& apple = home.AddSlot(kApple);
    h.Frames(1);
    home.Press(apple.gameObject());
    home.room->OpenPause = true;
    home.DragTo(home.ScreenOf({1.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Where(apple), kSlotPosition);
}

}  // namespace
