#include "engine/platform/PieceCache.h"

#include <cmath>

#include "engine/platform/DrawMeasure.h"

namespace eng::platform {

void PieceCache::Draw(cairo_t* cr, const void* drawer, std::uint64_t look, double anchorX,
                      double anchorY, const std::function<void(cairo_t*)>& draw) {
    DrawMeasure* measure = DrawMeasure::Of(cr);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_user_to_device(cr, &anchorX, &anchorY);
    const double wholeX = std::floor(anchorX), wholeY = std::floor(anchorY);
    DrawMeasure key;  // the look, the turn and scale, and the anchor within its pixel
    key.Reset();
    key.Mix(look);
    for (double v : {m.xx, m.yx, m.xy, m.yy, anchorX - wholeX, anchorY - wholeY})
        key.Mix(v);

    if (measure) {
        // A piece whose raster is made is measured by it: its look, its place and its box,
        // without laying it out again. Otherwise it is measured as it draws.
        auto kept = entries_.find(drawer);
        if (kept == entries_.end() || kept->second.key != key.fingerprint() || !kept->second.made)
            return draw(cr);
        const Entry& e = kept->second;
        measure->Mix(std::uint64_t{6});
        measure->Mix(e.key);
        measure->Mix(wholeX);
        measure->Mix(wholeY);
        measure->MixState(cr);
        if (!e.raster) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        const double x = wholeX + e.x, y = wholeY + e.y;
        const int w = cairo_image_surface_get_width(e.raster.get());
        const int h = cairo_image_surface_get_height(e.raster.get());
        if (std::abs(x) < 1e9 && std::abs(y) < 1e9)  // copied at whole pixels: its exact pixels
            measure->AddWholePixels(cr, static_cast<int>(x), static_cast<int>(y), w, h);
        else
            measure->AddUserBox(cr, x, y, x + w, y + h);
        cairo_restore(cr);
        return;
    }
    auto [it, first] = entries_.try_emplace(drawer);
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (first || e.key != key.fingerprint()) {
        const bool moving = !first && frame_ - e.changedAt < kSteadyFrames;
        e.key = key.fingerprint();
        e.changedAt = first ? frame_ - kSteadyFrames : frame_;
        e.raster.reset();
        e.made = false;
        if (moving) return draw(cr);
    } else if (!e.made && frame_ - e.changedAt < kSteadyFrames) {
        return draw(cr);  // changed lately: painted directly until it has rested
    }
    if (!e.made) {
        e.made = true;
        // Recorded first, with the anchor's whole pixel moved to the origin, to find the pixels
        // it touches; then replayed into a raster of just those.
        cairo_surface_t* record =
            cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* rc = cairo_create(record);
        cairo_matrix_t shifted = m;
        shifted.x0 -= wholeX;
        shifted.y0 -= wholeY;
        cairo_set_matrix(rc, &shifted);
        draw(rc);
        cairo_destroy(rc);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(record, &x, &y, &w, &h);
        if (w > 0 && h > 0) {
            e.x = static_cast<int>(std::floor(x));
            e.y = static_cast<int>(std::floor(y));
            const int rw = static_cast<int>(std::ceil(x + w)) - e.x;
            const int rh = static_cast<int>(std::ceil(y + h)) - e.y;
            e.raster = MakeSurface(rw, rh);
            cairo_t* out = cairo_create(e.raster.get());
            cairo_set_source_surface(out, record, -e.x, -e.y);
            cairo_paint(out);
            cairo_destroy(out);
            cairo_surface_flush(e.raster.get());
            ++rasterizations_;
        }
        cairo_surface_destroy(record);
    }
    if (!e.raster) return;  // nothing to show
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.raster.get(), wholeX + e.x, wholeY + e.y);
    cairo_paint(cr);
    cairo_restore(cr);
}

void PieceCache::EndFrame() {
    std::erase_if(entries_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
    ++frame_;
}

}  // namespace eng::platform
