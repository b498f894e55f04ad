/*
 * Keeps the keys sorted by time and eases between the two around the asked time.
 */
#include "engine/tween/KeyCurve.h"

#include <algorithm>

namespace eng {

KeyCurve::KeyCurve(std::initializer_list<CurveKey> keys, Ease ease) : keys_(keys), ease_(ease) {
    // Stable, so keys with equal times keep their given order and can form a jump.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

KeyCurve KeyCurve::Line(float from, float to, Ease ease) {
    return KeyCurve({{0.0f, from}, {1.0f, to}}, ease);
}

float KeyCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // NaN reads as the start
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above guarantee a key on both sides. With keys at 0, 0.5 and 1, time 0.25 lies
    // between the first two, at share 0.5.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const CurveKey& k) { return t < k.time; });
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    const float share = span > 0.0f ? (time - a.time) / span : 1.0f;
    return a.value + (b.value - a.value) * eng::Evaluate(ease_, share);
}

}  // namespace eng
