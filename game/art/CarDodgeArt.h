#pragma once
// The drawings of the car dodge: cars seen from above (the player's and the oncoming ones), the
// player's wrecked car, the road tile that scrolls, roof lamps, the blasts and the small effects.
#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace art {

// A car from above, nose up, in a 100 x 170 picture; `body` is its paint.
eng::PicturePtr CarTopPicture(const eng::Color& body);
// The player's car after the crash: scorched, dented, glass broken.
eng::PicturePtr WreckedCarPicture();
// One tile of the road, 100 x 100: three lanes with dashed lines, kerbs and verges; it repeats
// vertically without a seam.
eng::PicturePtr RoadTilePicture();
// A round roof lamp with its glow.
eng::PicturePtr RoofLampPicture(const eng::Color& light);
// One of four blasts (variant 0..3): a star of flame with smoke, 100 x 100.
eng::PicturePtr BlastPicture(int variant);
// The first puff of smoke and sparks shown the moment the car is hit.
eng::PicturePtr CrashPuffPicture();
// A four-pointed sparkle (coin picked up, point scored).
eng::PicturePtr SparklePicture(const eng::Color& colour);

}  // namespace art
