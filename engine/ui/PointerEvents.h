#pragma once
// Pointer events of the interface, and the small interfaces a component implements to hear them
// (next to eng::Component<Self>): `class Pager : public eng::Component<Pager>,
// public eng::UiDragHandler`. Every active, enabled component of the receiving object that
// implements the interface hears the event.
//
// The receiver is found from the topmost widget under the pointer upwards through its parents:
// presses and clicks go to the first object with a UiPointerHandler, drags to the first with a
// UiDragHandler. Positions are screen pixels (origin bottom-left).
#include <glm/glm.hpp>

namespace eng {

class GameObject;

struct PointerEvent {
    glm::vec2 position{0.0f};       // now
    glm::vec2 pressPosition{0.0f};  // where the press began
    glm::vec2 delta{0.0f};          // since the previous event of this press
    GameObject* pressTarget = nullptr;
    GameObject* dragTarget = nullptr;
    bool dragging = false;
};

class UiPointerHandler {
  public:
    virtual ~UiPointerHandler() = default;
    virtual void OnUiPointerDown(const PointerEvent&) {}
    // The press ended (inside or not).
    virtual void OnUiPointerUp(const PointerEvent&) {}
    // The press ended over the same receiver it began on, and no drag elsewhere took it.
    virtual void OnUiPointerClick(const PointerEvent&) {}
    // While pressed, the pointer came back over / left the receiver.
    virtual void OnUiPointerEnter(const PointerEvent&) {}
    virtual void OnUiPointerExit(const PointerEvent&) {}
};

class UiDragHandler {
  public:
    virtual ~UiDragHandler() = default;
    // False: the drag begins with the press itself (sliders). True: only once the pointer has
    // moved the drag threshold away from where it was pressed.
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    // Every frame in which the pointer moved while dragging.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace eng
