#pragma once
// An image: a vector picture rasterized by the platform at the texture's size, or RGBA pixels.
// Loaded textures are named after the last element of their resource path.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace eng {

enum class TextureWrap { Clamp, Repeat };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
  public:
    std::string name;
    int width = 0;
    int height = 0;
    PicturePtr picture;                // when drawn from vectors
    std::vector<std::uint8_t> pixels;  // otherwise RGBA, 4 bytes per pixel, rows from the top
    TextureWrap wrap = TextureWrap::Repeat;

    static TexturePtr FromPicture(std::string name, PicturePtr picture, int width, int height);
    // A texture of the picture's own logical size.
    static TexturePtr FromPicture(PicturePtr picture);
    // `rgba` must hold width * height * 4 bytes.
    static TexturePtr FromPixels(std::string name, int width, int height,
                                 std::vector<std::uint8_t> rgba);
    static TexturePtr Solid(std::string name, int width, int height, const Color& color);

    bool HasPixels() const { return !pixels.empty(); }
    // Pixel data only; x, y from the top-left, clamped to the image. Clear when there is none.
    Color GetPixel(int x, int y) const;
};

}  // namespace eng
