/*
 * Works out a rectangle's size and pivot position from its anchors and its parent, and writes the
 * position into the transform. Refresh climbs through the parent rectangles first, so each one is
 * computed from an up-to-date parent. Before a position is written, SyncFromTransform takes in
 * moves made directly on the transform, which it detects by comparing with lastWritten_. Anchors,
 * pivot and sizeDelta are plain fields, and changes to them take effect at the next refresh.
 */
#include "engine/ui/UiRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace eng {
UiRect* UiRect::parentRect() const {
    GameObject* p = gameObject().GetParent();
    if (!p) return nullptr;
    // Keyed by the parent object, so moving to another parent forces a new lookup; a failed lookup
    // is tried again each time.
    if (parent_.key != p || !parent_.ptr) {
        parent_.key = p;
        parent_.ptr = p->GetComponent<UiRect>();
    }
    return parent_.ptr;
}

Canvas* UiRect::ownCanvas() const {
    if (!canvas_.ptr) canvas_.ptr = gameObject().GetComponent<Canvas>();
    return canvas_.ptr;
}

void UiRect::SyncFromTransform() {
    const glm::vec2 now{transform().localPosition.x, transform().localPosition.y};
    // If (100, 50) was written and a tween has set (130, 50), anchoredPosition_ gains (30, 0).
    if (now != lastWritten_) {
        anchoredPosition_ += now - lastWritten_;
        lastWritten_ = now;
    }
}

void UiRect::Refresh() {
    RefreshFrom(false);
}

void UiRect::RefreshUnderFreshParent() {
    RefreshFrom(true);
}

void UiRect::RefreshFrom(bool parentFresh) {
    UiRect* parent = parentRect();
    // Looked up only without a parent rectangle, so a canvas nested in another rectangle is placed
    // by its anchors.
    Canvas* canvas = parent ? nullptr : ownCanvas();
    Transform& t = transform();
    if (canvas && !parent) {
        // A root canvas covers the screen: centre of the screen, scaled to the screen.
        const float s = canvas->ScaleFactor();
        size_ = canvas->size();
        pivot = {0.5f, 0.5f};
        anchoredPosition_ = {0.0f, 0.0f};
        t.localPosition = {Screen::width() * 0.5f, Screen::height() * 0.5f, 0.0f};
        t.localScale = {s, s, 1.0f};
        t.localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        // Recorded so that the screen position is not taken for an outside move if the object
        // later gets a parent.
        lastWritten_ = {t.localPosition.x, t.localPosition.y};
        return;
    }
    SyncFromTransform();
    if (!parent) {
        // Outside any canvas the rectangle keeps its own size and place.
        size_ = sizeDelta;
        return;
    }
    if (!parentFresh) parent->Refresh();
    const Rect p = parent->LocalRect();
    // For a parent 200 wide with a central pivot, anchors 0.25 and 0.75 give -50 and 50; a
    // sizeDelta of 20 makes the width 120.
    const glm::vec2 aMin = p.min() + anchorMin * p.size();
    const glm::vec2 aMax = p.min() + anchorMax * p.size();
    size_ = (aMax - aMin) + sizeDelta;
    const glm::vec2 reference = aMin + (aMax - aMin) * pivot;
    const glm::vec2 local = reference + anchoredPosition_;
    t.localPosition.x = local.x;
    t.localPosition.y = local.y;
    lastWritten_ = local;
}

glm::vec2 UiRect::anchoredPosition() {
    SyncFromTransform();
    return anchoredPosition_;
}

void UiRect::SetAnchoredPosition(glm::vec2 position) {
    // Takes in any pending move first; otherwise Refresh would add it to the new position.
    SyncFromTransform();
    anchoredPosition_ = position;
    Refresh();
}

void UiRect::StretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    sizeDelta = {0.0f, 0.0f};
    SetAnchoredPosition({0.0f, 0.0f});
}

void UiRect::SetSize(glm::vec2 size) {
    Refresh();
    // Stretched over a 300 wide parent with no delta, asking for 250 adds -50 to sizeDelta.
    sizeDelta += size - size_;
    Refresh();
}

glm::vec2 UiRect::size() {
    Refresh();
    return size_;
}

Rect UiRect::LocalRect() const {
    // A size of 100 by 40 with a central pivot starts at (-50, -20).
    return {-pivot.x * size_.x, -pivot.y * size_.y, size_.x, size_.y};
}

Rect UiRect::rect() {
    Refresh();
    return LocalRect();
}

Rect UiRect::ScreenRect() {
    Refresh();
    const Rect r = LocalRect();
    const glm::mat4 m = transform().WorldMatrix();
    glm::vec2 lo{0.0f}, hi{0.0f};
    // Bit 1 of i picks the right side and bit 2 the top. The box starts from the first corner,
    // since starting from zero would stretch it to the screen's origin.
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 corner{(i & 1) ? r.xMax() : r.x, (i & 2) ? r.yMax() : r.y, 0.0f, 1.0f};
        const glm::vec2 s{m * corner};
        lo = i == 0 ? s : glm::min(lo, s);
        hi = i == 0 ? s : glm::max(hi, s);
    }
    return Rect::FromMinMax(lo, hi);
}

glm::vec2 UiRect::ScreenToLocalPoint(glm::vec2 screen) {
    Refresh();
    const glm::mat4 inv = glm::inverse(transform().WorldMatrix());
    return glm::vec2(inv * glm::vec4(screen, 0.0f, 1.0f));
}

bool UiRect::ContainsScreenPoint(glm::vec2 screen) {
    const glm::vec2 local = ScreenToLocalPoint(screen);
    // ScreenToLocalPoint has just refreshed, so the parents need not be climbed again.
    return LocalRect().Contains(local);
}

Canvas* UiRect::rootCanvas() const {
    const UiRect* r = this;
    // The climb stops at the first parent object without a UiRect, so a canvas above such an
    // object is not found.
    while (UiRect* p = r->parentRect())
        r = p;
    return r->ownCanvas();
}

GameObject& CreateUiObject(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& o = scene.CreateObject(name, parent);
    o.AddComponent<UiRect>();
    return o;
}

GameObject& CreateCanvas(Scene& scene, const std::string& name, glm::vec2 referenceResolution) {
    // Having no parent is what makes RefreshFrom fit this rectangle to the screen.
    GameObject& o = CreateUiObject(scene, name, nullptr);
    o.AddComponent<Canvas>().referenceResolution = referenceResolution;
    return o;
}

}  // namespace eng
