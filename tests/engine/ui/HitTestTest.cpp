/*
 * Places overlapping boxes at known points of the canvas and checks which object UiTree::Raycast
 * finds on top, or nullptr where nothing catches the pointer. The tests change one property at a
 * time (active state, sorting order, raycast flags, mask, rotation) and ask again at the same
 * point. None of them steps the engine, so each change has to show in the very next query.
 */
#include <gtest/gtest.h>

#include "UiTestParts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

class HitTestTest : public uitest::UiFixture {
  protected:
    eng::GameObject* HitAt(glm::vec2 p) { return eng::UiTree::Raycast(engine.scene(), p); }
};

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
    eng::GameObject& first = Box("first", {540, 960}, {300, 300});
    eng::GameObject& second = Box("second", {540, 960}, {200, 200});
    // The child's centre counts from the bottom-left corner of `first`, (390, 810), so it lands on
    // (540, 960) as well and all three boxes overlap there.
    eng::GameObject& child = Box("child", {150, 150}, {100, 100}, &first);
    EXPECT_EQ(HitAt({540, 960}), &second);
    // `second` starts at x 440 and the child at x 490, so only `first` covers this point.
    EXPECT_EQ(HitAt({420, 840}), &first);
    // A child is drawn after its parent, but `second` is drawn after both.
    EXPECT_EQ(HitAt({580, 1000}), &second);
    second.SetActive(false);
    EXPECT_EQ(HitAt({540, 960}), &child);
    EXPECT_EQ(HitAt({10, 10}), nullptr);
}

TEST_F(HitTestTest, HigherSortingCanvasIsOnTopWhateverTheCreationOrder) {
    eng::GameObject& popup = eng::CreateCanvas(engine.scene(), "Popup");
    popup.GetComponent<eng::Canvas>()->sortingOrder = 5;
    eng::GameObject& over = Box("over", {540, 960}, {100, 100}, &popup);
    eng::GameObject& hud = eng::CreateCanvas(engine.scene(), "Hud");
    eng::GameObject& under = Box("under", {540, 960}, {100, 100}, &hud);
    EXPECT_EQ(HitAt({540, 960}), &over);
    std::vector<eng::Graphic*> order = eng::UiTree::DrawOrder(engine.scene());
    ASSERT_EQ(order.size(), 2u);
    // The front of the list is drawn first and so lies lowest, the reverse of what a raycast
    // prefers.
    EXPECT_EQ(&order.front()->gameObject(), &under);
    popup.GetComponent<eng::Canvas>()->SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), &under);
}

TEST_F(HitTestTest, GraphicsThatLetThePointerThroughAreSkipped) {
    eng::GameObject& back = Box("back", {540, 960}, {300, 300});
    eng::GameObject& label = Box("label", {540, 960}, {300, 300}, nullptr, false);
    label.AddComponent<eng::Text>("Score");  // labels let taps through by default
    eng::GameObject& glass = Box("glass", {540, 960}, {300, 300});
    glass.GetComponent<eng::Image>()->raycastTarget = false;
    EXPECT_EQ(HitAt({540, 960}), &back);
    eng::GameObject& invisible = Box("invisible", {540, 960}, {300, 300});
    invisible.GetComponent<eng::Image>()->color = eng::Color::Clear();  // still catches it
    EXPECT_EQ(HitAt({540, 960}), &invisible);
    invisible.GetComponent<eng::Image>()->SetEnabled(false);
    EXPECT_EQ(HitAt({540, 960}), &back);
}

TEST_F(HitTestTest, CanvasGroupCanLetThePointerThroughAWholePanel) {
    eng::GameObject& back = Box("back", {540, 960}, {300, 300});
    eng::GameObject& panel = Box("panel", {540, 960}, {300, 300});
    Box("button", {150, 150}, {100, 100}, &panel);
    auto& group = panel.AddComponent<eng::CanvasGroup>();
    EXPECT_EQ(HitAt({540, 960})->name, "button");
    // The flag is set on the panel alone, yet the child button must let the pointer through too,
    // or the hit would still be "button".
    group.blocksRaycasts = false;
    EXPECT_EQ(HitAt({540, 960}), &back);
    group.alpha = 0.5f;
    EXPECT_FLOAT_EQ(panel.GetComponent<eng::Image>()->EffectiveAlpha(), 0.5f);
}

TEST_F(HitTestTest, MaskClipsWhatLiesOutsideIt) {
    eng::GameObject& view = Box("viewport", {540, 960}, {200, 200});
    view.AddComponent<eng::RectMask>();
    eng::GameObject& content = Box("content", {100, 100}, {1000, 200}, &view);
    EXPECT_EQ(HitAt({540, 960}), &content);
    EXPECT_EQ(HitAt({900, 960}), nullptr);  // inside the content, outside the viewport
    const auto clip = content.GetComponent<eng::Image>()->ClipRect();
    ASSERT_TRUE(clip);
    // The clip is the viewport's rectangle as left, bottom, width and height: 540 - 100 = 440 and
    // 960 - 100 = 860.
    EXPECT_EQ(*clip, (eng::Rect{440, 860, 200, 200}));
}

TEST_F(HitTestTest, TurnedRectanglesAreHitInTheirOwnShape) {
    eng::GameObject& bar = Box("bar", {540, 960}, {400, 20});
    bar.transform.SetLocalEulerAngles({0, 0, 90});  // now standing upright
    EXPECT_EQ(HitAt({540, 1100}), &bar);
    // Unturned, the bar would cover x 340 to 740 and this point would hit; upright it covers only
    // x 530 to 550.
    EXPECT_EQ(HitAt({700, 960}), nullptr);
}

}  // namespace
