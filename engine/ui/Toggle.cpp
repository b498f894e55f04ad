/*
 * Holds an on/off state and mirrors it in another object's graphic; a click goes through SetIsOn,
 * which updates the graphic before the listeners are told.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::SetIsOn(bool value) {
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowCheckmark();
}

void Toggle::SetCheckmark(GameObject* object) {
    checkmark_ = ObjectRef(object);
    ShowCheckmark();
}

void Toggle::ShowCheckmark() {
    // Without a check mark the state still changes.
    if (GameObject* o = checkmark_.get())
        if (Graphic* g = o->GetComponent<Graphic>()) g->SetEnabled(isOn_);
}

void Toggle::OnUiPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace eng
