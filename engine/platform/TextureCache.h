#pragma once
// Textures made of RGBA pixels, converted once into Cairo surfaces (premultiplied) and kept while
// the texture lives and its pixels stay the same (same buffer, same size, same sampled bytes).
#include <cstdint>
#include <map>
#include <memory>

#include "engine/platform/Surface.h"
#include "engine/render/Texture.h"

namespace eng::platform {

class TextureCache {
  public:
    static constexpr std::int64_t kKeepFrames = 600;

    // The texture's pixels as a surface, tinted by the colour's red, green and blue; null when the
    // texture has no pixels.
    cairo_surface_t* Pixels(const Texture& texture, const Color& tint = Color::White());

    void EndFrame();
    std::size_t size() const { return entries_.size(); }
    std::int64_t conversions() const { return conversions_; }

  private:
    struct Entry {
        const std::uint8_t* data = nullptr;
        std::size_t bytes = 0;
        std::uint64_t sample = 0;
        SurfacePtr surface;
        TintedCopies tinted;
        std::int64_t lastUsed = 0;
    };
    std::map<const Texture*, Entry> entries_;
    std::int64_t frame_ = 0;
    std::int64_t conversions_ = 0;
};

}  // namespace eng::platform
