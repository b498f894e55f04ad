#include "engine/platform/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/CairoPainter.h"
#include "engine/platform/DrawMeasure.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/Look.h"
#include "engine/platform/PieceCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace eng::platform {

namespace {

// The graphic's rectangle as a y-down space of canvas units from its top-left corner. Drawing
// follows the layout pass, so the rectangle is taken as that pass left it.
bool RectSpace(const DrawTarget& t, const UiRect& rect, cairo_matrix_t* out, glm::vec2* size) {
    const Rect r = rect.rectAsRefreshed();
    const Transform& tr = rect.transform();
    const auto at = [&](float x, float y) {
        return t.ToSurface(glm::vec2(tr.TransformPoint(glm::vec3(x, y, 0.0f))));
    };
    *size = r.size();
    return AffineFrom(at(r.x, r.yMax()), at(r.xMax(), r.yMax()), at(r.x, r.y), r.width, r.height,
                      out);
}

void ClipFilled(cairo_t* cr, const Image& image, glm::vec2 size) {
    const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            cairo_rectangle(cr, 0, 0, size.x * f, size.y);
            break;
        case FillMethod::Vertical:
            cairo_rectangle(cr, 0, size.y * (1 - f), size.x, size.y * f);
            break;
        case FillMethod::Radial360: {
            // From twelve o'clock, clockwise; a radius that covers the corners.
            const double cx = size.x * 0.5, cy = size.y * 0.5;
            const double radius = std::hypot(cx, cy) + 1.0;
            const double start = -M_PI / 2;
            cairo_move_to(cr, cx, cy);
            cairo_arc(cr, cx, cy, radius, start, start + 2 * M_PI * f);
            cairo_close_path(cr);
            break;
        }
    }
    cairo_clip(cr);
}

void DrawImage(DrawTarget& t, const Image& image, const Color& c, const cairo_matrix_t& space,
               glm::vec2 size) {
    if (c.a <= 0.0f) return;
    if (image.type == ImageType::Filled && image.fillAmount <= 0.0f) return;
    glm::vec2 at{0.0f}, box = size;
    const Sprite* sprite = image.sprite.get();
    if (sprite && image.preserveAspect && sprite->rect.height > 0 && size.y > 0) {
        const float want = sprite->rect.width / sprite->rect.height;
        if (size.x / size.y > want)
            box.x = size.y * want;
        else
            box.y = size.x / want;
        at = (size - box) * 0.5f;
    }
    cairo_matrix_t unit;  // the box as a unit square: first the box, then the rectangle's space
    cairo_matrix_init(&unit, box.x, 0, 0, box.y, at.x, at.y);
    cairo_matrix_multiply(&unit, &unit, &space);

    cairo_t* cr = t.cr;
    cairo_save(cr);
    if (image.type == ImageType::Filled) {
        // A round fill's clip is no box: its share counts for itself.
        if (DrawMeasure* measure = DrawMeasure::Of(cr)) {
            measure->Mix(static_cast<double>(image.fillAmount));
            measure->Mix(static_cast<std::uint64_t>(image.fillMethod));
        }
        cairo_matrix_t base;
        cairo_get_matrix(cr, &base);
        cairo_transform(cr, &space);
        ClipFilled(cr, image, size);
        cairo_set_matrix(cr, &base);
    }
    if (sprite && sprite->texture) {
        if (auto src = TextureRegion(t, *sprite->texture, sprite->rect, UnitSides(unit), c, &image))
            PaintUnit(t, unit, *src, c.a);
    } else {
        FillUnit(t, unit, c);
    }
    cairo_restore(cr);
}

void PaintText(cairo_t* cr, const Text& text, const cairo_matrix_t& space, glm::vec2 size,
               const Color& c) {
    cairo_save(cr);
    cairo_transform(cr, &space);
    const TextLayout layout = LayOutText(cr, text, size.x, size.y);
    SelectFont(cr, layout.fontSize, text.bold);
    SetSourceColor(cr, c);
    const LineMetrics m = MeasureLine(cr, "");
    const float advance = m.height() * text.lineSpacing;
    const float blockHeight = m.height() + advance * (layout.lines.size() - 1);
    const glm::vec2 f = AnchorFractionFromTop(text.alignment);
    const float top = (size.y - blockHeight) * f.y;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const float width = MeasureLine(cr, layout.lines[i]).width;
        ShowLine(cr, layout.lines[i], (size.x - width) * f.x, top + advance * i,
                 TextAnchor::UpperLeft);
    }
    cairo_restore(cr);
}

void DrawText(DrawTarget& t, const Text& text, const Color& c, const cairo_matrix_t& space,
              glm::vec2 size) {
    if (text.text.empty()) return;
    if (c.a <= 0.0f) return;
    const auto paint = [&](cairo_t* cr) { PaintText(cr, text, space, size, c); };
    if (!t.pieces) return paint(t.cr);
    // Laying out and painting text is dear: the text is kept as a raster while it looks the same.
    DrawMeasure look;
    look.Reset();
    look.Mix(static_cast<std::uint64_t>(std::hash<std::string>{}(text.text)));
    for (double v : {space.xx, space.yx, space.xy, space.yy})
        look.Mix(v);
    for (float v :
         {size.x, size.y, text.fontSize, text.minSize, text.lineSpacing, c.r, c.g, c.b, c.a})
        look.Mix(static_cast<double>(v));
    look.Mix(static_cast<std::uint64_t>(text.alignment) << 8 | std::uint64_t{text.bold} << 2 |
             std::uint64_t{text.wrap} << 1 | std::uint64_t{text.bestFit});
    t.pieces->Draw(t.cr, &text, look.fingerprint(), space.x0, space.y0, paint);
}

}  // namespace

