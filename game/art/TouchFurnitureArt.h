#pragma once
// The living room's two touchable things, the panda figure and the chair, their sounds, and the
// scratch marks a defending paw leaves on the screen.
#include "engine/audio/AudioClip.h"
#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr PandaFigure();   // 100 x 110: a sitting panda toy
eng::PicturePtr Chair();         // 100 x 120: a wooden chair seen from the front
eng::PicturePtr ScratchMarks();  // 100 x 100: three claw strokes
eng::ClipPtr PandaSqueak();      // a rubber toy's squeak and a giggle
eng::ClipPtr ChairCreak();       // a short woody creak

}  // namespace art
