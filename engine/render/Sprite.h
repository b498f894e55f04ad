#pragma once
// A part of a texture drawn as a flat picture: its rectangle in the texture (pixels, origin at the
// texture's bottom-left), the pivot it is placed by (0..1 of the rectangle, from the bottom-left)
// and how many texture pixels make one world unit.
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;

    // The whole texture.
    static SpritePtr Create(TexturePtr texture, float pixelsPerUnit = 100.0f,
                            glm::vec2 pivot = {0.5f, 0.5f});
    static SpritePtr Create(TexturePtr texture, const Rect& rect, glm::vec2 pivot,
                            float pixelsPerUnit);
    // A sprite over a texture made from the picture at its logical size.
    static SpritePtr FromPicture(PicturePtr picture, float pixelsPerUnit = 100.0f);

    // Size in world units.
    glm::vec2 WorldSize() const { return rect.size() / pixelsPerUnit; }
};

}  // namespace eng
