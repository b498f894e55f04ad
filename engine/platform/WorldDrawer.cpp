#include "engine/platform/WorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/platform/CairoPainter.h"
#include "engine/platform/DiscMasks.h"
#include "engine/platform/DrawMeasure.h"
#include "engine/platform/Fonts.h"
#include "engine/platform/Look.h"
#include "engine/platform/PieceCache.h"
#include "engine/platform/Projector.h"
#include "engine/platform/WorldWalk.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng::platform {

namespace {

enum class Kind { Picture, Quad, Sprite, Line, TextMesh, Other };

Kind KindOf(const Renderer& r) {
    const std::type_info& type = typeid(r);
    if (type == typeid(PictureRenderer)) return Kind::Picture;
    if (type == typeid(QuadRenderer)) return Kind::Quad;
    if (type == typeid(SpriteRenderer)) return Kind::Sprite;
    if (type == typeid(LineRenderer)) return Kind::Line;
    if (type == typeid(TextMesh)) return Kind::TextMesh;
    return Kind::Other;
}

struct Item {
    int order = 0;
    float depth = 0.0f;
    std::size_t sequence = 0;
    Renderer* renderer = nullptr;
    ParticleEmitter* emitter = nullptr;
    Kind kind = Kind::Other;
};

// The unit square of a flat rectangle whose corners are BL, BR, TR, TL (local space), with flips:
// (0,0) of the square is the corner shown at the top-left.
bool UnitOfQuad(const Projector& view, const glm::mat4& world,
                const std::array<glm::vec3, 4>& corners, bool flipX, bool flipY,
                cairo_matrix_t* unit) {
    const auto at = [&](int right, int top) {
        // BL=0, BR=1, TR=2, TL=3
        static constexpr int kIndex[2][2] = {{0, 3}, {1, 2}};
        return view.ToSurface(glm::vec3(world * glm::vec4(corners[kIndex[right][top]], 1.0f)));
    };
    const int left = flipX ? 1 : 0;
    const int top = flipY ? 0 : 1;
    const auto origin = at(left, top);
    const auto xEnd = at(1 - left, top);
    const auto yEnd = at(left, 1 - top);
    if (!origin || !xEnd || !yEnd) return false;
    return AffineFrom(*origin, *xEnd, *yEnd, 1.0f, 1.0f, unit);
}

void DrawPicture(DrawTarget& t, const Projector& view, PictureRenderer& r) {
    if (!r.picture) return;
    cairo_matrix_t unit;
    if (!UnitOfQuad(view, r.transform().WorldMatrix(), r.LocalCorners(), r.flipX, r.flipY, &unit))
        return;
    const Color c = r.EffectiveColor();
    PaintPicture(t, unit, *r.picture, c, c.a, &r);
}

void DrawQuad(DrawTarget& t, const Projector& view, QuadRenderer& r) {
    cairo_matrix_t unit;
    if (!UnitOfQuad(view, r.transform().WorldMatrix(), r.LocalCorners(), false, false, &unit))
        return;
    const Color c = r.EffectiveColor();
    const Material* m = r.sharedMaterial().get();
    const Texture* tex = m ? m->mainTexture.get() : nullptr;
    if (!tex) {
        FillUnit(t, unit, c);
        return;
    }
    const glm::vec2 tiling = m->mainTextureScale;
    cairo_surface_t* whole = nullptr;
    if (tex->HasPixels()) {
        whole = t.textures->Pixels(*tex, c);
    } else if (tex->picture) {
        // One tile is rasterized at the size it is drawn at.
        const glm::vec2 sides = UnitSides(unit);
        const glm::vec2 tile{sides.x / std::max(std::abs(tiling.x), 1e-3f),
                             sides.y / std::max(std::abs(tiling.y), 1e-3f)};
        whole = PictureImage(t, *tex->picture, tile, c, &r).surface;
    }
    PaintTiled(t, unit, whole, tiling, m->mainTextureOffset, tex->wrap == TextureWrap::Repeat, c.a);
}

void DrawSprite(DrawTarget& t, const Projector& view, SpriteRenderer& r) {
    if (!r.sprite || !r.sprite->texture) return;
    const Sprite& s = *r.sprite;
    cairo_matrix_t unit;
    if (!UnitOfQuad(view, r.transform().WorldMatrix(), PlaneCorners(s.WorldSize(), s.pivot),
                    r.flipX, r.flipY, &unit))
        return;
    const Color c = r.EffectiveColor();
    if (auto src = TextureRegion(t, *s.texture, s.rect, UnitSides(unit), c, &r))
        PaintUnit(t, unit, *src, c.a);
}

// A line's points on the surface, their widths and colours, painted.
struct LineShape {
    std::vector<glm::vec2> at;
    std::vector<float> width;
    std::vector<Color> color;  // at each point, tint included
    bool loop = false;
    bool even = false;  // one colour and one width all along
};

void PaintLine(cairo_t* cr, const LineShape& l) {
    const std::size_t n = l.at.size();
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (l.even) {
        cairo_move_to(cr, l.at[0].x, l.at[0].y);
        for (std::size_t i = 1; i < n; ++i)
            cairo_line_to(cr, l.at[i].x, l.at[i].y);
        if (l.loop) cairo_close_path(cr);
        cairo_set_line_width(cr, l.width[0]);
        SetSourceColor(cr, l.color[0]);
        Stroke(cr);
    } else {
        // Each piece runs from the colour at its start to the colour at its end, with the mean
        // of its two widths; round caps hide the seams.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        const std::size_t pieces = l.loop ? n : n - 1;
        for (std::size_t i = 0; i < pieces; ++i) {
            const std::size_t j = (i + 1) % n;
            const Color& c0 = l.color[i];
            const Color& c1 = l.color[i + 1];
            cairo_pattern_t* g =
                cairo_pattern_create_linear(l.at[i].x, l.at[i].y, l.at[j].x, l.at[j].y);
            cairo_pattern_add_color_stop_rgba(g, 0, c0.r, c0.g, c0.b, std::clamp(c0.a, 0.0f, 1.0f));
            cairo_pattern_add_color_stop_rgba(g, 1, c1.r, c1.g, c1.b, std::clamp(c1.a, 0.0f, 1.0f));
            cairo_set_source(cr, g);
            cairo_pattern_destroy(g);
            cairo_move_to(cr, l.at[i].x, l.at[i].y);
            cairo_line_to(cr, l.at[j].x, l.at[j].y);
            cairo_set_line_width(cr, (l.width[i] + l.width[j]) * 0.5f);
            Stroke(cr);
        }
    }
    cairo_restore(cr);
}

void DrawLine(DrawTarget& t, const Projector& view, LineRenderer& r) {
    const std::vector<glm::vec3> points = r.WorldPositions();
    const std::size_t n = points.size();
    if (n < 2) return;
    LineShape l;
    l.at.reserve(n);
    l.width.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto p = view.ToSurface(points[i]);
        if (!p) return;  // a line through the eye of the camera is not drawn
        l.at.push_back(*p);
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        l.width.push_back(r.WidthAt(f) * view.PixelsPerUnit(view.Depth(points[i])));
    }
    const Color tint = r.sharedMaterial() ? r.sharedMaterial()->color : Color::White();
    l.loop = r.loop;
    l.even = r.startColor == r.endColor && std::abs(r.startWidth - r.endWidth) < 1e-6f;
    if (l.even) {
        l.color = {r.ColorAt(0.0f) * tint};
    } else {
        // The colour at the start of each piece (and, for a loop, at the end of the last).
        const std::size_t pieces = l.loop ? n : n - 1;
        for (std::size_t i = 0; i <= pieces; ++i)
            l.color.push_back(r.ColorAt(static_cast<float>(i) / static_cast<float>(pieces)) * tint);
    }
    const auto paint = [&l](cairo_t* cr) { PaintLine(cr, l); };
    if (!t.pieces) return paint(t.cr);
    DrawMeasure look;
    look.Reset();
    look.Mix(std::uint64_t{l.loop} << 1 | std::uint64_t{l.even});
    for (std::size_t i = 0; i < n; ++i) {
        look.Mix(static_cast<double>(l.at[i].x));
        look.Mix(static_cast<double>(l.at[i].y));
        look.Mix(static_cast<double>(l.width[i]));
    }
    for (const Color& c : l.color)
        for (float v : {c.r, c.g, c.b, c.a})
            look.Mix(static_cast<double>(v));
    t.pieces->Draw(t.cr, &r, look.fingerprint(), 0.0, 0.0, paint);
}

