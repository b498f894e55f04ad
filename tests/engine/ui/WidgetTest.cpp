/*
 * Exercises buttons, sliders, toggles and dropdowns mostly as a user would, by pressing and
 * releasing through the router, then checks the widget's state and what its listeners heard.
 * Listeners append to local vectors or counters, so a missing, repeated or unwanted notification
 * shows up as a wrong list or count. Values set from code are checked the same way, including the
 * WithoutNotify setters, which must stay silent.
 */
#include <gtest/gtest.h>

#include "UiTestParts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

class WidgetTest : public uitest::UiFixture {};

// Receives button clicks wired by operation name.
class ClickReceiver : public eng::Component<ClickReceiver> {
  public:
    // Exposing the method under a string is what lets AddOperation refer to it by name; the two
    // strings must match.
    ClickReceiver() { Expose("OnButtonClicks", &ClickReceiver::OnButtonClicks); }
    void OnButtonClicks(std::string name) { names.push_back(name); }
    std::vector<std::string> names;
};

TEST_F(WidgetTest, SliderClampsRoundsAndTellsOnlyRealChanges) {
    auto& s = Box("slider", {540, 960}, {400, 40}).AddComponent<eng::Slider>();
    s.SetMaxValue(100);
    std::vector<float> heard;
    s.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    struct Case {
        float set;
        float value;
    };
    // The last case repeats 42.5 to show that setting the current value again is silent: four
    // calls, three entries in `heard`.
    for (Case c : {Case{150, 100}, Case{-5, 0}, Case{42.5f, 42.5f}, Case{42.5f, 42.5f}}) {
        s.SetValue(c.set);
        EXPECT_FLOAT_EQ(s.value(), c.value) << "set " << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{100, 0, 42.5f}));
    s.SetWholeNumbers(true);
    // Switching to whole numbers rounds the current value at once, and the half goes up: 42.5
    // becomes 43.
    EXPECT_FLOAT_EQ(s.value(), 43);
    // 80 is stored silently, so the 50 found at the end of `heard` can only come from the
    // shrinking range below.
    s.SetValueWithoutNotify(80);
    s.SetMaxValue(50);  // a smaller range pulls the value in, and says so
    EXPECT_FLOAT_EQ(s.value(), 50);
    EXPECT_EQ(heard.back(), 50);
    EXPECT_FLOAT_EQ(s.normalizedValue(), 1.0f);
}

TEST_F(WidgetTest, SliderFollowsThePressAndTheDragAlongItsTrack) {
    eng::GameObject& o = Box("slider", {540, 960}, {400, 40});  // track x 340..740
    auto& s = o.AddComponent<eng::Slider>();
    s.SetMaxValue(100);
    eng::GameObject& fill = Box("fill", {0, 0}, {0, 0}, &o);
    s.SetFillRect(&fill);
    router.PointerDown(engine.scene(), {440, 960});
    // The press alone sets the value: (440 - 340) / 400 = 0.25 of the range 0 to 100.
    EXPECT_FLOAT_EQ(s.value(), 25);
    EXPECT_TRUE(router.dragging());                   // no threshold for a slider
    router.PointerMove(engine.scene(), {640, 1500});  // height does not matter
    EXPECT_FLOAT_EQ(s.value(), 75);
    router.PointerMove(engine.scene(), {900, 960});
    // 900 lies past the track's right end at 740, so the value stops at the maximum.
    EXPECT_FLOAT_EQ(s.value(), 100);
    router.PointerUp(engine.scene(), {900, 960});
    EXPECT_FLOAT_EQ(fill.GetComponent<eng::UiRect>()->anchorMax.x, 1.0f);
    s.SetValue(40);
    // The fill shows the value through its right anchor, 40 / 100 = 0.4, and follows changes made
    // from code as well as drags.
    EXPECT_FLOAT_EQ(fill.GetComponent<eng::UiRect>()->anchorMax.x, 0.4f);
}

TEST_F(WidgetTest, ButtonClicksCallListenersAndWiredOperations) {
    eng::GameObject& o = Box("Play", {540, 960}, {200, 100});
    auto& b = o.AddComponent<eng::Button>();
    auto& receiver = engine.scene().CreateObject("UIController").AddComponent<ClickReceiver>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    // The operation names its target object, the exposed method and the argument to pass; the
    // click itself carries no text.
    b.onClick.AddOperation(&receiver.gameObject(), "OnButtonClicks", "Play");
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(receiver.names, std::vector<std::string>{"Play"});
    b.onClick.RemoveAllListeners();  // the wired operation stays
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // The second tap still reached the receiver while the lambda's count stayed at 1, so only
    // listeners added from code were removed.
    EXPECT_EQ(receiver.names.size(), 2u);
}

