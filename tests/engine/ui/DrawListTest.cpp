#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "UiTestParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"

namespace {

// The draw list's colours and clips are found on the way down the interface; they must be, to
// the bit, what each graphic finds walking up from itself (Graphic::DrawColor, ClipRect).
class DrawListTest : public uitest::UiFixture {
  protected:
    static bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool SameBits(const eng::Color& a, const eng::Color& b) {
        return SameBits(a.r, b.r) && SameBits(a.g, b.g) && SameBits(a.b, b.b) && SameBits(a.a, b.a);
    }
    static bool SameBits(const glm::mat4& a, const glm::mat4& b) {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    static bool SameBits(const eng::Rect& a, const eng::Rect& b) {
        return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) &&
               SameBits(a.height, b.height);
    }

    // The list against the draw order and each graphic's own answers after the layout pass.
    void ExpectListAsEachGraphicFindsIt(const char* when) {
        SCOPED_TRACE(when);
        std::vector<eng::UiTree::DrawnGraphic> list;
        eng::UiTree::LayOutAndList(engine.scene(), list);
        eng::UiLayout::Update(engine.scene());  // changes nothing after a whole pass
        const std::vector<eng::Graphic*> order = eng::UiTree::DrawOrder(engine.scene());
        ASSERT_EQ(list.size(), order.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(order[i]->gameObject().name);
            EXPECT_EQ(list[i].graphic, order[i]);
            EXPECT_TRUE(SameBits(list[i].color, order[i]->DrawColor()));
            EXPECT_TRUE(SameBits(list[i].world, order[i]->transform().WorldMatrix()));
            const auto clip = order[i]->ClipRect();
            ASSERT_EQ(list[i].clip.has_value(), clip.has_value());
            if (clip) {
                EXPECT_TRUE(SameBits(*list[i].clip, *clip));
            }
        }
    }
};

TEST_F(DrawListTest, ColoursAndClipsAreThoseEachGraphicFindsAboveItself) {
    // Alphas whose product depends on the order it is taken in, groups on the graphic's own
    // object, above the canvas and switched off, a widget tinting a graphic below it, masks
    // inside masks (one off, one on an object of its own graphics: it clips only below).
    eng::GameObject& holder = engine.scene().CreateObject("holder");
    eng::GameObject& outer = eng::CreateCanvas(engine.scene(), "Outer");
    outer.SetParent(&holder);
    holder.AddComponent<eng::CanvasGroup>().alpha = 0.7f;
    eng::GameObject& panel = Box("panel", {500, 900}, {600, 700}, &outer);
    panel.AddComponent<eng::CanvasGroup>().alpha = 0.1f;
    panel.AddComponent<eng::RectMask>();
    eng::GameObject& inner = Box("inner", {330, 400}, {500, 300}, &panel);
    inner.AddComponent<eng::RectMask>();
    auto& innerGroup = inner.AddComponent<eng::CanvasGroup>();
    innerGroup.alpha = 0.3f;
    eng::GameObject& button = Box("button", {120, 150}, {200, 120}, &inner);
    auto& widget = button.AddComponent<eng::Button>();
    eng::GameObject& label = Box("label", {100, 60}, {180, 60}, &button, false);
    label.AddComponent<eng::Text>("Play").color = eng::Color(0.9f, 0.35f, 0.2f, 0.83f);
    widget.SetTargetGraphic(&label);
    auto& own = label.AddComponent<eng::CanvasGroup>();
    own.alpha = 0.9f;
    Box("beside", {700, 200}, {400, 100}, &panel);
    Box("elsewhere", {100, 100}, {50, 50});
    ExpectListAsEachGraphicFindsIt("as built");

    widget.colors.normal = eng::Color(0.5f, 0.6f, 0.7f, 0.95f);
    widget.SetInteractable(false);
    innerGroup.SetEnabled(false);
    inner.GetComponent<eng::RectMask>()->SetEnabled(false);
    ExpectListAsEachGraphicFindsIt("a group and a mask off, the widget disabled");

    widget.SetTargetGraphic(nullptr);  // its own image again
    own.alpha = 0.123f;
    panel.GetComponent<eng::UiRect>()->sizeDelta = {333.3f, 517.7f};
    button.GetComponent<eng::UiRect>()->transform().localScale = {1.3f, 0.7f, 1.0f};
    ExpectListAsEachGraphicFindsIt("the widget's own graphic, a mask resized");

    label.SetActive(false);
    panel.GetComponent<eng::RectMask>()->SetEnabled(false);
    ExpectListAsEachGraphicFindsIt("the label hidden, no mask on");
}

// The walk keeps the objects it found from one frame to the next; every change of the tree or of
// the components must show in the next list as a fresh walk finds it.
TEST_F(DrawListTest, TheKeptWalkFollowsEveryChangeOfTheTree) {
    eng::Scene& scene = engine.scene();
    eng::GameObject& panel = Box("panel", {500, 900}, {600, 700});
    eng::GameObject& left = Box("left", {150, 350}, {200, 300}, &panel);
    eng::GameObject& right = Box("right", {450, 350}, {200, 300}, &panel);
    eng::GameObject& tip = Box("tip", {50, 50}, {40, 40}, &left);
    eng::GameObject* made = nullptr;
    eng::GameObject* second = nullptr;
    struct Step {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"nothing changed", [] {}},
        {"an object made under the panel",
         [&] {
             made = &Box("made", {300, 600}, {80, 80}, &panel);
         }},
        {"an object moved to another parent", [&] { tip.SetParent(&right); }},
        {"a parent hidden", [&] { left.SetActive(false); }},
        {"the parent shown again", [&] { left.SetActive(true); }},
        {"an object hidden under a hidden parent, the parent shown",
         [&] {
             right.SetActive(false);
             tip.SetActive(false);
             right.SetActive(true);
         }},
        {"an object destroyed, still there until the frame ends",
         [&] {
             tip.SetActive(true);
             scene.Destroy(made);
         }},
        {"the destroyed object removed", [&] { scene.ProcessDestroyed(); }},
        {"a graphic added to an object without one",
         [&] { panel.AddComponent<eng::Text>("title"); }},
        {"a group and a mask added above graphics",
         [&] {
             right.AddComponent<eng::CanvasGroup>().alpha = 0.4f;
             panel.AddComponent<eng::RectMask>();
         }},
        {"a widget added above a graphic", [&] { left.AddComponent<eng::Button>(); }},
        {"an object moved by its field", [&] { right.transform.localPosition.x += 33.3f; }},
        {"a second canvas drawn first",
         [&] {
             eng::GameObject& c = eng::CreateCanvas(scene, "Second");
             c.GetComponent<eng::Canvas>()->sortingOrder = -1;
             second = &Box("behind", {500, 500}, {900, 900}, &c);
         }},
        {"the second canvas drawn last",
         [&] { second->GetParent()->GetComponent<eng::Canvas>()->sortingOrder = 5; }},
        {"the panel under the second canvas", [&] { panel.SetParent(second); }},
        {"a graphic switched off", [&] { left.GetComponent<eng::Image>()->SetEnabled(false); }},
    };
    for (const Step& s : steps) {
        s.change();
        ExpectListAsEachGraphicFindsIt(s.name);
    }
}

