#pragma once
// One frame of the game as a picture: the world through its cameras, the interface on top, then
// the simulated phone's screens. It draws into an ARGB32 Cairo surface of any pixel size, fitting
// the game's screen (Screen.h, e.g. 540x960) into it with black bars where the shapes differ.
// The window and the headless screenshot use this same code, so their pixels are the same.
//
// With TrackChanges(true) (the window) each frame is first measured piece by piece (DrawMeasure.h)
// and only the rectangles where something changed since the last frame are drawn again
// (changed()), from the black under the picture up; a frame where nothing changed draws nothing.
// The picture is the same, pixel for pixel, as one drawn whole.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DirtyRegion.h"
#include "engine/platform/DrawStep.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PictureCache.h"
#include "engine/platform/Surface.h"
#include "engine/platform/TextureCache.h"

namespace eng {
class Engine;
class Scene;
class SimulatedHost;
}  // namespace eng

namespace eng::platform {

class FrameRenderer {
  public:
    // Draws the engine's scene into a picture of w x h pixels.
    void Render(Engine& engine, int width, int height);
    // The same with the parts given directly (host may be null).
    void Render(const Scene& scene, const SimulatedHost* host, int width, int height);

    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const;
    int height() const;
    // Pixel rows of the last frame (ARGB32 in native byte order, premultiplied).
    const std::uint8_t* data() const;
    int stride() const;
    Color PixelAt(int x, int y) const { return ReadPixel(surface_.get(), x, y); }
    bool WritePng(const std::string& path, std::string* error) const;

    // Draw only what changed (see above); off by default: every frame is drawn whole.
    void TrackChanges(bool on);
    bool tracksChanges() const { return tracking_; }
    // The surface rectangles the last Render drew (the whole surface when it drew everything;
    // empty when nothing had changed).
    const std::vector<PixelRect>& changed() const { return changed_; }

    // Where the game's screen went in the last frame.
    const Letterbox& letterbox() const { return box_; }
    PictureCache& pictures() { return pictures_; }
    TextureCache& textures() { return textures_; }

  private:
    void DrawSteps(DrawTarget& target, const PixelRect* area, const SimulatedHost* host,
                   bool overlay);
    void DrawInto(DrawTarget& target, const PixelRect* area, const SimulatedHost* host,
                  bool overlay);

    SurfacePtr surface_;
    SurfacePtr scratch_;  // where changed areas are drawn before they are copied in
    Letterbox box_;
    bool tracking_ = false;
    static constexpr int kBusyFrames = 10;  // frames changed nearly whole in a row...
    static constexpr int kRestFrames = 60;  // ...then this many drawn whole without measuring
    int busy_ = 0;
    int resting_ = 0;
    bool overlayShown_ = false;
    std::vector<DrawStep> steps_;
    std::vector<DrawnPiece> pieces_, lastPieces_;
    std::vector<PixelRect> changed_;
    PictureCache pictures_;
    TextureCache textures_;
};

}  // namespace eng::platform
