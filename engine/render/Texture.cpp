/*
 * Builds textures from vector pictures or RGBA bytes and reads single pixels back. Picture
 * textures keep the picture and leave the pixel array empty, so GetPixel answers Clear for them.
 * Solid fills a buffer and hands it to FromPixels, which checks its length.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace eng {

TexturePtr Texture::FromPicture(std::string name, PicturePtr picture, int width, int height) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->picture = std::move(picture);
    t->width = width;
    t->height = height;
    return t;
}

TexturePtr Texture::FromPicture(PicturePtr picture) {
    const int w = static_cast<int>(std::lround(picture->size.x));
    const int h = static_cast<int>(std::lround(picture->size.y));
    // Name and size are read first because the call below moves the picture away.
    std::string name = picture->name;
    return FromPicture(std::move(name), std::move(picture), w, h);
}

TexturePtr Texture::FromPixels(std::string name, int width, int height,
                               std::vector<std::uint8_t> rgba) {
    // Signs are checked before the casts: -1 x -1 would wrap to a product of 1 and accept four
    // bytes.
    if (width < 0 || height < 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("texture '" + name + "': pixel data does not match its size");
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = width;
    t->height = height;
    t->pixels = std::move(rgba);
    return t;
}

TexturePtr Texture::Solid(std::string name, int width, int height, const Color& color) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * height * 4);
    // Clamping keeps the rounded value within a byte: 0.5 gives 127.5, stored as 128, and 1.7
    // gives 255.
    const std::uint8_t c[4] = {
        static_cast<std::uint8_t>(std::lround(std::clamp(color.r, 0.f, 1.f) * 255)),
        static_cast<std::uint8_t>(std::lround(std::clamp(color.g, 0.f, 1.f) * 255)),
        static_cast<std::uint8_t>(std::lround(std::clamp(color.b, 0.f, 1.f) * 255)),
        static_cast<std::uint8_t>(std::lround(std::clamp(color.a, 0.f, 1.f) * 255))};
    for (std::size_t i = 0; i < px.size(); ++i)
        px[i] = c[i % 4];
    return FromPixels(std::move(name), width, height, std::move(px));
}

Color Texture::GetPixel(int x, int y) const {
    if (pixels.empty() || width <= 0 || height <= 0) return Color::Clear();
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // Rows are packed without padding: in a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 +
    // 1) * 4 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
    return Color::FromBytes(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]);
}

}  // namespace eng
