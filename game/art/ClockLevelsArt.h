#pragma once
// The clock game's drawings, in white and light greys so that the game tints them with its
// level colours: the clock face with its ticks, the two hands (slim when idle, an arrow on the
// current clock), the centre cap, the inner ring of the current clock, the flying point, and
// the decorative clock of the level list.
#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr ClockFacePicture();
eng::PicturePtr ClockHandIdlePicture();
eng::PicturePtr ClockHandActivePicture();
eng::PicturePtr ClockCentrePicture();
eng::PicturePtr ClockInnerMarkPicture();
eng::PicturePtr ClockPointPicture();
eng::PicturePtr ClockHomePicture();         // the list's turning clock: face and ticks, in colour
eng::PicturePtr ClockHomeHandPicture();     // its hand
eng::PicturePtr ClockLevelButtonPicture();  // a round-cornered white tile for a level button
eng::PicturePtr ClockBackdropPicture();     // soft shapes behind the play field

}  // namespace art
