#pragma once
// A drop-down list: a list of option texts and the chosen index. A click opens the list: a
// "Dropdown Blocker" over the whole canvas (a click on it closes the list) and a "Dropdown List"
// below the widget with one button per option, named "Item <i>: <text>". Choosing an option sets
// the value (listeners hear a change) and closes the list. The caption label, if set, shows the
// chosen option's text.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Dropdown : public ComponentOf<Dropdown, Selectable> {
  public:
    UiEvent<int> onValueChanged;
    float itemHeight = 80.0f;  // canvas units
    // The caption while there are no options (a list of devices that is empty, say).
    std::string placeholder;

    const std::vector<std::string>& options() const { return options_; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();

    int value() const { return value_; }
    // Clamped to the options; listeners hear only a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    void SetCaptionText(GameObject* object);
    // Shows the chosen option in the caption label.
    void RefreshShownValue();

    bool IsExpanded() const { return list_.get() != nullptr; }
    GameObject* listObject() const { return list_.get(); }
    void Show();
    void Hide();

    void OnUiPointerClick(const PointerEvent&) override;

  protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;
    void OnDestroy() override { Hide(); }

  private:
    int Clamp(int index) const;
    std::vector<std::string> options_;
    int value_ = 0;
    ObjectRef caption_;
    ObjectRef list_;
    ObjectRef blocker_;
};

}  // namespace eng
