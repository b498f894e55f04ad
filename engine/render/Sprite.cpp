/*
 * Builds sprites: the shorter factories work out a texture or rectangle and pass it on to the
 * Create that fills the fields.
 */
#include "engine/render/Sprite.h"

namespace eng {

SpritePtr Sprite::Create(TexturePtr texture, float pixelsPerUnit, glm::vec2 pivot) {
    // Measured before the texture is moved away; a null texture gives an empty rectangle.
    Rect r{0, 0, static_cast<float>(texture ? texture->width : 0),
           static_cast<float>(texture ? texture->height : 0)};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

SpritePtr Sprite::Create(TexturePtr texture, const Rect& rect, glm::vec2 pivot,
                         float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = texture ? texture->name : std::string();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    // Zero or negative would break the division in WorldSize.
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return s;
}

SpritePtr Sprite::FromPicture(PicturePtr picture, float pixelsPerUnit) {
    return Create(Texture::FromPicture(std::move(picture)), pixelsPerUnit);
}

}  // namespace eng
