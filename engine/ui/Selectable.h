#pragma once
// What every widget that reacts to the pointer shares: whether it can be used (interactable) and
// the look of its state. The state tint multiplies the colour of its target graphic (the graphic
// on its own object unless another object is named), so a pressed button darkens and a
// non-interactable one greys out.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/ComponentOf.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

struct ColorBlock {
    Color normal = Color::White();
    Color pressed = Color(0.78f, 0.78f, 0.78f, 1.0f);
    Color disabled = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class Selectable : public Behaviour, public UiPointerHandler {
  public:
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, active and enabled, and not inside a canvas group that forbids it.
    bool IsInteractable() const;

    // The object whose graphic shows the state; null means its own object.
    void SetTargetGraphic(GameObject* object) { targetGraphic_ = ObjectRef(object); }
    GameObject* targetGraphicObject() const;
    Graphic* targetGraphic() const;
    // The widget whose state tints this graphic (on the graphic's object or above it), if any.
    static Selectable* ForTargetGraphic(const Graphic& graphic);
    // The widget on `o` whose target is the object `graphic`, if any (what ForTargetGraphic asks
    // of each object from the graphic's own up).
    static Selectable* OnObjectTargeting(const GameObject& o, const GameObject* graphic);

    SelectionState state() const;
    Color StateTint() const;
    bool isPressed() const { return pressed_ && inside_; }

    void OnUiPointerDown(const PointerEvent&) override;
    void OnUiPointerUp(const PointerEvent&) override;
    void OnUiPointerEnter(const PointerEvent&) override { inside_ = true; }
    void OnUiPointerExit(const PointerEvent&) override { inside_ = false; }

  protected:
    void OnDisable() override { pressed_ = inside_ = false; }

  private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool inside_ = false;
    ObjectRef targetGraphic_;
};

}  // namespace eng
