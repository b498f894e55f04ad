#pragma once
// A tick box: a click flips isOn and tells onValueChanged. The check mark graphic (on another
// object, usually a child) is shown exactly while it is on.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle : public ComponentOf<Toggle, Selectable> {
  public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners only when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void SetCheckmark(GameObject* object);
    GameObject* checkmark() const { return checkmark_.get(); }

    void OnUiPointerClick(const PointerEvent&) override;

  protected:
    void Start() override { ShowCheckmark(); }

  private:
    void ShowCheckmark();
    bool isOn_ = false;
    ObjectRef checkmark_;
};

}  // namespace eng
