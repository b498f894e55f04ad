#pragma once
// The pictures and the jump sound of tap and jump: the ball (a round kitten), a bar (a candy
// stick, 450 x 40 units), the grassy ground the ball starts on (600 x 140), the tapping finger of
// the tutorial, a sparkle star, and a soft cloud for the sky.
#include "engine/audio/AudioClip.h"
#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr JumpBallPicture();
eng::PicturePtr JumpBarPicture();
eng::PicturePtr JumpGroundPicture();
eng::PicturePtr TapFingerPicture();
eng::PicturePtr SparklePicture();
eng::PicturePtr CloudPicture();

// A springy "boing" upward, named "ballUp".
eng::ClipPtr JumpSound();

}  // namespace art
