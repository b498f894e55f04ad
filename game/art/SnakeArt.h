#pragma once
// The snake's pictures (a teal snake on green grass): the head (looking right, with its eyes and tongue), a body segment, the
// apple it eats, the grass of its field in cells, the fence around it, and the round arrow
// buttons that steer it. 100-unit pictures unless they say otherwise.
#include <string>

#include "engine/render/VectorPicture.h"

namespace art {

eng::PicturePtr SnakeHeadPicture();
eng::PicturePtr SnakeSegmentPicture();
eng::PicturePtr SnakeApplePicture();
// The field's grass, `columns` x `rows` cells of two greens (a picture of 20 units a cell).
eng::PicturePtr SnakeGrassPicture(int columns, int rows);
// A fence rail along the field's side, `length` x `thickness` in world proportion.
eng::PicturePtr SnakeFencePicture(float length, float thickness);
// A round steering button with its arrow: "up", "down", "left" or "right".
eng::PicturePtr SnakeArrowButtonPicture(const std::string& direction);

}  // namespace art
