#pragma once
// One piece of a frame's draw list: what draws it (the component, as a key that stays the same
// from frame to frame) and how to draw it. The frame renderer runs the steps in order, once to
// measure them (DrawMeasure.h) and again, where something changed, to paint. Steps may share
// data kept by an earlier step of the same list (a camera's step keeps what its pieces' steps
// read), so a list is run while it is whole, within the frame it was taken for.
#include <cstdint>
#include <functional>

#include "engine/platform/DrawTarget.h"

namespace eng::platform {

struct DrawStep {
    const void* key = nullptr;
    std::function<void(DrawTarget&)> draw;
    // Paints every pixel of the game's screen opaque (a camera clearing the whole screen): what
    // was under it does not show, so the frame needs no black under it.
    bool coversScreen = false;
    // The piece's look from its own fields (Look.h); 0 when it has none and must be measured.
    std::uint64_t look = 0;
};

}  // namespace eng::platform
