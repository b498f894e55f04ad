#pragma once
// The rectangle of an interface object, placed in its parent's rectangle:
//   - anchorMin/anchorMax (0..1 of the parent) mark the anchor box; equal anchors are a point;
//   - the size is the anchor box's size plus sizeDelta;
//   - the pivot (0..1 of the own rectangle) sits at anchoredPosition from the anchor reference
//     point (the point of the anchor box at the pivot's fractions).
// Units are canvas units; y is up. The rectangle's local space has its origin at the pivot.
//
// The object's transform follows: localPosition (x, y) is kept as the pivot's place relative to
// the parent's pivot, so the world position is the pivot in screen pixels (see Canvas.h) and
// localScale/rotation scale and turn the rectangle about its pivot. Code (or a tween) that moves
// transform.localPosition moves the rectangle: the move is taken into anchoredPosition at the next
// refresh, which happens whenever a rectangle is read.
#include <glm/glm.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/Rect.h"
#include "engine/ui/ComponentCache.h"

namespace eng {

class Canvas;

class UiRect : public Component<UiRect> {
  public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    glm::vec2 anchoredPosition();
    void SetAnchoredPosition(glm::vec2 position);

    // Anchors and size at once: stretches over the whole parent (anchors 0..1, no size delta,
    // no offset).
    void StretchToParent();
    // Sets sizeDelta so that the size becomes `size` with the current anchors.
    void SetSize(glm::vec2 size);
    glm::vec2 size();

    // The rectangle in its own local space (origin at the pivot), in canvas units.
    Rect rect();
    // The same as the last refresh left it, for a walk right after the layout pass (which
    // refreshed every rectangle): no walk up the parents again.
    Rect rectAsRefreshed() const { return LocalRect(); }
    // The rectangle on the screen in pixels (the box around it when turned).
    Rect ScreenRect();
    // Is the screen point inside the (possibly turned or scaled) rectangle?
    bool ContainsScreenPoint(glm::vec2 screen);
    // A screen point in this rectangle's local space (canvas units, origin at the pivot).
    glm::vec2 ScreenToLocalPoint(glm::vec2 screen);

    // The root canvas this object is drawn on, if any.
    Canvas* rootCanvas() const;

    // Brings the transform and the rectangle up to date with the parents (done by every read).
    void Refresh();
    // The same, taking the parent's rectangle as it stands: for a walk that refreshes parents
    // before their children, so that each rectangle is refreshed once rather than once for every
    // rectangle below it.
    void RefreshUnderFreshParent();

    // The rect of the parent object, if it has one.
    UiRect* parentRect() const;
    // The canvas on this object, if any.
    Canvas* ownCanvas() const;

  private:
    friend class Canvas;
    void SyncFromTransform();
    void RefreshFrom(bool parentFresh);
    Rect LocalRect() const;
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 size_{100.0f, 100.0f};
    glm::vec2 lastWritten_{0.0f};  // the transform position this rect last wrote
    // Lookups are costly next to the arithmetic here; components are never taken off an object.
    mutable ComponentCache<UiRect> parent_;
    mutable ComponentCache<Canvas> canvas_;
};

// A new object with a UiRect under `parent`.
GameObject& CreateUiObject(Scene& scene, const std::string& name, GameObject* parent);
// A new root object with a UiRect and a Canvas.
GameObject& CreateCanvas(Scene& scene, const std::string& name,
                         glm::vec2 referenceResolution = {1080.0f, 1920.0f});

}  // namespace eng
