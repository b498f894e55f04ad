#pragma once
// Pictures of bath time and bedtime: a foam bubble, a water drop, the stink lines, a lamp's glow
// and its pool of light, the moonlit window by night and by day, the moonlight over the sleeping
// room, and one floating Z.
#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr FoamBubblePicture();
eng::PicturePtr WaterDropPicture();
eng::PicturePtr StinkLinesPicture();
eng::PicturePtr LampGlowPicture();
eng::PicturePtr LightPoolPicture();
eng::PicturePtr WindowDayPicture();
eng::PicturePtr WindowNightPicture();
// The night shade over the whole screen: deep blue, lighter where the moonlight falls.
eng::PicturePtr NightShadePicture();
eng::PicturePtr SleepLetterPicture();

}  // namespace art
