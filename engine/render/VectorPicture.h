#pragma once
// A drawing made of vector paths: a name, a logical size and the function that paints it. The
// platform rasterizes a cacheable picture once per pixel size (keyed by CacheKey) and redraws it
// only when that size changes; a picture that is not cacheable is painted again every frame.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/Painter.h"

namespace eng {

struct VectorPicture {
    std::string name;
    glm::vec2 size{100.0f, 100.0f};  // logical units; the drawing fills (0,0)-(size), y down
    std::function<void(Painter&)> draw;
    bool cacheable = true;

    // "name@WxH" for a raster of W x H pixels.
    std::string CacheKey(int pixelWidth, int pixelHeight) const;
    // Paints into a painter whose units are pixels of a W x H raster (scales to fit).
    void PaintInto(Painter& painter, int pixelWidth, int pixelHeight) const;
};

using PicturePtr = std::shared_ptr<const VectorPicture>;

PicturePtr MakePicture(std::string name, glm::vec2 size, std::function<void(Painter&)> draw,
                       bool cacheable = true);

}  // namespace eng
