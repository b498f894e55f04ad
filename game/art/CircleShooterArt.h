#pragma once
// The circle shooter's pictures (100-unit pictures) and its own sounds.
#include "engine/audio/AudioClip.h"
#include "engine/render/VectorPicture.h"

namespace art {

// The turning circle: a lilac wheel with a cream face and a star at its middle.
eng::PicturePtr ShooterWheelPicture();
// A good mark on the wheel's rim: a mint hoop with a dark opening (its top faces outwards).
eng::PicturePtr ShooterPocketPicture();
// A bad mark: a red spiky burr.
eng::PicturePtr ShooterSpikePicture();
// The ball: a rose ball of yarn.
eng::PicturePtr ShooterBallPicture();
// The launcher under the wheel: a little cannon pointing up on its round foot.
eng::PicturePtr ShooterLauncherPicture();

// A soft "pop" as a ball leaves the launcher.
eng::ClipPtr ShooterShotSound();

}  // namespace art
