#pragma once
// The small vocabulary every drawing of the game is written in: filled shapes with the cocoa
// outline, soft highlights and shadows, and a few paths (star, heart, drop). Sizes are picture
// units; pictures are 100 units across unless they say otherwise.
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Painter.h"
#include "game/art/Palette.h"

namespace art {

// Outline width of a 100-unit picture: thick enough to read at 48 px on a phone.
inline constexpr float kLine = 3.0f;

// Darker (k > 0) or lighter (k < 0) version of a colour, keeping its alpha.
eng::Color Shade(const eng::Color& c, float k);
// Mix towards white by k (0..1).
eng::Color Lighten(const eng::Color& c, float k);

// Fills the current path and outlines it with ink (line <= 0: no outline).
void FillOutlined(eng::Painter& p, const eng::Color& fill, float line = kLine);

void Disc(eng::Painter& p, float cx, float cy, float r, const eng::Color& fill, float line = kLine);
void Blob(eng::Painter& p, float cx, float cy, float rx, float ry, const eng::Color& fill,
          float line = kLine);
void Box(eng::Painter& p, float x, float y, float w, float h, float radius, const eng::Color& fill,
         float line = kLine);
void Shape(eng::Painter& p, const std::vector<glm::vec2>& points, const eng::Color& fill,
           float line = kLine);

// A white, half-clear highlight (no outline).
void Shine(eng::Painter& p, float cx, float cy, float rx, float ry);
// A soft shadow on the ground (no outline).
void GroundShadow(eng::Painter& p, float cx, float cy, float rx, float ry);
// A straight stroke with round caps.
void Line(eng::Painter& p, float x0, float y0, float x1, float y1, float width,
          const eng::Color& color);
// A stroked open curve (quadratic-like, through a control point) with round caps.
void Curve(eng::Painter& p, glm::vec2 from, glm::vec2 control, glm::vec2 to, float width,
           const eng::Color& color);
// Small dots scattered over a box, the same for the same seed (sprinkles, seeds, spots).
void Speckles(eng::Painter& p, float x, float y, float w, float h, int count, float r,
              const eng::Color& color, unsigned seed);

// Paths (the caller fills or strokes them).
void StarPath(eng::Painter& p, float cx, float cy, float outer, float inner, int points,
              float turnRadians = 0.0f);
void HeartPath(eng::Painter& p, float cx, float cy, float size);
void DropPath(eng::Painter& p, float cx, float cy, float size);
// A crescent: the disc (cx, cy, r) less a disc of radius `biteRadius` whose centre is `bite` away
// towards angle `biteAngle` (radians).
void CrescentPath(eng::Painter& p, float cx, float cy, float r, float bite, float biteRadius,
                  float biteAngle);
// A wedge of a circle from angle a0 to a1.
void WedgePath(eng::Painter& p, float cx, float cy, float r, float a0, float a1);

}  // namespace art