void PaintTextMesh(cairo_t* cr, const TextMesh& r, const cairo_matrix_t& unit, const Color& c) {
    cairo_save(cr);
    cairo_transform(cr, &unit);
    SelectFont(cr, r.characterSize, r.bold);
    SetSourceColor(cr, c);
    const std::vector<std::string> lines = BreakLines(cr, r.text, 0.0f);
    const float advance = r.characterSize * r.lineSpacing;
    float blockWidth = 0.0f;
    std::vector<float> widths;
    for (const std::string& line : lines) {
        widths.push_back(MeasureLine(cr, line).width);
        blockWidth = std::max(blockWidth, widths.back());
    }
    const float blockHeight = MeasureLine(cr, "").height() + advance * (lines.size() - 1);
    const glm::vec2 f = AnchorFractionFromTop(r.anchor);
    const float left = -f.x * blockWidth;
    const float top = -f.y * blockHeight;
    const float align = r.alignment == TextAlignment::Left     ? 0.0f
                        : r.alignment == TextAlignment::Center ? 0.5f
                                                               : 1.0f;
    for (std::size_t i = 0; i < lines.size(); ++i)
        ShowLine(cr, lines[i], left + align * (blockWidth - widths[i]), top + advance * i,
                 TextAnchor::UpperLeft);
    cairo_restore(cr);
}