TextLayout LayOutText(cairo_t* cr, const Text& text, float boxWidth, float boxHeight) {
    TextLayout out;
    out.fontSize = std::max(text.fontSize, 1.0f);
    const float smallest = std::clamp(text.minSize, 1.0f, out.fontSize);
    cairo_save(cr);
    while (true) {
        SelectFont(cr, out.fontSize, text.bold);
        out.lines = BreakLines(cr, text.text, text.wrap ? boxWidth : 0.0f);
        if (!text.bestFit || out.fontSize <= smallest) break;
        const LineMetrics m = MeasureLine(cr, "");
        const float height = m.height() + m.height() * text.lineSpacing * (out.lines.size() - 1);
        float width = 0.0f;
        for (const std::string& line : out.lines)
            width = std::max(width, MeasureLine(cr, line).width);
        if (height <= boxHeight && width <= boxWidth) break;
        out.fontSize = std::max(smallest, std::floor(out.fontSize * 0.92f));
    }
    cairo_restore(cr);
    return out;
}

namespace {

// A graphic's look from its fields (Look.h): its rectangle and place, colour, clip, and what it
// shows. Taken right after the layout pass, so the rectangle is as that pass left it.
std::uint64_t GraphicLook(const DrawTarget& t, const UiTree::DrawnGraphic& d, bool isImage,
                          bool isText) {
    const Graphic& g = *d.graphic;
    UiRect* rect = g.rect();
    Look l;
    l.Mix(t.scale).Mix(t.screenWidth).Mix(t.screenHeight);
    l.Mix(rect->rectAsRefreshed()).Mix(d.world).Mix(d.color);
    if (d.clip)
        l.Mix(true).Mix(*d.clip);
    else
        l.Mix(false);
    if (isImage) {
        const auto& image = static_cast<const Image&>(g);
        l.Mix(1).Mix(image.sprite.get());
        if (image.sprite) l.Mix(image.sprite->texture.get()).Mix(image.sprite->rect);
        l.Mix(static_cast<int>(image.type)).Mix(static_cast<int>(image.fillMethod));
        l.Mix(image.fillAmount).Mix(image.preserveAspect);
    } else if (isText) {
        const auto& text = static_cast<const Text&>(g);
        l.Mix(2).Mix(static_cast<std::uint64_t>(std::hash<std::string>{}(text.text)));
        l.Mix(text.fontSize).Mix(text.minSize).Mix(text.lineSpacing);
        l.Mix(static_cast<int>(text.alignment)).Mix(text.bold).Mix(text.wrap).Mix(text.bestFit);
    } else {
        return 0;
    }
    return l.value();
}

}  // namespace

void CollectInterface(DrawTarget& t, const Scene& scene, std::vector<DrawStep>& steps) {
    // The layout pass, then each graphic with its colour and clip, kept for the frame by the first
    // graphic's step (the others point into it: small enough to sit inside their std::function
    // unallocated).
    // The list no step holds any more (the last frame's steps are gone once the list is taken
    // again) is used again with its room; one still held elsewhere is left to its holder.
    thread_local std::shared_ptr<std::vector<UiTree::DrawnGraphic>> kept;
    if (!kept || kept.use_count() != 1)
        kept = std::make_shared<std::vector<UiTree::DrawnGraphic>>();
    std::shared_ptr<std::vector<UiTree::DrawnGraphic>> list = kept;
    UiTree::LayOutAndList(scene, *list);
    bool first = true;
    for (const UiTree::DrawnGraphic& d : *list) {
        Graphic* g = d.graphic;
        if (!g->rect()) continue;
        const std::type_info& type = typeid(*g);
        const bool isImage = type == typeid(Image), isText = type == typeid(Text);
        const auto draw = [at = &d, isImage, isText](DrawTarget& t) {
            const Graphic& g = *at->graphic;
            cairo_matrix_t space;
            glm::vec2 size;
            if (!RectSpace(t, *g.rect(), &space, &size)) return;
            cairo_save(t.cr);
            if (at->clip) {
                t.RectPath(*at->clip);
                cairo_clip(t.cr);
            }
            if (isImage)
                DrawImage(t, static_cast<const Image&>(g), at->color, space, size);
            else if (isText)
                DrawText(t, static_cast<const Text&>(g), at->color, space, size);
            cairo_restore(t.cr);
        };
        const std::uint64_t look = GraphicLook(t, d, isImage, isText);
        if (first)
            steps.push_back({g, [list, draw](DrawTarget& t) { draw(t); }, false, look});
        else
            steps.push_back({g, draw, false, look});
        first = false;
    }
}

void DrawInterface(DrawTarget& t, const Scene& scene) {
    std::vector<DrawStep> steps;
    CollectInterface(t, scene, steps);
    for (const DrawStep& step : steps)
        step.draw(t);
}

}  // namespace eng::platform
