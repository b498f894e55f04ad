#pragma once
// The game's own icon: the pet in its natural fur, smiling from a rounded tile. The desktop's
// menu icons (every size and the SVG) and the window's icon are all painted from this picture.
#include "engine/render/VectorPicture.h"

namespace art {

// 100 x 100 units, square; the tile leaves a small clear margin for the outline.
eng::VectorPicture AppIcon();

}  // namespace art