void DrawTextMesh(DrawTarget& t, const Projector& view, TextMesh& r) {
    if (r.text.empty()) return;
    const glm::mat4 world = r.transform().WorldMatrix();
    const auto o = view.ToSurface(glm::vec3(world * glm::vec4(0, 0, 0, 1)));
    const auto x = view.ToSurface(glm::vec3(world * glm::vec4(1, 0, 0, 1)));
    const auto y = view.ToSurface(glm::vec3(world * glm::vec4(0, -1, 0, 1)));  // text runs down
    cairo_matrix_t unit;
    if (!o || !x || !y || !AffineFrom(*o, *x, *y, 1.0f, 1.0f, &unit)) return;
    const Color c = r.EffectiveColor();
    const auto paint = [&](cairo_t* cr) { PaintTextMesh(cr, r, unit, c); };
    if (!t.pieces) return paint(t.cr);
    DrawMeasure look;
    look.Reset();
    look.Mix(static_cast<std::uint64_t>(std::hash<std::string>{}(r.text)));
    for (double v : {unit.xx, unit.yx, unit.xy, unit.yy})
        look.Mix(v);
    for (float v : {r.characterSize, r.lineSpacing, c.r, c.g, c.b, c.a})
        look.Mix(static_cast<double>(v));
    look.Mix(static_cast<std::uint64_t>(r.anchor) << 8 |
             static_cast<std::uint64_t>(r.alignment) << 1 | std::uint64_t{r.bold});
    t.pieces->Draw(t.cr, &r, look.fingerprint(), unit.x0, unit.y0, paint);
}

