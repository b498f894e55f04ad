/*
 * Builds materials held by shared pointer, either from a name, colour and texture or as a copy of
 * another material with its shader replaced.
 */
#include "engine/render/Material.h"

namespace eng {

MaterialPtr Material::Create(std::string name, const Color& color, TexturePtr texture) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    m->mainTexture = std::move(texture);
    return m;
}

MaterialPtr Material::CopyOf(const Material& source, std::string shader) {
    auto m = std::make_shared<Material>(source);
    m->shader = std::move(shader);
    return m;
}

}  // namespace eng
