/*
 * Checks the camera's mapping between world, viewport and screen points, and how a scene's cameras
 * are chosen and ordered. Expected values are worked out by hand for a portrait screen of 540 by
 * 960 with the origin at the bottom left, where the z of a screen point is its depth in front of
 * the camera. Many checks run a point one way and then back, so the two directions must stay exact
 * inverses. The screen's shape is static state shared between tests, so it has to be put back
 * before each one.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Screen.h"

namespace {

using eng::Camera;

// Compares each component on its own, with one tolerance for pixels and world units alike. A
// failure is reported at these lines, so the loops below add a trace that names the case.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class CameraTest : public ::testing::Test {
  protected:
    // The aspect test leaves the static screen in landscape, while the others count on 540 by 960.
    // This runs after the engine member has been built.
    void SetUp() override { eng::StaticReset::ResetAll(); }
    // Each call adds one more camera to the same scene, so cameras made in a loop pile up; the
    // tests there call the one they just made directly.
    Camera& MakeCamera(const std::string& name = "Main Camera") {
        return engine.scene().CreateObject(name).AddComponent<Camera>();
    }
    eng::Engine engine;
};

TEST_F(CameraTest, PerspectiveProjectsKnownPointsOfThePortraitScreen) {
    Camera& cam = MakeCamera();
    cam.fieldOfView = 90.0f;  // at depth 10 the view is 20 high and 11.25 wide
    const float halfWidth = 10.0f * 540.0f / 960.0f;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // Half the view height equals the depth at 90 degrees. For the last case that is 20 units for
    // 480 pixels, so y = 5 lands 5 / 20 * 480 = 120 pixels above the centre.
    const Case cases[] = {
        {{0, 0, 10}, {270, 480, 10}},         {{0, 10, 10}, {270, 960, 10}},  // top edge
        {{0, -10, 10}, {270, 0, 10}},          // bottom edge: y grows upwards
        {{halfWidth, 0, 10}, {540, 480, 10}},  // right edge
        {{-halfWidth, -10, 10}, {0, 0, 10}},   // bottom-left corner is the origin
        {{0, 5, 20}, {270, 480 + 120, 20}},    // farther away, smaller
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.world.x << "," << c.world.y << "," << c.world.z);
        ExpectNear(cam.WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam.ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, RoundTripsForTurnedAndMovedCameras) {
    struct Case {
        bool ortho;
        glm::vec3 position;
        glm::vec3 euler;
    };
    // The turned cases mix all three axes, so a wrong rotation order or a missing translation
    // shows up in one of the two directions.
    const Case cases[] = {
        {false, {0, 0, -9.32f}, {0, 0, 0}},
        {false, {1, 2, 3}, {20, 35, 10}},
        {true, {0, 0, -10}, {0, 0, 0}},
        {true, {-4, 1, 0}, {0, 90, 0}},
    };
    const glm::vec3 screenPoints[] = {{0, 0, 1}, {270, 480, 5}, {500, 33, 12.5f}, {540, 960, 50}};
    for (const Case& c : cases) {
        Camera& cam = MakeCamera();
        cam.orthographic = c.ortho;
        cam.transform().localPosition = c.position;
        cam.transform().SetLocalEulerAngles(c.euler);
        for (const glm::vec3& s : screenPoints) {
            SCOPED_TRACE(testing::Message()
                         << "ortho " << c.ortho << " screen " << s.x << "," << s.y);
            const glm::vec3 world = cam.ScreenToWorldPoint(s);
            // The round trip starts from the screen point, so the error is in pixels and gets a
            // little more room than the default.
            ExpectNear(cam.WorldToScreenPoint(world), s, 2e-3f);
            // The depth is the distance along the camera's forward axis.
            EXPECT_NEAR(glm::dot(world - c.position, cam.transform().Forward()), s.z, 1e-3f);
        }
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
    Camera& cam = MakeCamera();
    cam.orthographic = true;
    cam.orthographicSize = 4.0f;
    ExpectNear(cam.ScreenToWorldPoint({270, 960, 3}), {0, 4, 3});
    // The half width follows from the aspect: 4 * 540 / 960 = 2.25 units at the right edge.
    ExpectNear(cam.ScreenToWorldPoint({540, 480, 3}), {4.0f * 540 / 960, 0, 3});
    // Depth does not change where a point lands.
    EXPECT_NEAR(cam.WorldToScreenPoint({1, 1, 100}).x, cam.WorldToScreenPoint({1, 1, 2}).x, 1e-3f);
}

TEST_F(CameraTest, RayThroughTheCentrePointsForward) {
    for (bool ortho : {false, true}) {
        Camera& cam = MakeCamera();
        cam.orthographic = ortho;
        cam.transform().localPosition = {2, 3, 4};
        cam.transform().SetLocalEulerAngles({0, 90, 0});  // forward is now +X
        const eng::Ray ray = cam.ScreenPointToRay({270, 480});
        ExpectNear(ray.direction, {1, 0, 0});
        // The ray starts on the near plane, not at the camera's position, in both projections.
        ExpectNear(ray.origin, glm::vec3(2, 3, 4) + glm::vec3(cam.nearClipPlane, 0, 0));
    }
}

TEST_F(CameraTest, RayPassesThroughTheScreenPointAtEveryDepth) {
    Camera& cam = MakeCamera();
    cam.transform().SetLocalEulerAngles({10, -20, 0});
    const eng::Ray ray = cam.ScreenPointToRay({100, 800});
    const glm::vec3 far = cam.ScreenToWorldPoint({100, 800, 50});
    const glm::vec3 toFar = glm::normalize(far - ray.origin);
    ExpectNear(toFar, ray.direction);
    // Seven units along a slanted ray is not a depth of seven, so only x and y are compared here.
    const glm::vec3 s = cam.WorldToScreenPoint(ray.GetPoint(7.0f));
    EXPECT_NEAR(s.x, 100, 1e-2f);
    EXPECT_NEAR(s.y, 800, 1e-2f);
}

TEST_F(CameraTest, ViewportCoversTheCameraRectangle) {
    Camera& cam = MakeCamera();
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half of the screen
    EXPECT_EQ(cam.pixelRect(), (eng::Rect{270, 0, 270, 960}));
    EXPECT_NEAR(cam.aspect(), 270.0f / 960.0f, 1e-6f);
    // The viewport centre is 270 + 0.5 * 270 = 405 across, measured inside the camera's own
    // rectangle.
    ExpectNear(cam.ViewportToScreenPoint({0.5f, 0.5f, 2}), {405, 480, 2});
    // The middle of the rectangle still looks straight along the forward axis, although it is off
    // the screen's centre.
    ExpectNear(cam.ViewportToWorldPoint({0.5f, 0.5f, 2}), {0, 0, 2});
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSet) {
    Camera& cam = MakeCamera();
    EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-6f);
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    EXPECT_NEAR(cam.aspect(), 960.0f / 540.0f, 1e-6f);
    // A set aspect holds even though the screen is now landscape; resetting it goes back to the
    // current screen, not to the portrait shape the test began with.
    cam.SetAspect(9.0f / 16.0f);
    EXPECT_NEAR(cam.aspect(), 0.5625f, 1e-6f);
    cam.ResetAspect();
    EXPECT_NEAR(cam.aspect(), 960.0f / 540.0f, 1e-6f);
}

TEST_F(CameraTest, MainIsTheTaggedEnabledCameraElseTheLowestDepth) {
    Camera& a = MakeCamera("A");
    a.depth = 5;
    Camera& b = MakeCamera("B");
    b.depth = -1;
    EXPECT_EQ(Camera::Main(engine.scene()), &b);  // nothing tagged: lowest depth
    Camera& tagged = MakeCamera("Main Camera");
    tagged.gameObject().tag = "MainCamera";
    // The highest depth of the three, so choosing by depth alone would not pick this camera.
    tagged.depth = 10;
    EXPECT_EQ(Camera::Main(engine.scene()), &tagged);
    EXPECT_EQ(Camera::main(), &tagged);
    // A disabled component and an inactive object both take a camera out of the choice, so the tag
    // no longer helps and then the next lowest depth is used.
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine.scene()), &b);
    b.gameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(engine.scene()), &a);
    EXPECT_EQ(Camera::AllInDrawOrder(engine.scene()), std::vector<Camera*>{&a});
}

TEST_F(CameraTest, DrawOrderIsByDepth) {
    Camera& a = MakeCamera("A");
    a.depth = 3;
    Camera& b = MakeCamera("B");
    b.depth = 1;
    Camera& c = MakeCamera("C");
    c.depth = 3;
    // The cameras at depth 3 tie and keep the order in which they were made, so the sort must be
    // stable.
    EXPECT_EQ(Camera::AllInDrawOrder(engine.scene()), (std::vector<Camera*>{&b, &a, &c}));
}

// This test does not use the fixture, so it resets the static screen itself, before and after.
TEST(ScreenTest, OrientationSwapsTheShapeAndCountsChanges) {
    eng::Screen::Reset();
    EXPECT_EQ(eng::Screen::width(), 540);
    EXPECT_EQ(eng::Screen::height(), 960);
    const int before = eng::Screen::changeCount();
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(eng::Screen::width(), 960);
    EXPECT_EQ(eng::Screen::height(), 540);
    EXPECT_TRUE(eng::Screen::IsLandscape());
    eng::Screen::SetOrientation(eng::ScreenOrientation::LandscapeRight);  // already wide
    EXPECT_EQ(eng::Screen::width(), 960);
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    EXPECT_EQ(eng::Screen::width(), 540);
    // Asks for at least two counted changes, which leaves open whether the turn from one landscape
    // to the other counts.
    EXPECT_GT(eng::Screen::changeCount(), before + 1);
    eng::Screen::SetSize(0, -5);  // a minimised window still has a size
    EXPECT_EQ(eng::Screen::width(), 1);
    EXPECT_EQ(eng::Screen::height(), 1);
    eng::Screen::Reset();
}

}  // namespace