void DrawParticles(DrawTarget& t, const Projector& view, ParticleEmitter& e) {
    cairo_t* cr = t.cr;
    // Particles are placed at whole surface pixels when the context only moves (the frame's own
    // space does); `shift` takes a point of the context to the surface.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool onePixelPerUnit = m.xx == 1.0 && m.yy == 1.0 && m.xy == 0.0 && m.yx == 0.0;
    const glm::vec2 shift{static_cast<float>(m.x0), static_cast<float>(m.y0)};
    for (const Particle& p : e.particles()) {
        const glm::vec3 w = e.WorldPosition(p);
        const float depth = view.Depth(w);
        if (!view.InRange(depth)) continue;
        const auto at = view.ToSurface(w);
        if (!at) continue;
        const float size = p.size * view.PixelsPerUnit(depth);
        if (size < 0.25f || p.color.a <= 0.0f) continue;
        if (!e.particlePicture) {
            // A small disc is its colour through a kept mask, at whole pixels of the surface.
            glm::ivec2 corner;
            cairo_surface_t* mask =
                t.discs && onePixelPerUnit
                    ? t.discs->Get({at->x + shift.x, at->y + shift.y}, size, &corner)
                    : nullptr;
            if (mask) {
                cairo_save(cr);
                cairo_identity_matrix(cr);
                SetSourceColor(cr, p.color);
                MaskSurface(cr, mask, corner.x, corner.y);
                cairo_restore(cr);
                continue;
            }
            cairo_arc(cr, at->x, at->y, size * 0.5f, 0.0, 2.0 * M_PI);
            SetSourceColor(cr, p.color);
            Fill(cr);
            continue;
        }
        if (onePixelPerUnit) {
            // Copied unscaled from the picture's raster at its whole-pixel size, at whole pixels.
            const int side = std::max(1, static_cast<int>(std::lround(size)));
            cairo_surface_t* img = t.pictures->Raster(*e.particlePicture, side, side);
            const double x = std::round(at->x + shift.x - side * 0.5);
            const double y = std::round(at->y + shift.y - side * 0.5);
            cairo_save(cr);
            cairo_identity_matrix(cr);
            if (IsWhite(p.color)) {
                cairo_set_source_surface(cr, img, x, y);
                Paint(cr, p.color.a);
            } else {
                SetSourceColor(cr, p.color);
                MaskSurface(cr, img, x, y);
            }
            cairo_restore(cr);
            continue;
        }
        const ImageSource img =
            PictureImage(t, *e.particlePicture, {size, size}, Color::White(), &e);
        cairo_save(cr);
        cairo_translate(cr, at->x - size * 0.5f, at->y - size * 0.5f);
        cairo_scale(cr, size / img.w, size / img.h);
        if (IsWhite(p.color)) {
            cairo_set_source_surface(cr, img.surface, 0, 0);
            Paint(cr, p.color.a);
        } else {
            // A tinted particle takes its colour, shaped by the picture.
            SetSourceColor(cr, p.color);
            MaskSurface(cr, img.surface, 0, 0);
        }
        cairo_restore(cr);
    }
}

void DrawItem(DrawTarget& t, const Projector& view, const Item& item) {
    if (item.emitter) return DrawParticles(t, view, *item.emitter);
    Renderer* r = item.renderer;
    switch (item.kind) {
        case Kind::Picture:
            return DrawPicture(t, view, static_cast<PictureRenderer&>(*r));
        case Kind::Quad:
            return DrawQuad(t, view, static_cast<QuadRenderer&>(*r));
        case Kind::Sprite:
            return DrawSprite(t, view, static_cast<SpriteRenderer&>(*r));
        case Kind::Line:
            return DrawLine(t, view, static_cast<LineRenderer&>(*r));
        case Kind::TextMesh:
            return DrawTextMesh(t, view, static_cast<TextMesh&>(*r));
        case Kind::Other:
            return;
    }
}

