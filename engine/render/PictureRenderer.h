#pragma once
// A vector picture drawn flat on the object's local XY plane (facing -Z, towards a camera that
// looks along +Z), `size` world units large, placed by its pivot (0..1 from the bottom-left).
#include <array>
#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/VectorPicture.h"

namespace eng {

class PictureRenderer : public ComponentOf<PictureRenderer, Renderer> {
  public:
    PictureRenderer() = default;
    explicit PictureRenderer(PicturePtr p, glm::vec2 worldSize = {1.0f, 1.0f})
        : picture(std::move(p)), size(worldSize) {}

    PicturePtr picture;
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    // The corners of the drawn rectangle in local space: bottom-left, bottom-right, top-right,
    // top-left.
    std::array<glm::vec3, 4> LocalCorners() const;
    Bounds LocalBounds() const override;
};

// A flat rectangle showing its material: the main texture (offset and scaled, repeating) tinted
// by the material colour and the renderer tint, or plain colour when the material has no texture.
class QuadRenderer : public ComponentOf<QuadRenderer, Renderer> {
  public:
    glm::vec2 size{1.0f, 1.0f};
    glm::vec2 pivot{0.5f, 0.5f};

    std::array<glm::vec3, 4> LocalCorners() const;
    Bounds LocalBounds() const override;
};

// Corners of a size x pivot rectangle on the local XY plane (bottom-left first, anticlockwise).
std::array<glm::vec3, 4> PlaneCorners(glm::vec2 size, glm::vec2 pivot);

}  // namespace eng
