#pragma once
// The living room's wardrobe, drawn in three pieces so that it can open: the cabinet with its
// inside (a rail of hanging clothes and a shelf of hats), and its two doors.
#include "engine/render/VectorPicture.h"

namespace art {

// 120 x 150 units: the open cabinet.
eng::PicturePtr WardrobeCabinetPicture();
// 60 x 150 units: a door, its knob towards the middle of the cabinet.
eng::PicturePtr WardrobeDoorPicture(bool left);

}  // namespace art