// The look of a flat renderer from its fields and its camera's view (0 for the kinds that are
// measured every time: lines, texts and particles have looks of their own in PieceCache).
std::uint64_t ItemLook(const Item& item, std::uint64_t view) {
    if (item.emitter) return 0;
    const Renderer& r = *item.renderer;
    Look l(view);
    l.Mix(static_cast<int>(item.kind)).Mix(r.EffectiveColor());
    switch (item.kind) {
        case Kind::Picture: {
            const auto& p = static_cast<const PictureRenderer&>(r);
            l.Mix(p.picture.get()).Mix(p.size).Mix(p.pivot).Mix(p.flipX).Mix(p.flipY);
            break;
        }
        case Kind::Quad: {
            const auto& q = static_cast<const QuadRenderer&>(r);
            l.Mix(q.size).Mix(q.pivot);
            if (const Material* m = q.sharedMaterial().get()) {
                l.Mix(m->mainTexture.get()).Mix(m->mainTextureOffset).Mix(m->mainTextureScale);
                if (m->mainTexture) l.Mix(static_cast<int>(m->mainTexture->wrap));
            }
            break;
        }
        case Kind::Sprite: {
            const auto& s = static_cast<const SpriteRenderer&>(r);
            l.Mix(s.sprite.get()).Mix(s.flipX).Mix(s.flipY);
            if (s.sprite)
                l.Mix(s.sprite->texture.get())
                    .Mix(s.sprite->rect)
                    .Mix(s.sprite->pivot)
                    .Mix(s.sprite->pixelsPerUnit);
            break;
        }
        default:
            return 0;
    }
    // The item's position was asked when it was collected, which brought its whole chain up to
    // date, and nothing has been written since: only its own fields need comparing again.
    return l.Mix(r.transform().WorldMatrixUnderFreshParent()).value();
}

bool BySortingOrderThenDepth(const Item& a, const Item& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

// Sorts the pieces as a stable sort by order and depth would. No two pieces share a place in the
// walk, so without a NaN depth only one order is sorted: last frame's, when it still is, is that
// order, found with one comparison per piece rather than a sort and its buffer.
void SortPieces(std::vector<Item>& items, std::vector<std::uint32_t>* last) {
    const bool total =
        std::none_of(items.begin(), items.end(), [](const Item& i) { return std::isnan(i.depth); });
    if (last && total && last->size() == items.size()) {
        thread_local std::vector<Item> tried;
        tried.clear();
        bool fits = true;
        for (std::uint32_t at : *last) {
            if (at >= items.size()) {
                fits = false;
                break;
            }
            tried.push_back(items[at]);
        }
        // Sorted with the same count is a permutation too: places never repeat in a sorted list.
        if (fits && std::is_sorted(tried.begin(), tried.end(), BySortingOrderThenDepth) &&
            std::adjacent_find(tried.begin(), tried.end(), [](const Item& a, const Item& b) {
                return a.sequence == b.sequence;
            }) == tried.end()) {
            items.swap(tried);
            return;
        }
    }
    if (!last) {
        std::stable_sort(items.begin(), items.end(), BySortingOrderThenDepth);
        return;
    }
    thread_local std::vector<std::uint32_t> places;
    places.resize(items.size());
    for (std::uint32_t i = 0; i < places.size(); ++i)
        places[i] = i;
    std::stable_sort(places.begin(), places.end(), [&](std::uint32_t a, std::uint32_t b) {
        return BySortingOrderThenDepth(items[a], items[b]);
    });
    thread_local std::vector<Item> sorted;
    sorted.clear();
    for (std::uint32_t at : places)
        sorted.push_back(items[at]);
    items.swap(sorted);
    *last = places;
}

void Collect(const WorldWalk& walk, const Camera& camera, const Projector& view,
             std::vector<Item>& items, std::vector<std::uint32_t>* lastOrder) {
    for (const auto& [r, sequence] : walk.shownRenderers()) {
        if (!r->IsDrawn() || !camera.DrawsLayer(r->gameObject().layer)) continue;
        const float depth = view.Depth(r->transform().GetPosition());
        const Kind kind = KindOf(*r);
        // Lines are placed by their points, not their object.
        if (kind != Kind::Line && !view.InRange(depth)) continue;
        items.push_back({r->sortingOrder, depth, sequence, r, nullptr, kind});
    }
    for (const auto& [e, sequence] : walk.shownEmitters()) {
        if (!e->isActiveAndEnabled() || e->particleCount() == 0 ||
            !camera.DrawsLayer(e->gameObject().layer))
            continue;
        items.push_back(
            {e->sortingOrder, view.Depth(e->transform().GetPosition()), sequence, nullptr, e});
    }
    SortPieces(items, lastOrder);
}

}  // namespace