// A column of rows laid out by a group, rows resized and moved by code as tweens do, and a
// stretching label in each: the walk that lists the graphics lays them out as the layout pass
// alone does (two twin scenes, one through each).
eng::GameObject& Column(eng::Scene& scene) {
    eng::GameObject& canvas = eng::CreateCanvas(scene, "Canvas");
    eng::GameObject& column = eng::CreateUiObject(scene, "column", &canvas);
    column.GetComponent<eng::UiRect>()->sizeDelta = {610.3f, 1333.7f};
    auto& group = column.AddComponent<eng::VerticalLayoutGroup>();
    group.spacing = 13.3f;
    group.childControlWidth = true;
    group.childForceExpandWidth = true;
    column.AddComponent<eng::RectMask>();
    for (int i = 0; i < 3; ++i) {
        eng::GameObject& row = eng::CreateUiObject(scene, "row" + std::to_string(i), &column);
        row.GetComponent<eng::UiRect>()->sizeDelta = {100.0f + 37.1f * i, 90.0f + 11.3f * i};
        row.AddComponent<eng::Image>();
        eng::GameObject& label = eng::CreateUiObject(scene, "label", &row);
        label.GetComponent<eng::UiRect>()->StretchToParent();
        label.GetComponent<eng::UiRect>()->sizeDelta = {-7.7f, -3.1f};
        label.AddComponent<eng::Text>("row");
    }
    return column;
}

void Spoil(eng::GameObject& column) {
    column.GetComponent<eng::UiRect>()->sizeDelta = {577.7f, 1201.9f};
    eng::GameObject& row = *column.children()[1];
    row.GetComponent<eng::UiRect>()->sizeDelta.y = 151.9f;
    row.transform.localPosition.x += 21.7f;
    column.GetComponent<eng::VerticalLayoutGroup>()->spacing = 4.1f;
}

std::vector<eng::UiRect*> RectsBelow(eng::GameObject& o) {
    std::vector<eng::UiRect*> out{o.GetComponent<eng::UiRect>()};
    for (eng::GameObject* child : o.children())
        for (eng::UiRect* r : RectsBelow(*child))
            out.push_back(r);
    return out;
}

TEST_F(DrawListTest, TheListingWalkLaysOutAsTheLayoutPassAlone) {
    eng::Engine twin;
    eng::GameObject& mine = Column(engine.scene());
    eng::GameObject& other = Column(twin.scene());
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<eng::UiTree::DrawnGraphic> list;
        eng::UiTree::LayOutAndList(engine.scene(), list);
        eng::UiLayout::Update(twin.scene());
        const auto a = RectsBelow(mine), b = RectsBelow(other);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(SameBits(a[i]->rectAsRefreshed(), b[i]->rectAsRefreshed())) << i;
            EXPECT_TRUE(SameBits(a[i]->transform().WorldMatrix(), b[i]->transform().WorldMatrix()))
                << i;
        }
        // The rows' clip is the column's mask where the column now is.
        ASSERT_EQ(list.size(), 6u);
        ASSERT_TRUE(list[0].clip.has_value());
        EXPECT_TRUE(SameBits(*list[0].clip, other.GetComponent<eng::UiRect>()->ScreenRect()));
        Spoil(mine);
        Spoil(other);
    }
}

}  // namespace
