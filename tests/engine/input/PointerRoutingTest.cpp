/*
 * Follows a press from the screen to whoever should hear it, through whole engine frames. A widget
 * under the pointer takes the press; otherwise the registered pickers are asked and the nearest
 * hit becomes the pressed object, which then hears drag and up hooks until release, wherever the
 * pointer goes. The fixture's Ball() makes spheres with a PointerLog, and its picker reads the
 * same sphere list, so tests compare the logs with the frames they ran. The last test covers
 * ScreenPositionOf, the way back from an object to a screen point.
 */
#include <gtest/gtest.h>

#include "InputTestParts.h"
#include "engine/core/Log.h"
#include "engine/input/ScreenPosition.h"
#include "engine/render/PictureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

namespace {

using inputtest::InputFixture;
using inputtest::PointerLog;

class PointerRoutingTest : public InputFixture {};

class Thrower : public eng::Component<Thrower> {
  public:
    void OnPointerDown() override { throw std::runtime_error("press failed"); }
};

TEST_F(PointerRoutingTest, PressDragAndReleaseReachTheObjectInOrder) {
    PointerLog& ball = Ball("head", {0, 0, 10});
    const glm::vec2 at = ScreenOf({0, 0, 10});
    input->SetPointer(true, at);
    Frame();  // frame 1: press
    // A held pointer gives a drag hook even in a frame where it has not moved.
    Frame();  // frame 2: drag
    input->MovePointer(at + glm::vec2(5, 0));
    Frame();  // frame 3: drag
    input->SetPointer(false, at);
    Frame();  // frame 4: release
    Frame();  // frame 5: nothing
    EXPECT_EQ(ball.events, (std::vector<std::string>{"down", "drag", "drag", "up"}));
    EXPECT_EQ(ball.frames, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(PointerRoutingTest, ReleaseGoesToThePressedObjectAfterThePointerLeftIt) {
    PointerLog& soap = Ball("soap", {0, 0, 10});
    PointerLog& other = Ball("other", {4, 0, 10});
    input->SetPointer(true, ScreenOf({0, 0, 10}));
    Frame();
    input->MovePointer(ScreenOf({4, 0, 10}));  // now over the other object
    Frame();
    input->SetPointer(false, ScreenOf({4, 0, 10}));
    Frame();
    EXPECT_EQ(soap.events, (std::vector<std::string>{"down", "drag", "up"}));
    EXPECT_TRUE(other.events.empty());
    EXPECT_EQ(input->pressedObject(), nullptr);
}

TEST_F(PointerRoutingTest, TheNearestHitWins) {
    PointerLog& far = Ball("far", {0, 0, 20});
    PointerLog& near = Ball("near", {0, 0, 10});
    // The picker keeps a pointer to this vector, not a copy, so it must outlive both frames below.
    std::vector<inputtest::Sphere> more;
    eng::GameObject& nearest = engine.scene().CreateObject("nearest");
    nearest.transform.localPosition = {0, 0, 5};
    PointerLog& n = nearest.AddComponent<PointerLog>();
    more.push_back({&nearest, 0.5f});
    // Sphere fronts lie 4.5, 9 and 19 units ahead of the camera. The winner comes from the picker
    // added last, so distances must be compared across pickers and not just within one.
    input->AddPicker(inputtest::SpherePicker(&more));  // a second picker, like 2D physics
    input->SetPointer(true, ScreenOf({0, 0, 10}));
    input->SetPointer(false, ScreenOf({0, 0, 10}));
    Frame();
    Frame();
    EXPECT_EQ(n.events, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(near.events.empty());
    EXPECT_TRUE(far.events.empty());
}

TEST_F(PointerRoutingTest, AWidgetUnderThePointerBlocksTheWorld) {
    PointerLog& pet = Ball("pet", {0, 0, 10});
    eng::GameObject& canvas = eng::CreateCanvas(engine.scene(), "HudCanvas");
    eng::GameObject& bo = eng::CreateUiObject(engine.scene(), "EatButton", &canvas);
    bo.GetComponent<eng::UiRect>()->sizeDelta = {300, 300};  // at the screen centre
    bo.AddComponent<eng::Image>();
    int clicks = 0;
    bo.AddComponent<eng::Button>().onClick.AddListener([&] { ++clicks; });
    const glm::vec2 centre{270, 480};
    // The pet must sit exactly behind the button, or its empty log would prove nothing about
    // blocking.
    ASSERT_EQ(ScreenOf({0, 0, 10}), centre);
    input->SetPointer(true, centre);
    input->SetPointer(false, centre);
    Frame();
    EXPECT_TRUE(input->pressOnUi());
    EXPECT_TRUE(input->IsPointerOverUi(engine.scene()));
    Frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pet.events.empty());
    // With the button hidden the pet gets the press.
    bo.SetActive(false);
    input->SetPointer(true, centre);
    Frame();
    EXPECT_EQ(pet.events, std::vector<std::string>{"down"});
}

TEST_F(PointerRoutingTest, AWidgetDragFollowsThePointerFrameByFrame) {
    PointerLog& pet = Ball("pet", {0, 0, 10});
    eng::GameObject& canvas = eng::CreateCanvas(engine.scene(), "HudCanvas");
    eng::GameObject& so = eng::CreateUiObject(engine.scene(), "sensitivitySlider", &canvas);
    so.GetComponent<eng::UiRect>()->sizeDelta = {800, 100};  // 400 px wide: x 70..470
    so.AddComponent<eng::Image>();
    auto& slider = so.AddComponent<eng::Slider>();
    slider.SetMaxValue(100);
    // The value is the pointer's share of the widget's width: (170 - 70) / 400 = 0.25, times the
    // maximum of 100. Likewise 270 gives 50 and 370 gives 75; the change of y to 100 has no
    // effect.
    input->SetPointer(true, {170, 480});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 25);
    input->MovePointer({270, 480});
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 50);
    input->MovePointer({370, 100});  // off the slider, still dragging it
    Frame();
    EXPECT_FLOAT_EQ(slider.value(), 75);
    input->SetPointer(false, {370, 100});
    Frame();
    EXPECT_FALSE(input->ui().pressActive());
    EXPECT_TRUE(pet.events.empty());
}

TEST_F(PointerRoutingTest, InactiveObjectsAndMissingCamerasGetNothing) {
    PointerLog& ball = Ball("ball", {0, 0, 10});
    ball.gameObject().SetActive(false);
    input->SetPointer(true, ScreenOf({0, 0, 10}));
    input->SetPointer(false, ScreenOf({0, 0, 10}));
    Frame();
    Frame();
    // The fake picker does not look at active state, so the silence so far comes from the routing.
    // The ball is switched on again here so that the disabled camera is the one remaining reason
    // to hear nothing.
    ball.gameObject().SetActive(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(input->PickAt(engine.scene(), {270, 480}));
    input->SetPointer(true, {270, 480});
    Frame();
    EXPECT_TRUE(ball.events.empty());
}

TEST_F(PointerRoutingTest, AnObjectDestroyedWhileHeldHearsNoMore) {
    PointerLog& ball = Ball("ball", {0, 0, 10});
    std::vector<std::string> heard;
    ball.sink = &heard;
    input->SetPointer(true, ScreenOf({0, 0, 10}));
    Frame();
    engine.scene().Destroy(&ball.gameObject());
    // The fake picker holds raw object pointers, so the list is emptied before the object is
    // freed. The ball reference dangles afterwards too, which is why the hooks are read from the
    // outside sink.
    spheres.clear();
    Frame();  // gone at the end of this frame
    input->SetPointer(false, {0, 0});
    Frame();
    EXPECT_EQ(heard, std::vector<std::string>{"down"});
    EXPECT_EQ(input->pressedObject(), nullptr);
}

TEST_F(PointerRoutingTest, AFailingHookIsLoggedAndTheOthersStillRun) {
    PointerLog& ball = Ball("ball", {0, 0, 10});
    // Component order is log, thrower, log: the second log hears the press only if the dispatch
    // goes on after the exception.
    ball.gameObject().AddComponent<Thrower>();
    ball.gameObject().AddComponent<PointerLog>();
    eng::LogCapture log;
    input->SetPointer(true, ScreenOf({0, 0, 10}));
    Frame();
    EXPECT_TRUE(log.Contains("press failed"));
    EXPECT_EQ(ball.events, std::vector<std::string>{"down"});
    EXPECT_EQ(ball.gameObject().GetComponents<PointerLog>()[1]->events,
              std::vector<std::string>{"down"});
}

TEST_F(PointerRoutingTest, RemovedPickersAreNotAsked) {
    Ball("ball", {0, 0, 10});
    EXPECT_TRUE(input->PickAt(engine.scene(), ScreenOf({0, 0, 10})));
    input->ClearPickers();
    EXPECT_FALSE(input->PickAt(engine.scene(), ScreenOf({0, 0, 10})));
    const int id = input->AddPicker(inputtest::SpherePicker(&spheres));
    EXPECT_TRUE(input->PickAt(engine.scene(), ScreenOf({0, 0, 10})));
    input->RemovePicker(id);
    // The fixture's own picker went with ClearPickers(), so removing this one leaves none.
    EXPECT_EQ(input->pickerCount(), 0u);
}

TEST_F(PointerRoutingTest, ScreenPositionOfWidgetsAndWorldObjects) {
    eng::GameObject& canvas = eng::CreateCanvas(engine.scene(), "Canvas");
    eng::GameObject& b = eng::CreateUiObject(engine.scene(), "Settings", &canvas);
    eng::UiRect& r = *b.GetComponent<eng::UiRect>();
    r.anchorMin = r.anchorMax = {1, 1};
    r.pivot = {1, 1};
    r.sizeDelta = {200, 100};
    // The canvas is drawn at half size on a 540 x 960 screen, so the widget is 100 x 50 pixels in
    // the corner at (540, 960) and its centre is (540 - 50, 960 - 25).
    EXPECT_EQ(eng::ScreenPositionOf(b), std::optional<glm::vec2>(glm::vec2(490, 935)));

    eng::GameObject& lamp = engine.scene().CreateObject("lamp");
    lamp.transform.localPosition = {1, 2, 10};
    EXPECT_EQ(eng::ScreenPositionOf(lamp), std::optional<glm::vec2>(ScreenOf({1, 2, 10})));
    // A renderer's centre beats the position...
    auto& pic = lamp.AddComponent<eng::PictureRenderer>();
    // With the pivot at its lower left corner, a 2 x 2 picture placed at (1, 2) has its centre at
    // (2, 3).
    pic.pivot = {0, 0};
    pic.size = {2, 2};
    EXPECT_EQ(eng::ScreenPositionOf(lamp), std::optional<glm::vec2>(ScreenOf({2, 3, 10})));
    // ...and the app's own centre (a collider's) beats both.
    input->SetWorldCenter([](const eng::GameObject& o) -> std::optional<glm::vec3> {
        if (o.name == "lamp") return glm::vec3(0, 0, 10);
        return std::nullopt;
    });
    EXPECT_EQ(eng::ScreenPositionOf(lamp), std::optional<glm::vec2>(glm::vec2(270, 480)));
    // The callback returns nullopt for this name, so the object's own position is used, and a
    // point behind the camera has no place on the screen.
    eng::GameObject& behind = engine.scene().CreateObject("behind");
    behind.transform.localPosition = {0, 0, -5};
    EXPECT_FALSE(eng::ScreenPositionOf(behind));
}

}  // namespace
