#pragma once
// The pictures and sounds of maze balls: the player's smiling ball, the grumpy enemy ball, the
// soft shadow under a ball (drawn lying on the floor), the coin beside the coin count, and the
// level-up chime. 100-unit pictures.
#include "engine/audio/AudioClip.h"
#include "engine/render/Color.h"
#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr MazePlayerBallPicture();
eng::PicturePtr MazeEnemyBallPicture();
eng::PicturePtr MazeBallShadowPicture();
eng::PicturePtr MazeCoinPicture();
// The cream plate behind the coin count (170 x 60).
eng::PicturePtr MazeHudPlatePicture();

// A bright rising chime with a sparkle: a level passed and its coins earned ("LevelUp").
eng::ClipPtr MazeLevelUpSound();

}  // namespace art
