/*
 * Keeps a number within a range and mirrors it in the anchors of two optional rectangles. Setters,
 * range changes and the pointer all end in Set, which clamps, stores, redraws and then notifies.
 * Pointer positions become values through ValueAtScreenPoint, measured on the track. The direction
 * is a plain field, so a new one shows only when UpdateVisuals next runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiRect.h"

namespace eng {

float Slider::Clamped(float v) const {
    // The ends may be given in reverse order, while std::clamp needs the lower bound first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float next = Clamped(v);
    // Compared after clamping, so pushing past an end already reached is silent: at 1 in 0..1,
    // setting 5 gives 1 again.
    const bool changed = next != value_;
    value_ = next;
    // Needed even for an unchanged value, since a new range moves it: 5 sits at 0.5 of 0..10 but
    // at 0.25 of 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    min_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    whole_ = value;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    if (max_ == min_) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f));
}

void Slider::SetFillRect(GameObject* object) {
    fill_ = ObjectRef(object);
    UpdateVisuals();
}

void Slider::SetHandleRect(GameObject* object) {
    handle_ = ObjectRef(object);
    UpdateVisuals();
}

GameObject* Slider::TrackObject() {
    // The part's parent is measured, not the part, whose own rectangle shifts with the value.
    for (GameObject* part : {handle_.get(), fill_.get()})
        if (part && part->GetParent() && part->GetParent()->GetComponent<UiRect>())
            return part->GetParent();
    return &gameObject();
}

float Slider::ValueAtScreenPoint(glm::vec2 screen) {
    UiRect* track = TrackObject()->GetComponent<UiRect>();
    if (!track) return value_;
    const glm::vec2 local = track->ScreenToLocalPoint(screen);
    const Rect r = track->rect();
    float t = 0.0f;
    switch (direction) {
        case SliderDirection::LeftToRight:
            // Local x counts from the pivot: on a track 200 wide with a central pivot, r.x is
            // -100, so x 50 gives 150 / 200 = 0.75.
            t = (local.x - r.x) / r.width;
            break;
        case SliderDirection::RightToLeft:
            t = 1.0f - (local.x - r.x) / r.width;
            break;
        case SliderDirection::BottomToTop:
            t = (local.y - r.y) / r.height;
            break;
        case SliderDirection::TopToBottom:
            t = 1.0f - (local.y - r.y) / r.height;
            break;
    }
    // A track without width or height divides by zero, and clamping would let a NaN through.
    if (!std::isfinite(t)) t = 0.0f;
    return Clamped(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnUiPointerDown(const PointerEvent& e) {
    Selectable::OnUiPointerDown(e);
    if (IsInteractable()) SetValue(ValueAtScreenPoint(e.position));
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable()) SetValue(ValueAtScreenPoint(e.position));
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const bool reversed =
        direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    if (GameObject* f = fill_.get()) {
        if (UiRect* r = f->GetComponent<UiRect>()) {
            // The fill spans from the start of the track to the value.
            r->anchorMin[axis] = reversed ? 1.0f - t : 0.0f;
            // Reversed with t 0.25, the fill covers 0.75 to 1.
            r->anchorMax[axis] = reversed ? 1.0f : t;
        }
    }
    if (GameObject* h = handle_.get()) {
        if (UiRect* r = h->GetComponent<UiRect>()) {
            const float at = reversed ? 1.0f - t : t;
            // Equal anchors make a point on this axis, so the handle keeps its own sizeDelta as
            // its size there.
            r->anchorMin[axis] = at;
            r->anchorMax[axis] = at;
        }
    }
}

}  // namespace eng
