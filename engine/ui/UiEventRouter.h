#pragma once
// Turns one pointer's press, moves and release into interface events (see PointerEvents.h).
//
// Press: the topmost graphic under the pointer decides; if there is none, the press is not the
// interface's (PointerDown returns false and the world may have it). The press receiver hears
// OnUiPointerDown. Moves: once the pointer is dragThreshold pixels from the press (at once for a
// receiver that does not use the threshold), the drag receiver hears OnBeginDrag, then OnDrag on
// every move; a drag taken by another object than the press receiver ends the press (it hears
// OnUiPointerUp and gets no click). Release: OnUiPointerUp, then OnUiPointerClick if the pointer
// is over the press receiver again, then OnEndDrag.
// Every handler runs behind its own exception boundary.
#include <glm/glm.hpp>

#include "engine/core/GameObject.h"

namespace eng {

class Scene;

class UiEventRouter {
  public:
    float dragThreshold = 10.0f;  // screen pixels

    // True when the press landed on the interface.
    bool PointerDown(Scene& scene, glm::vec2 position);
    // The pointer is held at `position` (call every frame; nothing happens when it did not move).
    void PointerMove(Scene& scene, glm::vec2 position);
    void PointerUp(Scene& scene, glm::vec2 position);
    // Forgets the press without telling anyone (the scene was replaced).
    void Cancel();

    bool pressActive() const { return active_; }
    bool dragging() const { return dragging_; }
    GameObject* pressTarget() const { return pressTarget_.get(); }
    GameObject* dragTarget() const { return dragTarget_.get(); }

  private:
    void BeginDrag(Scene& scene);
    struct PointerEvent Event() const;

    bool active_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    bool inside_ = false;
    glm::vec2 pressPosition_{0.0f};
    glm::vec2 last_{0.0f};
    glm::vec2 delta_{0.0f};
    ObjectRef pressTarget_;
    ObjectRef dragTarget_;
};

}  // namespace eng
