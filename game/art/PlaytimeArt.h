#pragma once
// The pictures of play: the mini-game console of the living room, the colour circle's wheel
// and pointer, and the activities' things (treadmill, weights, guitar, curtain, drums and
// xylophone). 100-unit pictures unless they say otherwise.
#include <array>

#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace art {

// A handheld game console standing on the floor.
eng::PicturePtr ConsolePicture();
// The colour circle's wheel: four quarter sectors, sector i drawn from angle 90° × i
// (anticlockwise from the right, as the world's rotation turns), in `colours[i]`.
eng::PicturePtr ColourWheelPicture(const std::array<eng::Color, 4>& colours);
// The pointer under the wheel: a white drop pointing up; its sprite is tinted the wanted colour.
eng::PicturePtr ColourPointerPicture();

// The activities: a treadmill (its button and the belt under the running pet), a dumbbell, a
// guitar, the stage curtain (100 x 160, red velvet folds), the drum set with the xylophone in
// front of the pet (160 x 100), and a xylophone key of the music mode's keyboard (its bar's
// colour).
eng::PicturePtr TreadmillPicture();
eng::PicturePtr TreadmillBeltPicture();
eng::PicturePtr DumbbellPicture();
eng::PicturePtr GuitarPicture();
eng::PicturePtr StageCurtainPicture();
eng::PicturePtr InstrumentsPicture();
eng::PicturePtr XylophoneKeyPicture(const eng::Color& bar);
eng::PicturePtr DrumKeyPicture(const eng::Color& skin);

}  // namespace art
