#pragma once
// A vector picture written to a file: PNG rasters at any pixel size, and SVG (the same paths,
// through Cairo's SVG surface). Used for the desktop's icons and the window's icon.
#include <string>

#include "engine/platform/Surface.h"
#include "engine/render/VectorPicture.h"

namespace eng::platform {

// The picture painted into a cleared width x height raster (scaled to fit, as drawn in game).
SurfacePtr RasterizePicture(const VectorPicture& picture, int width, int height);

// False with a one-line reason in *error when the file cannot be written.
bool WritePicturePng(const VectorPicture& picture, const std::string& path, int width, int height,
                     std::string* error);
// An SVG document width x height points large.
bool WritePictureSvg(const VectorPicture& picture, const std::string& path, int width, int height,
                     std::string* error);

}  // namespace eng::platform