namespace {

// What every piece seen by one camera shares: its view, its pixels and the pieces themselves. The
// camera's own step keeps it; the pieces' steps point into it, so that each of them is small
// enough to sit inside its std::function with no allocation of its own.
struct CameraPass {
    std::optional<Projector> view;
    Rect pixels;
    std::vector<Item> items;
};

// A pass for this frame: one that no step holds any more (the last frame's steps are gone once
// the list is taken again) is used again with the room its pieces had, rather than made anew.
std::shared_ptr<CameraPass> PassFor(const Camera& camera, const DrawTarget& t) {
    thread_local std::vector<std::shared_ptr<CameraPass>> kept;
    std::shared_ptr<CameraPass> pass;
    for (const auto& k : kept)
        if (k.use_count() == 1) {
            pass = k;
            break;
        }
    if (!pass) {
        pass = std::make_shared<CameraPass>();
        // A few cameras' worth; passes still held elsewhere (another renderer's steps) are not.
        if (kept.size() < 4) kept.push_back(pass);
    }
    pass->view.emplace(camera, t);
    pass->items.clear();
    return pass;
}

}  // namespace

void CollectWorld(DrawTarget& t, const Scene& scene, std::vector<DrawStep>& steps) {
    WorldWalk fresh;
    WorldWalk& walk = t.walk ? *t.walk : fresh;
    walk.Take(scene);
    for (Camera* camera : Camera::AllInDrawOrder(scene)) {
        std::shared_ptr<CameraPass> pass = PassFor(*camera, t);
        const Projector& view = *pass->view;
        const Rect pixels = camera->pixelRect();
        pass->pixels = pixels;
        Collect(walk, *camera, view, pass->items, t.walk ? &walk.LastOrderOf(camera) : nullptr);
        const bool clears = camera->clearFlags == CameraClearFlags::SolidColor ||
                            camera->clearFlags == CameraClearFlags::Skybox;
        const Color background = camera->backgroundColor.WithAlpha(1.0f);
        const bool whole = pixels.x <= 0 && pixels.y <= 0 && pixels.xMax() >= t.screenWidth &&
                           pixels.yMax() >= t.screenHeight;
        const std::uint64_t viewLook = view.Look();
        steps.push_back({camera,
                         [pass, clears, background](DrawTarget& t) {
                             if (!clears) return;
                             cairo_save(t.cr);
                             t.RectPath(pass->pixels);
                             cairo_clip(t.cr);
                             SetSourceColor(t.cr, background);
                             Paint(t.cr);
                             cairo_restore(t.cr);
                         },
                         clears && whole,
                         Look(viewLook).Mix(pixels).Mix(clears).Mix(background).value()});
        // The pieces' steps run while the camera's step (which keeps the pass) is in the list.
        const CameraPass* shared = pass.get();
        for (const Item& item : shared->items) {
            const void* key = item.emitter ? static_cast<const void*>(item.emitter)
                                           : static_cast<const void*>(item.renderer);
            steps.push_back({key,
                             [shared, at = &item](DrawTarget& t) {
                                 cairo_save(t.cr);
                                 t.RectPath(shared->pixels);
                                 cairo_clip(t.cr);
                                 DrawItem(t, *shared->view, *at);
                                 cairo_restore(t.cr);
                             },
                             false, ItemLook(item, viewLook)});
        }
    }
}

void DrawWorld(DrawTarget& t, const Scene& scene) {
    std::vector<DrawStep> steps;
    CollectWorld(t, scene, steps);
    for (const DrawStep& step : steps)
        step.draw(t);
}

}  // namespace eng::platform
