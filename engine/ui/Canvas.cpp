/*
 * Holds the sorted list of enabled canvases and turns the screen size into canvas units. OnEnable
 * and OnDisable keep the list, and size() builds on ScaleFactor().
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Screen.h"

namespace eng {

namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

const std::vector<Canvas*>& Canvas::EnabledCanvases() {
    return Registry();
}

void Canvas::OnEnable() {
    auto& list = Registry();
    // Inserting by serial_ instead of appending puts a canvas that was disabled and enabled again
    // back in its creation place.
    auto at =
        std::upper_bound(list.begin(), list.end(), this,
                         [](const Canvas* a, const Canvas* b) { return a->serial_ < b->serial_; });
    list.insert(at, this);
}

void Canvas::OnDisable() {
    std::erase(Registry(), this);
}

float Canvas::ScaleFactor() const {
    const glm::vec3 settings{referenceResolution, matchWidthOrHeight};
    // The cached scale holds only while both the screen's change count and these three settings
    // match.
    if (cachedScreen_ == Screen::changeCount() && cachedSettings_ == settings) return cachedScale_;
    // A reference side of 0 or less counts as ratio 1. Ratios of 2 and 0.5 with m = 0.25 give
    // 2^(0.75 - 0.25), about 1.41.
    const float rw = referenceResolution.x > 0 ? Screen::width() / referenceResolution.x : 1.0f;
    const float rh = referenceResolution.y > 0 ? Screen::height() / referenceResolution.y : 1.0f;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blend in log space, so halfway between x2 and x0.5 is x1.
    cachedScale_ = std::exp2(std::log2(rw) * (1.0f - m) + std::log2(rh) * m);
    cachedScreen_ = Screen::changeCount();
    cachedSettings_ = settings;
    return cachedScale_;
}

glm::vec2 Canvas::size() const {
    const float s = ScaleFactor();
    return {Screen::width() / s, Screen::height() / s};
}

}  // namespace eng
