#pragma once
// A curve drawn through keys (time, value): between two neighbouring keys the value follows the
// curve's ease from the first key's value to the second's; before the first key it is the first
// value, after the last key the last. A curve without keys is 0 everywhere.
//   eng::KeyCurve bob{{0.0f, 0.0f}, {0.5f, 12.0f}, {1.0f, 0.0f}};   // up and back, smooth
//   float angle = bob.Evaluate(0.25f);
#include <initializer_list>
#include <vector>

#include "engine/tween/Ease.h"

namespace eng {

struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
};

class KeyCurve {
  public:
    KeyCurve() = default;
    // Keys in any order; they are kept sorted by time.
    KeyCurve(std::initializer_list<CurveKey> keys, Ease ease = Ease::InOutSine);

    // From `from` at 0 to `to` at 1.
    static KeyCurve Line(float from, float to, Ease ease = Ease::Linear);

    float Evaluate(float time) const;
    const std::vector<CurveKey>& keys() const { return keys_; }
    Ease ease() const { return ease_; }

  private:
    std::vector<CurveKey> keys_;
    Ease ease_ = Ease::InOutSine;
};

}  // namespace eng
