#pragma once
// One frame of the game as a picture: the world through its cameras, the interface on top, then
// the simulated phone's screens. It draws into an ARGB32 Cairo surface of any pixel size, fitting
// the game's screen (Screen.h, e.g. 540x960) into it with black bars where the shapes differ.
// The window and the headless screenshot use this same code, so their pixels are the same.
//
// With TrackChanges(true) (the window) each frame is first measured piece by piece (DrawMeasure.h;
// a piece whose look, made from its own fields, has settled keeps its last measure) and only the
// rectangles where something changed since the last frame are drawn again (changed()); a frame
// where nothing changed draws nothing. The pieces at the bottom of the draw list that stopped
// changing are kept as a still layer: changed areas start as a copy of it and only the pieces
// above it are drawn again. The picture is the same, pixel for pixel, as one drawn whole.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DirtyRegion.h"
#include "engine/platform/DiscMasks.h"
#include "engine/platform/DrawStep.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/PictureCache.h"
#include "engine/platform/PieceCache.h"
#include "engine/platform/Surface.h"
#include "engine/platform/TextureCache.h"
#include "engine/platform/WorldWalk.h"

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
    // Draws into pixels the caller keeps (the window's own surface, laid out as ARGB32 with
    // `stride` bytes a row) instead of a picture of its own, so that nothing is copied to show
    // it. The pixels must keep what was drawn into them until the next call; other pixels (a new
    // window surface) get a whole frame.
    void RenderInto(Engine& engine, std::uint8_t* pixels, int width, int height, int stride);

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
    PieceCache& pieces() { return pieceCache_; }

    // How many pieces from the bottom of the draw list the still layer holds (0: none).
    std::size_t layerPieces() const { return layer_ ? layerPieces_.size() : 0; }
    // Frames drawn over the still layer rather than from the bottom up, since the start.
    std::int64_t framesOverLayer() const { return framesOverLayer_; }
    // Frames whose changed areas were drawn straight into the frame, without the scratch
    // picture (every piece drawn lay inside them), since the start.
    std::int64_t framesDrawnInPlace() const { return framesInPlace_; }
    // How many times the scene was walked for its renderers (kept between frames: WorldWalk.h).
    int sceneWalks() const { return walk_.walks(); }

  private:
    void RenderFrame(const Scene& scene, const SimulatedHost* host, bool fresh);
    void DrawWhole(DrawTarget& target, const SimulatedHost* host, bool overlay);
    // The areas may grow (see GrowOverPieces); they are what was drawn after.
    void DrawAreas(DrawTarget& target, std::vector<PixelRect>& areas, std::size_t from);
    // The pieces [from, to) (those reaching into the areas, or all), then the phone's screens
    // when given. From the bottom (from 0) under areas, black is painted under the pieces first
    // when `blackUnder`. They are cut to the game's screen, or to the areas with `clipToAreas`.
    void DrawPieces(DrawTarget& target, const std::vector<PixelRect>* areas,
                    const SimulatedHost* overlay, std::size_t from, std::size_t to,
                    bool blackUnder = true, bool clipToAreas = false);
    // Grows the areas by the pieces from `from` up that reach into them and out, until every
    // piece reaching into them lies wholly inside one (pieces that clip exactly need not). False
    // when that takes more than kGrowRounds rounds (the areas are then left half grown).
    bool GrowOverPieces(std::vector<PixelRect>& areas, std::size_t from) const;
    static constexpr int kGrowRounds = 4;
    // Black where the frame's pieces do not paint (within the context's clip): everything, or only
    // outside the whole pixels an opaque room covers.
    void PaintBlack(cairo_t* cr, int width, int height) const;
    // The whole pixels of the viewport the game's screen covers entirely.
    PixelRect CoveredByRoom() const;
    // The still layer: the pieces at the bottom of the draw list that have not changed for
    // kStillFrames, drawn once as a picture of their own. The frame's changed areas are then a
    // copy of it with only the pieces above drawn again.
    std::size_t ValidLayerPieces() const;
    std::size_t StillPieces() const;
    void MakeLayer(DrawTarget& target, std::size_t count);
    // Copies the areas of `from` (a surface of the frame's size) into the context's surface.
    static void CopyAreas(cairo_t* cr, cairo_surface_t* from, const std::vector<PixelRect>& areas);

    SurfacePtr surface_;
    std::uint8_t* outside_ = nullptr;  // the caller's pixels surface_ draws into, if any
    SurfacePtr scratch_;               // where changed areas are drawn before they are copied in
    std::int64_t scratchUsedAt_ = 0;
    static constexpr std::int64_t kKeepScratchFrames = 120;
    Letterbox box_;
    bool tracking_ = false;
    static constexpr int kBusyFrames = 10;  // frames changed nearly whole in a row...
    static constexpr int kRestFrames = 60;  // ...then this many drawn whole without measuring
    int busy_ = 0;
    int resting_ = 0;
    bool overlayShown_ = false;
    std::vector<DrawStep> steps_;
    std::vector<DrawnPiece> pieces_, lastPieces_;
    std::vector<std::uint64_t> looks_, lastLooks_;  // each piece's look (DrawStep::look)
    std::vector<std::int64_t> lookSince_;           // per piece: its look unchanged since
    // Frames a look must stay the same before its last measure is trusted.
    static constexpr std::int64_t kSettledFrames = 12;
    std::vector<PixelRect> changed_;
    static constexpr std::int64_t kStillFrames = 30;  // unchanged this long: into the layer
    std::int64_t frame_ = 0;
    std::vector<std::int64_t> stillSince_;  // per piece of the draw list: unchanged since
    SurfacePtr layer_;
    std::vector<DrawnPiece> layerPieces_;  // the pieces in the layer, as measured then
    std::int64_t layerMadeAt_ = 0;
    std::int64_t framesOverLayer_ = 0;
    std::int64_t framesInPlace_ = 0;
    PictureCache pictures_;
    TextureCache textures_;
    PieceCache pieceCache_;
    DiscMasks discs_;
    WorldWalk walk_;
};

}  // namespace eng::platform
