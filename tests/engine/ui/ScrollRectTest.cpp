/*
 * Drives a horizontal scroll view through the pointer router and reads back the content's anchored
 * x, its velocity and the drag events heard by a second handler on the same object. Content x is 0
 * with the left edges aligned and -1200 with the right edges aligned. Time passes only in
 * engine.Step: HoldAt runs a frame after each move, while the fixture's Drag runs none, so tests
 * of speed use HoldAt or set the velocity themselves.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "UiTestParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A pager-like component next to the scroll view that hears its drags.
class DragLog : public eng::Component<DragLog>, public eng::UiDragHandler {
  public:
    void OnBeginDrag(const eng::PointerEvent& e) override {
        events.push_back("begin"), at.push_back(e.position);
    }
    void OnDrag(const eng::PointerEvent& e) override {
        events.push_back("drag"), at.push_back(e.position);
    }
    void OnEndDrag(const eng::PointerEvent& e) override {
        events.push_back("end"), at.push_back(e.position);
    }
    // The two lists grow together, so at[i] is the pointer position of events[i].
    std::vector<std::string> events;
    std::vector<glm::vec2> at;
};

class ScrollRectTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        // The base SetUp creates the canvas that Box uses as the default parent, so it has to run
        // first.
        UiFixture::SetUp();
        // A 400x400 view at the centre of the screen; content 1600 wide, left edge at the view's.
        view = &Box("ScrollView", {540, 960}, {400, 400});
        view->AddComponent<eng::RectMask>();
        scroll = &view->AddComponent<eng::ScrollRect>();
        scroll->vertical = false;
        log = &view->AddComponent<DragLog>();
        content = &eng::CreateUiObject(engine.scene(), "Content", view);
        eng::UiRect& r = *content->GetComponent<eng::UiRect>();
        r.anchorMin = {0, 0};
        // Both anchors sit on the view's left edge and span its height. With the pivot on the
        // content's left edge too, the anchored x is exactly the offset between the two left
        // edges.
        r.anchorMax = {0, 1};
        r.pivot = {0, 0.5f};
        r.sizeDelta = {1600, 0};
        r.SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        engine.Step(kFrame);
    }
    float ContentX() { return content->GetComponent<eng::UiRect>()->anchoredPosition().x; }
    // One frame with the pointer held at `p`.
    void HoldAt(glm::vec2 p) {
        router.PointerMove(engine.scene(), p);
        engine.Step(kFrame);
    }

    eng::GameObject* view = nullptr;
    eng::GameObject* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
    DragLog* log = nullptr;
};

TEST_F(ScrollRectTest, DragEventsReachEveryHandlerOfTheViewInOrder) {
    router.PointerDown(engine.scene(), {600, 960});
    HoldAt({605, 960});  // under the threshold: no drag yet
    EXPECT_TRUE(log->events.empty());
    // At 40 px from the press the drag starts, and this one move sends both "begin" and "drag".
    // The begin position is therefore 560, not the 600 where the pointer went down.
    HoldAt({560, 960});
    HoldAt({500, 960});
    router.PointerUp(engine.scene(), {500, 960});
    EXPECT_EQ(log->events, (std::vector<std::string>{"begin", "drag", "drag", "end"}));
    EXPECT_EQ(log->at.front(), glm::vec2(560, 960));
    EXPECT_FALSE(scroll->dragging());
}

TEST_F(ScrollRectTest, ContentFollowsTheDragAndGlidesOnAfterRelease) {
    router.PointerDown(engine.scene(), {700, 960});
    for (int i = 1; i <= 10; ++i)
        HoldAt({700.0f - 30.0f * i, 960});
    // Moved with the finger since the drag began at 670.
    EXPECT_NEAR(ContentX(), -270, 1e-3f);
    router.PointerUp(engine.scene(), {400, 960});
    // The steady speed is 30 * 60 = 1800 px a second to the left; the looser bound leaves room for
    // how the velocity is measured.
    EXPECT_LT(scroll->velocity().x, -1000);  // 30 px a frame at 60 frames a second
    const float released = ContentX();
    engine.Step(kFrame);
    const float v1 = scroll->velocity().x;
    EXPECT_LT(ContentX(), released);  // inertia
    for (int i = 0; i < 30; ++i)
        engine.Step(kFrame);
    EXPECT_GT(scroll->velocity().x, v1);  // slowing down (less negative)
    EXPECT_LT(scroll->velocity().x, 0.0f);
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
    Drag({700, 960}, {500, 960}, 1);
    // The drag above ran no frames, so the glide gets a known speed here instead of depending on
    // the release.
    scroll->SetVelocity({-800, 0});
    engine.Step(kFrame);
    scroll->StopMovement();
    EXPECT_EQ(scroll->velocity(), glm::vec2(0.0f));
    const float x = ContentX();
    for (int i = 0; i < 10; ++i)
        engine.Step(kFrame);
    EXPECT_FLOAT_EQ(ContentX(), x);
}

TEST_F(ScrollRectTest, ClampedContentStaysInsideTheView) {
    scroll->movementType = eng::ScrollMovement::Clamped;
    Drag({500, 960}, {900, 960});  // pulling the left edge inwards
    EXPECT_FLOAT_EQ(ContentX(), 0.0f);
    // Each drag moves in steps of 76 px and the first step only starts it, leaving 304 px of
    // travel. Six of them ask for 1824 px, well past the 1200 px available, so the clamp must stop
    // the content.
    for (int i = 0; i < 6; ++i)
        Drag({730, 960}, {350, 960});
    EXPECT_FLOAT_EQ(ContentX(), -1200.0f);  // right edge on the view's right edge
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 1.0f);
    scroll->SetNormalizedPosition({0.25f, 0});
    // A quarter of the 1200 px range, to the left: -0.25 * 1200 = -300.
    EXPECT_FLOAT_EQ(ContentX(), -300.0f);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackAfterRelease) {
    // The movement type is left alone, so this also pins elastic as the default.
    Drag({500, 960}, {700, 960});
    EXPECT_GT(ContentX(), 0.0f);  // pulled past the edge, but only part of the way
    EXPECT_LT(ContentX(), 190.0f);
    for (int i = 0; i < 120; ++i)
        engine.Step(kFrame);
    EXPECT_NEAR(ContentX(), 0.0f, 0.5f);
}

TEST_F(ScrollRectTest, ADragThatStartsOnAButtonScrollsAndDoesNotClick) {
    eng::GameObject& page = Box("page", {200, 200}, {300, 300}, content);
    auto& b = page.AddComponent<eng::Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    // Taken once, before the content moves; the page's centre is (540, 960) at this time.
    const glm::vec2 onButton = CentreOf(page);
    Tap(onButton);
    EXPECT_EQ(clicks, 1);
    // The drag has begun by 40 px at the latest, so 60 px or more is left to scroll. The release
    // point is still over the moved page, so it is the drag that withholds the click, not leaving
    // the button.
    Drag(onButton, onButton - glm::vec2(100, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(b.isPressed());
    EXPECT_LT(ContentX(), -50.0f);
    EXPECT_EQ(log->events.front(), "begin");
}

}  // namespace
