/*
 * Makes pictures, names their rasters by pixel size and paints them scaled to a raster.
 */
#include "engine/render/VectorPicture.h"

namespace eng {

std::string VectorPicture::CacheKey(int pixelWidth, int pixelHeight) const {
    return name + "@" + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight);
}

void VectorPicture::PaintInto(Painter& painter, int pixelWidth, int pixelHeight) const {
    // Also keeps the divisions below away from zero.
    if (!draw || size.x <= 0 || size.y <= 0) return;
    painter.Save();
    // A 100x100 picture on a 200x50 raster scales by 2 and 0.5, so proportions may change; Restore
    // undoes the scale for the caller.
    painter.Scale(pixelWidth / size.x, pixelHeight / size.y);
    draw(painter);
    painter.Restore();
}

PicturePtr MakePicture(std::string name, glm::vec2 size, std::function<void(Painter&)> draw,
                       bool cacheable) {
    auto p = std::make_shared<VectorPicture>();
    p->name = std::move(name);
    p->size = size;
    p->draw = std::move(draw);
    p->cacheable = cacheable;
    return p;
}

}  // namespace eng
