#pragma once
// A slider: a value between minValue and maxValue (whole numbers only, if asked). Setting the
// value clamps it; listeners hear only real changes. Pressing or dragging on it sets the value
// from where the pointer is along its track (the handle's or fill's parent rectangle, or its own
// rectangle). The fill and handle rectangles are moved to show the value.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public ComponentOf<Slider, Selectable>, public UiDragHandler {
  public:
    UiEvent<float> onValueChanged;
    SliderDirection direction = SliderDirection::LeftToRight;

    float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Changing the range clamps the value again (and tells the listeners if it moved).
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool value);
    // 0..1 between the ends.
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    void SetFillRect(GameObject* object);
    void SetHandleRect(GameObject* object);

    // The value the slider would take for a pointer at this screen point.
    float ValueAtScreenPoint(glm::vec2 screen);

    void OnUiPointerDown(const PointerEvent& e) override;
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& e) override;

  private:
    float Clamped(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    GameObject* TrackObject();

    float min_ = 0.0f;
    float max_ = 1.0f;
    bool whole_ = false;
    float value_ = 0.0f;
    ObjectRef fill_;
    ObjectRef handle_;
};

}  // namespace eng