TEST_F(WidgetTest, ButtonClicksOnlyWhenReleasedOverIt) {
    auto& b = Box("b", {540, 960}, {200, 100}).AddComponent<eng::Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    router.PointerDown(engine.scene(), {540, 960});
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.state(), eng::SelectionState::Pressed);
    // The button covers y 910 to 1010, so this move leaves it while the pointer is still down.
    router.PointerMove(engine.scene(), {540, 1300});
    EXPECT_FALSE(b.isPressed());  // left it while held
    router.PointerUp(engine.scene(), {540, 1300});
    EXPECT_EQ(clicks, 0);
    router.PointerDown(engine.scene(), {540, 1300});  // pressed elsewhere, released on it
    router.PointerUp(engine.scene(), {540, 960});
    EXPECT_EQ(clicks, 0);
    // Both ends lie within the button's x range of 440 to 640. No object here handles drags, so
    // the movement does not cost the click.
    Drag({500, 960}, {580, 960});  // moved but never left
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, NotInteractableBlocksThePointerButDoesNothing) {
    eng::GameObject& o = Box("WcButton", {540, 960}, {200, 100});
    auto& b = o.AddComponent<eng::Button>();
    int clicks = 0;
    b.onClick.AddListener([&] { ++clicks; });
    b.SetInteractable(false);
    EXPECT_TRUE(router.PointerDown(engine.scene(), {540, 960}));  // the world does not get it
    router.PointerUp(engine.scene(), {540, 960});
    // Calling Click directly must respect the disabled state too, not just presses that come
    // through the router.
    b.Click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(b.state(), eng::SelectionState::Disabled);
    // The image keeps its default colour, so what is drawn is exactly the disabled tint.
    EXPECT_EQ(o.GetComponent<eng::Image>()->DrawColor(), b.colors.disabled);
    b.SetInteractable(true);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    eng::GameObject& o = Box("Mikrofon", {540, 960}, {100, 100});
    auto& t = o.AddComponent<eng::Toggle>();
    eng::GameObject& mark = Box("Checkmark", {50, 50}, {80, 80}, &o);
    t.SetCheckmark(&mark);
    std::vector<bool> heard;
    t.onValueChanged.AddListener([&](bool v) { heard.push_back(v); });
    // The toggle starts off, and attaching the mark already hides it, by disabling its Image and
    // not the object.
    EXPECT_FALSE(mark.GetComponent<eng::Image>()->enabled());
    Tap({540, 960});  // the check mark is a child: the click reaches the toggle
    EXPECT_TRUE(t.isOn());
    EXPECT_TRUE(mark.GetComponent<eng::Image>()->enabled());
    // The mark is enabled now and lies on top, so this tap lands on it and has to climb to the
    // toggle.
    Tap({540, 960});
    EXPECT_FALSE(t.isOn());
    t.SetIsOn(false);  // no change, nothing heard
    t.SetIsOnWithoutNotify(true);
    // Just the two taps are heard; the unchanged SetIsOn and the silent setter add nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    t.SetInteractable(false);
    Tap({540, 960});
    EXPECT_TRUE(t.isOn());
}

TEST_F(WidgetTest, DropdownOpensAListAndChoosingSetsTheValue) {
    eng::GameObject& o = Box("micDropdown", {540, 1200}, {400, 80});
    auto& d = o.AddComponent<eng::Dropdown>();
    eng::GameObject& caption = Box("Label", {200, 40}, {400, 80}, &o, false);
    caption.AddComponent<eng::Text>();
    // Set before the caption is attached, so that attaching it already shows the placeholder.
    d.placeholder = "No microphone";
    d.SetCaptionText(&caption);
    EXPECT_EQ(caption.GetComponent<eng::Text>()->text, "No microphone");  // no options yet
    d.SetOptions({"Default", "USB Mic", "Headset"});
    EXPECT_EQ(caption.GetComponent<eng::Text>()->text, "Default");
    std::vector<int> heard;
    d.onValueChanged.AddListener([&](int v) { heard.push_back(v); });

    Tap({540, 1200});
    ASSERT_TRUE(d.IsExpanded());
    // List items are named by zero-based index and option text, so the third option is item 2.
    eng::GameObject* item = d.listObject()->FindChild("Item 2: Headset");
    ASSERT_NE(item, nullptr);
    // The list hangs below the widget.
    EXPECT_NEAR(d.listObject()->GetComponent<eng::UiRect>()->ScreenRect().yMax(), 1160, 1e-3f);
    Tap(CentreOf(*item));
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(caption.GetComponent<eng::Text>()->text, "Headset");
    EXPECT_FALSE(d.IsExpanded());
    // IsExpanded turns false with the tap itself; the list object is only required to be gone
    // after a frame has run.
    engine.Step(1.0 / 60);
    EXPECT_EQ(engine.scene().Find("Dropdown List"), nullptr);
}

TEST_F(WidgetTest, DropdownClosesWithoutChangeWhenTappedOutside) {
    auto& d = Box("dd", {540, 1200}, {400, 80}).AddComponent<eng::Dropdown>();
    d.SetOptions({"a", "b"});
    int heard = 0;
    d.onValueChanged.AddListener([&](int) { ++heard; });
    Tap({540, 1200});
    ASSERT_TRUE(d.IsExpanded());
    Tap({100, 100});  // on the blocker
    EXPECT_FALSE(d.IsExpanded());
    EXPECT_EQ(d.value(), 0);
    EXPECT_EQ(heard, 0);
    d.SetValue(7);  // clamped to the last option
    EXPECT_EQ(d.value(), 1);
}

TEST_F(WidgetTest, DropdownListGoesAwayWithTheScene) {
    auto& d = Box("dd", {540, 1200}, {400, 80}).AddComponent<eng::Dropdown>();
    d.SetOptions({"a", "b"});
    Tap({540, 1200});
    ASSERT_TRUE(d.IsExpanded());
    // The list is still open here, so the dropdown and its list are torn down together. `d` refers
    // to a destroyed component afterwards and must not be used again.
    engine.scene().ClearAll();  // must not touch freed objects (ASan)
    EXPECT_EQ(engine.scene().ObjectCount(), 0u);
}

TEST_F(WidgetTest, AThrowingListenerDoesNotStopTheOthers) {
    auto& b = Box("b", {540, 960}, {200, 100}).AddComponent<eng::Button>();
    int after = 0;
    // Added first on purpose: listeners run in the order they were added, so `after` reaches 1
    // only if the call goes on past the exception.
    b.onClick.AddListener([] { throw std::runtime_error("boom"); });
    b.onClick.AddListener([&] { ++after; });
    // Has to exist before the tap, or the logged message would not be captured.
    eng::LogCapture log;
    Tap({540, 960});
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
