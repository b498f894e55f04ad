#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestParts.h"
#include "engine/ui/UiTree.h"

namespace {

class LayoutGroupTest : public uitest::UiFixture {
  protected:
    // A 400x1000 group whose bottom-left corner is at (100, 200).
    eng::GameObject& Group() { return Box("group", {300, 700}, {400, 1000}, nullptr, false); }
    eng::Rect RectOf(eng::GameObject& o) { return o.GetComponent<eng::UiRect>()->ScreenRect(); }
};

TEST_F(LayoutGroupTest, ColumnStacksChildrenFromTheTopWithPaddingAndSpacing) {
    eng::GameObject& g = Group();
    auto& layout = g.AddComponent<eng::VerticalLayoutGroup>();
    layout.padding = {20, 0, 10, 0};
    layout.spacing = 5;
    eng::GameObject& a = Box("a", {0, 0}, {100, 50}, &g);
    eng::GameObject& b = Box("b", {0, 0}, {200, 60}, &g);
    eng::GameObject& c = Box("c", {0, 0}, {50, 30}, &g);
    eng::UiLayout::Update(engine.scene());
    const float top = 1200;
    EXPECT_EQ(RectOf(a), (eng::Rect{120, top - 10 - 50, 100, 50}));
    EXPECT_EQ(RectOf(b), (eng::Rect{120, top - 65 - 60, 200, 60}));
    EXPECT_EQ(RectOf(c), (eng::Rect{120, top - 130 - 30, 50, 30}));
}

TEST_F(LayoutGroupTest, RowCentresTheBlockAndSkipsInactiveOrIgnoredChildren) {
    eng::GameObject& g = Group();
    auto& layout = g.AddComponent<eng::HorizontalLayoutGroup>();
    layout.spacing = 10;
    layout.childAlignment = eng::TextAnchor::MiddleCenter;
    eng::GameObject& a = Box("a", {0, 0}, {100, 40}, &g);
    Box("hidden", {0, 0}, {500, 40}, &g).SetActive(false);
    Box("free", {7, 7}, {500, 40}, &g).AddComponent<eng::LayoutElement>().ignoreLayout = true;
    eng::GameObject& b = Box("b", {0, 0}, {80, 20}, &g);
    eng::UiLayout::Update(engine.scene());
    // Block width 190 in a 400 wide group: starts 105 in from the left.
    EXPECT_EQ(RectOf(a), (eng::Rect{100 + 105, 700 - 20, 100, 40}));
    EXPECT_EQ(RectOf(b), (eng::Rect{100 + 215, 700 - 10, 80, 20}));
    EXPECT_EQ(RectOf(*g.FindChild("free")).center(), glm::vec2(107, 207));
}

TEST_F(LayoutGroupTest, ControlledSizesExpandToFillTheGroup) {
    eng::GameObject& g = Group();
    auto& layout = g.AddComponent<eng::VerticalLayoutGroup>();
    layout.childControlWidth = layout.childForceExpandWidth = true;
    layout.childControlHeight = layout.childForceExpandHeight = true;
    layout.padding = {0, 0, 0, 0};
    eng::GameObject& a = Box("a", {0, 0}, {10, 100}, &g);
    eng::GameObject& b = Box("b", {0, 0}, {10, 300}, &g);
    b.AddComponent<eng::LayoutElement>().preferredHeight = 200;
    eng::UiLayout::Update(engine.scene());
    // 700 left over, shared equally: 100 + 350 and 200 + 350.
    EXPECT_EQ(RectOf(a), (eng::Rect{100, 1200 - 450, 400, 450}));
    EXPECT_EQ(RectOf(b), (eng::Rect{100, 200, 400, 550}));
}

TEST_F(LayoutGroupTest, ReverseArrangementStartsWithTheLastChild) {
    eng::GameObject& g = Group();
    auto& layout = g.AddComponent<eng::VerticalLayoutGroup>();
    layout.reverseArrangement = true;
    eng::GameObject& a = Box("a", {0, 0}, {10, 100}, &g);
    eng::GameObject& b = Box("b", {0, 0}, {10, 100}, &g);
    layout.Arrange();
    EXPECT_GT(RectOf(b).y, RectOf(a).y);
}

// The layout pass refreshes each rectangle once, under its parent refreshed just before it. What
// it leaves must be what refreshing every rectangle through its whole chain of parents gives:
// changes made between frames high in a deep tree (a parent moved as a tween moves it, resized,
// a group's spacing changed) must reach every rectangle below in the one pass.
TEST_F(LayoutGroupTest, OnePassLeavesEveryRectangleAsRefreshingItsWholeChainWould) {
    eng::GameObject& g = Group();
    auto& layout = g.AddComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = eng::TextAnchor::MiddleCenter;
    std::vector<eng::GameObject*> all{&g};
    for (int row = 0; row < 3; ++row) {
        eng::GameObject* parent = &Box("row" + std::to_string(row), {0, 0}, {300, 120}, &g);
        all.push_back(parent);
        for (int depth = 0; depth < 4; ++depth) {
            eng::GameObject& inner =
                Box("inner", {40.0f + depth, 30.0f + row}, {200.0f - 30 * depth, 90}, parent);
            auto& r = *inner.GetComponent<eng::UiRect>();
            if (depth % 2 == 1) r.anchorMax = {1.0f, 1.0f};  // stretches with its parent
            all.push_back(&inner);
            parent = &inner;
        }
    }
    const auto state = [&] {
        std::vector<float> out;
        for (eng::GameObject* o : all) {
            const glm::mat4 m = o->transform.WorldMatrix();
            for (int i = 0; i < 4; ++i)
                out.push_back(m[3][i]);
            out.push_back(m[0][0]);
        }
        return out;
    };
    const auto changes = std::vector<std::function<void()>>{
        [] {},
        [&] { all[1]->transform.localPosition.x += 17.5f; },  // a row moved by its transform
        [&] { g.GetComponent<eng::UiRect>()->sizeDelta += glm::vec2(-60, 90); },
        [&] { layout.spacing = 20; },
        [&] { all[3]->GetComponent<eng::UiRect>()->sizeDelta.x += 45; },
        [&] {
            canvas->transform.localScale = {2, 2, 1};
        },  // undone by the canvas's refresh
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        eng::UiLayout::Update(engine.scene());
        const std::vector<float> passed = state();
        // Every rectangle refreshed through its whole chain, deepest first.
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            (*it)->GetComponent<eng::UiRect>()->Refresh();
        EXPECT_EQ(passed, state()) << "after change " << i;
    }
}

}  // namespace
