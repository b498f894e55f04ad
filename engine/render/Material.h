#pragma once
// How a surface is painted: a colour and a main texture with an offset and a scale (the offset
// scrolls the texture, e.g. a moving road). Materials are shared by pointer: every renderer that
// holds the same material sees a change at once. Copying makes an independent material with the
// same properties.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace eng {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
  public:
    std::string name;
    std::string shader = "Standard";
    Color color = Color::White();
    TexturePtr mainTexture;  // may be null: the surface is then plain colour
    glm::vec2 mainTextureOffset{0.0f};
    glm::vec2 mainTextureScale{1.0f};

    static MaterialPtr Create(std::string name, const Color& color = Color::White(),
                              TexturePtr texture = nullptr);
    // A new material of `shader` that takes every property of `source`.
    static MaterialPtr CopyOf(const Material& source, std::string shader = "Standard");

    // The name of the main texture, or empty when there is none.
    std::string TextureName() const { return mainTexture ? mainTexture->name : std::string(); }
};

}  // namespace eng
