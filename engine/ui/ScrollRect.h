#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged, then glides on
// with its velocity (inertia), slowing by decelerationRate per second, and is kept within the
// viewport's edges (Clamped at once; Elastic by springing back; Unrestricted not at all).
// StopMovement() ends the glide. The content's place is its anchoredPosition; the viewport is the
// view's own object unless another is set, and the content should be its child.
// Other components of the same object that implement UiDragHandler hear the same drags.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class UiRect;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component<ScrollRect>, public UiDragHandler {
  public:
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;    // the velocity left after one second
    UiEvent<glm::vec2> onValueChanged;  // normalized position, when the content moved

    void SetContent(GameObject* object) { content_ = ObjectRef(object); }
    void SetViewport(GameObject* object) { viewport_ = ObjectRef(object); }
    UiRect* content() const;
    UiRect* viewport() const;

    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    // 0..1 along each axis: x 0 shows the content's left edge, y 0 its bottom edge.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 position);

    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

  protected:
    void OnDisable() override;
    void LateUpdate() override;

  private:
    // The content's box in the viewport's local space, grown to the viewport where smaller.
    struct Box {
        glm::vec2 min, max;
    };
    Box ContentBox();
    Box ViewBox();
    // How far the content must move to be back inside the view after moving by `delta`.
    glm::vec2 OffsetToFit(glm::vec2 delta);
    void MoveContentTo(glm::vec2 position);

    ObjectRef content_;
    ObjectRef viewport_;
    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    bool havePrevious_ = false;
};

}  // namespace eng
