/*
 * Keeps the chosen index within the options, mirrors it in the caption, and builds the open list
 * from plain interface objects. Show creates a blocker and a list under the topmost UiRect
 * ancestor, and their button listeners lead back to Hide and SetValue. The list and blocker exist
 * only while open. They are held through ObjectRefs, and list_ alone decides whether the dropdown
 * counts as expanded.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {
// Climbs only while the parent has a UiRect, so a plain object in between ends the search below
// it. Gives null when the topmost object reached has no UiRect, which can only be `o` itself.
GameObject* CanvasRootOf(GameObject& o) {
    GameObject* top = &o;
    while (top->GetParent() && top->GetParent()->GetComponent<UiRect>())
        top = top->GetParent();
    return top->GetComponent<UiRect>() ? top : nullptr;
}
}  // namespace

// An empty list gives 0, which is not a valid index then, so code that reads options_ by value_
// must check for empty first.
int Dropdown::Clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // The index is kept where it still fits: 4 becomes 2 when three options remain. Listeners are
    // not told.
    value_ = Clamp(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    // Appending leaves value_ valid, so it needs no clamping here.
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    // Comparing after the clamp means SetValue(9) on three options with 2 already chosen notifies
    // nobody. The caption is updated before listeners run.
    const int next = Clamp(index);
    const bool changed = next != value_;
    SetValueWithoutNotify(next);
    if (changed) onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Clamp(index);
    RefreshShownValue();
}

void Dropdown::SetCaptionText(GameObject* object) {
    caption_ = ObjectRef(object);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    GameObject* o = caption_.get();
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    if (!t) return;
    t->text = options_.empty() ? placeholder : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::OnUiPointerClick(const PointerEvent&) {
    if (IsInteractable() && !IsExpanded()) Show();
}

void Dropdown::Show() {
    if (IsExpanded()) return;
    GameObject* root = CanvasRootOf(gameObject());
    UiRect* own = gameObject().GetComponent<UiRect>();
    if (!root || !own) return;
    Scene& s = scene();
    // The listeners capture this reference and look the Dropdown up on each click, so they do
    // nothing if the object or component has gone.
    const ObjectRef self(&gameObject());

    // Last children of the canvas draw on top of everything else on it.
    GameObject& blocker = CreateUiObject(s, "Dropdown Blocker", root);
    blocker.GetComponent<UiRect>()->StretchToParent();
    // The image is invisible but still a raycast target, which lets the blocker catch clicks
    // outside the list. It is created before the list, so the list lies above it.
    blocker.AddComponent<Image>().color = Color::Clear();
    blocker.AddComponent<Button>().onClick.AddListener([self] {
        if (GameObject* o = self.get())
            if (Dropdown* d = o->GetComponent<Dropdown>()) d->Hide();
    });
    blocker_ = ObjectRef(&blocker);

    // The list hangs below the widget: its top centre at the widget's bottom centre.
    UiRect* rootRect = root->GetComponent<UiRect>();
    const Rect screen = own->ScreenRect();
    const glm::vec2 bottomCentre = rootRect->ScreenToLocalPoint({screen.center().x, screen.y});
    // Subtracting two converted points cancels the root's origin and leaves the widget's width in
    // the root's own units, whatever the screen scale.
    const glm::vec2 widthInRoot = rootRect->ScreenToLocalPoint({screen.xMax(), screen.y}) -
                                  rootRect->ScreenToLocalPoint({screen.x, screen.y});
    GameObject& list = CreateUiObject(s, "Dropdown List", root);
    UiRect& lr = *list.GetComponent<UiRect>();
    lr.pivot = {0.5f, 1.0f};
    // Five options at an itemHeight of 80 make a list 400 high, growing downwards from the top
    // pivot.
    lr.sizeDelta = {widthInRoot.x, itemHeight * static_cast<float>(options_.size())};
    lr.SetAnchoredPosition(bottomCentre);
    list.AddComponent<Image>().color = Color::White();
    list_ = ObjectRef(&list);

    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject& item =
            CreateUiObject(s, "Item " + std::to_string(i) + ": " + options_[i], &list);
        UiRect& ir = *item.GetComponent<UiRect>();
        // Anchored across the list's top edge, each row takes the full list width, so the x of
        // sizeDelta stays 0. Row 2 at height 80 sits at y = -160.
        ir.anchorMin = {0.0f, 1.0f};
        ir.anchorMax = {1.0f, 1.0f};
        ir.pivot = {0.5f, 1.0f};
        ir.sizeDelta = {0.0f, itemHeight};
        ir.SetAnchoredPosition({0.0f, -itemHeight * static_cast<float>(i)});
        item.AddComponent<Image>().color =
            static_cast<int>(i) == value_ ? Color(0.85f, 0.9f, 1.0f) : Color::White();
        const int index = static_cast<int>(i);
        item.AddComponent<Button>().onClick.AddListener([self, index] {
            if (GameObject* o = self.get()) {
                if (Dropdown* d = o->GetComponent<Dropdown>()) {
                    // Closing first means that onValueChanged listeners already see the dropdown
                    // as not expanded.
                    d->Hide();
                    d->SetValue(index);
                }
            }
        });
        GameObject& label = CreateUiObject(s, "Item Label", &item);
        label.GetComponent<UiRect>()->StretchToParent();
        Text& t = label.AddComponent<Text>(options_[i]);
        t.color = Color::Black();
        t.fontSize = itemHeight * 0.5f;
    }
}

// Does nothing for parts that are not open, so repeated calls from a click, OnDisable and
// OnDestroy are harmless. Emptying each reference makes IsExpanded false at once.
void Dropdown::Hide() {
    // The scene may already be tearing down; ObjectRef tells what is still there.
    for (ObjectRef* r : {&list_, &blocker_}) {
        if (GameObject* o = r->get())
            if (!o->IsDestroyed()) o->scene().Destroy(o);
        *r = ObjectRef();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

}  // namespace eng
