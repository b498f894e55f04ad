#pragma once
// A polyline with a width and a colour that run from its first point to its last. Points are
// world positions, or positions in the object's own space when useWorldSpace is false.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public ComponentOf<LineRenderer, Renderer> {
  public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Grows with points at the origin, or cuts from the end.
    void SetPositionCount(int count);
    // An index out of range is ignored (and logged).
    void SetPosition(int index, const glm::vec3& position);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::vector<glm::vec3> positions) { positions_ = std::move(positions); }
    const std::vector<glm::vec3>& positions() const { return positions_; }

    // The points in world space, whichever space they are kept in.
    std::vector<glm::vec3> WorldPositions() const;
    // Width at a fraction 0..1 of the way along the line.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;

    Bounds LocalBounds() const override;

  private:
    std::vector<glm::vec3> positions_;
};

}  // namespace eng
