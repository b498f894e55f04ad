#pragma once
// Vector pictures rasterized once and kept: each raster is cached under the picture's CacheKey
// ("name@WxH"), so a picture is painted again only when the size it is drawn at changes (the
// window was resized, or the game scaled it). A picture whose drawn size keeps changing (a tween)
// is rasterized at sizes rounded up to steps of about 19% until it has rested for kSteadyFrames,
// so an animation does not paint it again every frame. Rasters unused for a while are dropped.
// Pictures that are not cacheable are painted afresh each time and kept for the frame only.
#include <cstdint>
#include <deque>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <utility>

#include "engine/platform/Surface.h"
#include "engine/render/VectorPicture.h"

namespace eng::platform {

class PictureCache {
  public:
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kKeepFrames = 600;  // about ten seconds at 60 fps
    static constexpr std::int64_t kSteadyFrames = 10;
    static constexpr int kTurnedPerFrame = 16;

    // The raster size to use for a picture drawn w x h pixels large this frame by `drawer` (the
    // component drawing it: each drawer's size is watched on its own).
    glm::ivec2 RasterSize(const VectorPicture& picture, const void* drawer, float w, float h);
    // The picture painted into a w x h raster, tinted by the colour's red, green and blue
    // (alpha is not applied). Valid until the end of the frame at least.
    cairo_surface_t* Raster(const VectorPicture& picture, int w, int h,
                            const Color& tint = Color::White());

    // Turned or mirrored pictures: the picture painted through `linear` (the map from its unit
    // square to surface pixels, without the move) into a raster that just holds the turned square.
    // *corner is where the square's (0,0) corner lies in that raster. Cached under
    // "name@WxH~<linear>". At most kTurnedPerFrame new ones are painted in a frame (a scene full of
    // turned pictures would stall its first frame): past that it gives null, and the picture is
    // drawn from its upright raster this time.
    cairo_surface_t* TurnedRaster(const VectorPicture& picture, const cairo_matrix_t& linear,
                                  const Color& tint, glm::vec2* corner);
    // Has this drawer's picture kept its turn (and size) for kSteadyFrames? A picture that is
    // turning is drawn from its upright raster instead, so it is not painted again every frame.
    bool TurnIsSteady(const VectorPicture& picture, const void* drawer,
                      const cairo_matrix_t& linear);

    // Ends a frame: frame-only rasters go, long-unused ones too.
    void EndFrame();
    void Clear();

    bool Contains(const std::string& key) const { return entries_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    // Times a picture was painted into a raster, since the start.
    std::int64_t rasterizations() const { return rasterizations_; }

    // Rounds a size up to the next step (1, 2, ... 8, then steps of 2^(1/4)).
    static int StepUp(float pixels);

  private:
    struct Entry {
        SurfacePtr raster;
        TintedCopies tinted;
        std::int64_t lastUsed = 0;
    };
    struct Motion {
        glm::ivec2 lastSize{0};
        std::int64_t changedAt = 0;
        bool moving = false;
        std::int64_t lastUsed = 0;
    };
    struct Turn {
        glm::ivec4 last{0};
        std::int64_t changedAt = 0;
        std::int64_t lastUsed = 0;
    };
    SurfacePtr Paint(const VectorPicture& picture, int w, int h);
    // The maps' entries last found for a picture object (and a drawer), so that a piece drawn
    // again at the same size does not build its key string and search the map at each call.
    // Entries are only erased by a sweep or Clear, which forget these too; the name is checked
    // so that a new picture at a freed one's address finds its own.
    struct RasterMemo {
        std::string name;
        int w = 0, h = 0;
        Entry* entry = nullptr;
    };
    // A watch (of a size or a turn) kept per picture name and drawer, remembered per picture
    // object and drawer.
    template <class Watch>
    struct WatchMemo {
        std::string name;
        Watch* watch = nullptr;
    };
    // The picture's watch for the drawer, through its memo; *first when it was made just now.
    template <class Watch>
    static Watch& WatchOf(
        std::map<std::pair<const VectorPicture*, const void*>, WatchMemo<Watch>>& memos,
        std::map<std::pair<std::string, const void*>, Watch>& watches, const VectorPicture& picture,
        const void* drawer, bool* first);
    struct TurnedMemo {
        std::string name;
        int w = 0, h = 0;
        glm::ivec4 turn{0};
        Entry* entry = nullptr;
    };
    void ForgetMemos();
    // Is a raster of the picture at this size kept? Entered: the entry under a key, made if new.
    bool HasRaster(const VectorPicture& picture, glm::ivec2 size);
    Entry& Entered(const std::string& key);
    // A size found not kept, while no raster has been added since.
    struct AbsentMemo {
        std::string name;
        glm::ivec2 size{0};
        std::int64_t added = -1;
    };

    std::map<std::string, Entry> entries_;
    std::map<std::pair<std::string, const void*>, Motion> motion_;
    std::map<std::pair<std::string, const void*>, Turn> turns_;
    std::map<const VectorPicture*, RasterMemo> rasterMemos_;
    std::map<std::pair<const VectorPicture*, const void*>, WatchMemo<Motion>> motionMemos_;
    std::map<std::pair<const VectorPicture*, const void*>, WatchMemo<Turn>> turnMemos_;
    std::map<const VectorPicture*, TurnedMemo> turnedMemos_;
    std::map<const VectorPicture*, AbsentMemo> absentMemos_;
    std::int64_t entriesAdded_ = 0;  // rasters added to entries_ since the start
    std::deque<SurfacePtr> frameOnly_;
    std::int64_t frame_ = 0;
    std::int64_t nextSweep_ = 0;  // the first frame anything can have been unused too long
    std::int64_t rasterizations_ = 0;
    int turnedLeft_ = kTurnedPerFrame;
};

}  // namespace eng::platform
