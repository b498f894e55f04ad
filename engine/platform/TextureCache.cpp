/*
 * Turns a texture's RGBA bytes into a Cairo surface on first use and hands it back until the
 * buffer, its size or its sampled bytes change. Pixels stamps each entry with the current frame;
 * EndFrame drops stale entries by that stamp, then advances the count.
 */
#include "engine/platform/TextureCache.h"

namespace eng::platform {

namespace {

// A cheap fingerprint of the pixels: enough to notice a texture that was painted over.
std::uint64_t Sample(const std::vector<std::uint8_t>& px) {
    std::uint64_t h = 1469598103934665603ull;
    // Reads at most 509 bytes: 16384 bytes give a step of 33. The + 1 keeps the step above zero
    // for small buffers.
    const std::size_t step = px.size() / 509 + 1;
    for (std::size_t i = 0; i < px.size(); i += step)
        h = (h ^ px[i]) * 1099511628211ull;
    return h;
}

SurfacePtr Convert(const Texture& t) {
    SurfacePtr s = MakeSurface(t.width, t.height);
    unsigned char* dst = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    for (int y = 0; y < t.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst + y * stride);
        for (int x = 0; x < t.width; ++x) {
            const std::uint8_t* p = &t.pixels[(static_cast<std::size_t>(y) * t.width + x) * 4];
            const std::uint32_t a = p[3];
            // Adding 127 rounds to nearest: 200 at alpha 128 becomes 25727 / 255 = 100.
            const auto pre = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
        }
    }
    // The pixels were written behind Cairo's back, so it must be told.
    cairo_surface_mark_dirty(s.get());
    return s;
}

}  // namespace

cairo_surface_t* TextureCache::Pixels(const Texture& t, const Color& tint) {
    if (t.width <= 0 || t.height <= 0 ||
        t.pixels.size() < static_cast<std::size_t>(t.width) * t.height * 4)
        return nullptr;
    Entry& e = entries_[&t];
    e.lastUsed = frame_;
    const std::uint64_t sample = Sample(t.pixels);
    if (!e.surface || e.data != t.pixels.data() || e.bytes != t.pixels.size() ||
        e.sample != sample) {
        e.surface = Convert(t);
        // Tinted copies were made from the old pixels.
        e.tinted.Clear();
        e.data = t.pixels.data();
        e.bytes = t.pixels.size();
        e.sample = sample;
        ++conversions_;
    }
    if (IsWhite(tint)) return e.surface.get();
    return e.tinted.Get(e.surface.get(), tint);
}

// An entry last used in frame 10 goes when frame 611 ends.
void TextureCache::EndFrame() {
    // A texture not drawn for a while may be gone; its address could be reused by a new one.
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    ++frame_;
}

}  // namespace eng::platform
