#pragma once
// The drawings behind FoodPicture: one table per food type, keyed by the last part of the food's
// id ("food-fruits-1-Apple" -> "Apple"), and the pieces the drawings share (plates, glasses).
// Every drawing fills a 100 x 100 box, y down, with a soft shadow under the food.
#include <functional>
#include <span>

#include "engine/render/Painter.h"

namespace art::food {

using Draw = void (*)(eng::Painter&);

struct Entry {
    const char* name;  // the id's last part, e.g. "Ice-Cream"
    Draw draw;
};

std::span<const Entry> Desserts();
std::span<const Entry> Drinks();
std::span<const Entry> FastFood();
std::span<const Entry> Fruits();
std::span<const Entry> Meals();
std::span<const Entry> Vegetables();
std::span<const Entry> Potions();

// A white plate seen from the front and a little above.
void Plate(eng::Painter& p, float cx, float cy, float rx, float ry);
// A see-through vessel: `outline` builds its path (it is called once per paint); the liquid fills
// it from `liquidTop` down; then the glass is outlined and given a highlight.
void Vessel(eng::Painter& p, const std::function<void(eng::Painter&)>& outline, float liquidTop,
            const eng::Color& liquid);

}  // namespace art::food
