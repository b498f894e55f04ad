#pragma once
// The window's icon (title bar, task switcher) painted from a vector picture.
#include <SDL.h>

#include "engine/render/VectorPicture.h"

namespace eng::platform {

inline constexpr int kWindowIconSide = 64;  // pixels; window managers scale it as they need

// Gives the window the picture as its icon, kWindowIconSide pixels square.
void SetWindowIcon(SDL_Window* window, const VectorPicture& picture);

// The picture's pixels as SDL wants them for an icon: straight (not premultiplied) alpha, ARGB.
SDL_Surface* IconSurface(const VectorPicture& picture, int side);

}  // namespace eng::platform
