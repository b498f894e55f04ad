#pragma once
// Drawing without painting: the same drawing code, run with a DrawMeasure attached to its Cairo
// context, paints nothing and instead sums up what it would have painted, as a fingerprint of
// everything that decides its pixels (places, paths, colours, images, clips) and the box of
// surface pixels it would touch. The frame renderer measures every piece of the draw list this
// way and redraws only where a fingerprint changed.
//
// The drawing code calls Fill, Stroke, Paint and MaskSurface below instead of cairo_fill,
// cairo_stroke, cairo_paint_with_alpha and cairo_mask_surface; with no measure attached they are
// exactly those calls.
#include <cairo.h>

#include <cstdint>

namespace eng::platform {

struct PixelBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // surface pixels, y down; empty when x1 <= x0
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    void Add(const PixelBox& b);
};

class DrawMeasure {
  public:
    // The measure attached to a context, if any.
    static DrawMeasure* Of(cairo_t* cr);
    // Attaches (or with null detaches) a measure; the context then paints nothing.
    static void Attach(cairo_t* cr, DrawMeasure* measure);

    void Reset();
    std::uint64_t fingerprint() const { return hash_; }
    const PixelBox& box() const { return box_; }
    // Whether everything measured since Reset was a copy of an image's pixels to whole-pixel
    // places, over what is there, under a clip of whole-pixel rectangles (or nothing at all). Such
    // a piece drawn under a further clip of whole pixels paints, inside it, exactly the pixels it
    // paints without: each pixel comes from one image pixel and the one below, so it can be drawn
    // again in part. Anything filtered, antialiased or cut by a path is drawn whole instead.
    bool clipsExactly() const { return exact_; }

    void Mix(std::uint64_t value);
    void Mix(double value);
    void Mix(const void* pointer) {
        Mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    }
    // An image by identity: a number given to each Cairo surface the first time it is seen, so a
    // new image at the address of a freed one still counts as new.
    void MixSurface(cairo_surface_t* surface);
    // The context's matrix, source, clip and operator: what any painting of it depends on.
    void MixState(cairo_t* cr);
    // A box in the context's user space, cut to its clip, joins the touched pixels.
    void AddUserBox(cairo_t* cr, double x0, double y0, double x1, double y1);
    // The operator and the clip (on the surface): what a copy at whole pixels depends on besides
    // its image and place.
    void MixOperatorAndClip(cairo_t* cr);
    // An image's pixels copied to the surface's pixels [x, x + w) x [y, y + h) with the context's
    // operator: those pixels, cut to the clip, join the touched ones exactly (no fringe).
    void AddWholePixels(cairo_t* cr, int x, int y, int w, int h);

  private:
    std::uint64_t hash_ = 0;
    PixelBox box_;
    bool exact_ = true;
};

// The leaf operations of the drawing code: paint, or measure when a measure is attached.
void Fill(cairo_t* cr);
void Stroke(cairo_t* cr);
void Paint(cairo_t* cr, double alpha = 1.0);
void MaskSurface(cairo_t* cr, cairo_surface_t* mask, double x, double y);

}  // namespace eng::platform
