#pragma once
// The pet's eyes, one picture per eye so that each eye's material can take its own texture.
// A wardrobe "eyes" item names both: "Textures/wardrobe/eyes/<id>/left" and ".../right".
#include <string>

#include "engine/render/VectorPicture.h"

namespace art {

enum class EyeSide { Left, Right };  // the pet's own sides: its left eye is on the viewer's right

inline constexpr int kEyeVariants = 6;
inline constexpr float kEyeWidth = 70.0f;
inline constexpr float kEyeHeight = 90.0f;

// One eye of an eye variant (0 = the wardrobe's first eyes, brown), 70 x 90 units, named
// "eye-<variant>-left|right". Variants past the last wrap around.
eng::VectorPicture EyePicture(int variant, EyeSide side);
eng::PicturePtr EyePicturePtr(int variant, EyeSide side);

// Draws one eye into a 70 x 90 box.
void DrawEye(eng::Painter& p, int variant, EyeSide side);

}  // namespace art
