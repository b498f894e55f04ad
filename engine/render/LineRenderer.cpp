/*
 * Stores a line's points and works out its world positions, width, colour and local box.
 * SetPositionCount must make room first, since SetPosition logs and drops an index beyond the
 * count.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // Added points start at the origin, existing ones keep their values, and a negative count
    // empties the line.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= positionCount()) {
        LogWarning("line '" + gameObject().name + "': no point " + std::to_string(index));
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return positions_[static_cast<std::size_t>(index)];
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> out;
    out.reserve(positions_.size());
    for (const glm::vec3& p : positions_)
        out.push_back(transform().TransformPoint(p));
    return out;
}

float LineRenderer::WidthAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
}

Color LineRenderer::ColorAt(float t) const {
    return Lerp(startColor, endColor, t) * color;
}

Bounds LineRenderer::LocalBounds() const {
    if (positions_.empty()) return {};
    std::vector<glm::vec3> local;
    for (const glm::vec3& p : positions_)
        local.push_back(useWorldSpace ? transform().InverseTransformPoint(p) : p);
    // Starting from the first point keeps the local origin out of the box unless the line reaches
    // it.
    Bounds b{local.front(), glm::vec3(0.0f)};
    for (const glm::vec3& p : local)
        b.Encapsulate(p);
    // Half the wider end: widths 0.2 and 0.6 with multiplier 1 grow the box by 0.3 on each side in
    // x and y.
    const float grow = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    b.extents += glm::vec3(grow, grow, 0.0f);
    return b;
}

}  // namespace eng
