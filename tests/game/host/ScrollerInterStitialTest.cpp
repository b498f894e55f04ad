// The four-faced promotion cube: swipes, the turn and the face toggles.
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "game/host/ScrollerInterStitial.h"

namespace {

// Puts the promotion cube into an empty scene, gives it a target and four face toggles, and turns
// it by swipes or by NextScreen. ScreenpOZ is the face in front, Screen the angle asked for and
// angle() the one reached so far, so the face changes at once while the turn takes time.
class Cube : public ::testing::Test {
  protected:
    Cube() {
        eng::GameObject& o = h.scene().CreateObject("Cube");
        cube = &o.AddComponent<ScrollerInterStitial>();
        cube->Target = &h.scene().CreateObject("Faces");
        eng::Toggle** toggles[] = {&cube->Object1, &cube->Object2, &cube->Object3, &cube->Object4};
        for (int i = 0; i < 4; ++i)
            *toggles[i] = &eng::CreateUiObject(h.scene(), "Face" + std::to_string(i), nullptr)
                               .AddComponent<eng::Toggle>();
        // The cube's fields must be filled before its first frame runs.
        h.Frames(1);
    }
    // Gives the index of the face that is on, or -1 when none is, and fails the test if two are on
    // together.
    int FaceOn() {
        int on = -1;
        eng::Toggle* toggles[] = {cube->Object1, cube->Object2, cube->Object3, cube->Object4};
        for (int i = 0; i < 4; ++i)
            if (toggles[i]->isOn()) {
                EXPECT_EQ(on, -1) << "two faces on";
                on = i;
            }
        return on;
    }
    eng::testing::Harness h;
    ScrollerInterStitial* cube = nullptr;
};

struct SwipeCase {
    const char* name;
    glm::vec2 to;  // from (100, 100)
    int face;      // the face in front afterwards, from face 0
    float screen;
};

class CubeSwipe : public Cube, public ::testing::WithParamInterface<SwipeCase> {};

// The x of the unit direction decides. (0, 100) gives -1 and turns on; (50, 186.6) gives -50/100 =
// -0.5, which is not yet enough. To the right, 0.1 already turns back, from face 0 to face 3 at
// -90 degrees. A tap has no length and must leave the cube alone.
TEST_P(CubeSwipe, TurnsByItsDirection) {
    cube->Swipe({100, 100}, GetParam().to);
    h.Frames(1);
    EXPECT_EQ(cube->ScreenpOZ, GetParam().face);
    EXPECT_EQ(FaceOn(), GetParam().face);
    EXPECT_FLOAT_EQ(cube->Screen, GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubeSwipe,
    ::testing::Values(SwipeCase{"Left", {0, 100}, 1, 90.0f},
                      SwipeCase{"HalfLeftIsNothing", {50, 186.6f}, 0, 0.0f},          // x -0.5
                      SwipeCase{"SlightlyRightTurnsBack", {110, 199.5f}, 3, -90.0f},  // x 0.1
                      SwipeCase{"StraightUpIsNothing", {100, 200}, 0, 0.0f},
                      SwipeCase{"ATapIsNothing", {100, 100}, 0, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// 0.3 s at 150 degrees a second is 45, and 90 is reached after 0.6 s.
TEST_F(Cube, TurnsAtMostAHundredAndFiftyDegreesASecondTheShorterWay) {
    cube->NextScreen();
    h.Seconds(0.3);
    EXPECT_NEAR(cube->angle(), 45.0f, 3.0f);
    h.Seconds(0.5);
    EXPECT_FLOAT_EQ(cube->angle(), 90.0f);
    for (int i = 0; i < 3; ++i)
        cube->NextScreen();  // 360: the same face as 0, reached by the short way
    EXPECT_EQ(cube->ScreenpOZ, 0);
    h.Seconds(0.3);
    EXPECT_LT(cube->angle(), 90.0f);  // 270 forward is 90 back
    h.Seconds(2.0);
    // The way back from 90 passes through 0, yet the angle ends as the 360 that was asked for.
    EXPECT_FLOAT_EQ(cube->angle(), 360.0f);
    EXPECT_EQ(FaceOn(), 0);
}

}  // namespace
