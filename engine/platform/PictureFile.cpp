/*
 * Paints a picture through Cairo into an image or SVG surface, with one shared Paint step.
 * RasterizePicture gives the raster in memory and WritePicturePng saves that same raster, while
 * WritePictureSvg has Cairo record the painting as a document. Both writers turn a Cairo status
 * into a false result and a reason.
 */
#include "engine/platform/PictureFile.h"

#include <cairo-svg.h>

#include "engine/platform/CairoPainter.h"

namespace eng::platform {

namespace {

void Paint(cairo_surface_t* surface, const VectorPicture& picture, int width, int height) {
    // Declared before the painter that borrows it, so it is released after it, and before the
    // caller flushes or finishes the surface.
    ContextPtr cr(cairo_create(surface));
    CairoPainter painter(cr.get());
    picture.PaintInto(painter, width, height);
}

// Callers that pass a null error still get the false result.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

}  // namespace

SurfacePtr RasterizePicture(const VectorPicture& picture, int width, int height) {
    SurfacePtr surface = MakeSurface(width, height);
    Paint(surface.get(), picture, width, height);
    cairo_surface_flush(surface.get());
    return surface;
}

bool WritePicturePng(const VectorPicture& picture, const std::string& path, int width, int height,
                     std::string* error) {
    SurfacePtr surface = RasterizePicture(picture, width, height);
    const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write " + path + " (" + cairo_status_to_string(status) + ")");
    return true;
}

bool WritePictureSvg(const VectorPicture& picture, const std::string& path, int width, int height,
                     std::string* error) {
    SurfacePtr surface(cairo_svg_surface_create(path.c_str(), width, height));
    // A path that cannot be opened shows up here, before anything is painted.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write " + path + " (" +
                               cairo_status_to_string(cairo_surface_status(surface.get())) + ")");
    Paint(surface.get(), picture, width, height);
    // Finishing writes out the rest of the document, so the status is read only afterwards; a full
    // disk would otherwise go unnoticed.
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS)
        return Fail(error, "cannot write " + path + " (" + cairo_status_to_string(status) + ")");
    return true;
}

}  // namespace eng::platform
