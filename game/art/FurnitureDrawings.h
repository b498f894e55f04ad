#pragma once
// The drawings behind FurniturePicture: one entry per catalogue category, each drawing every
// variant of its category (variant 0 is the category's first item). Variants past the last one
// wrap around.
#include <glm/glm.hpp>
#include <span>

#include "engine/render/Painter.h"

namespace art::furniture {

struct Category {
    const char* section;   // "living-room"
    const char* category;  // "tv"
    const char* idKind;    // the second part of its items' ids: "tv" ("wc-tiles-1" -> "tiles")
    glm::vec2 size;        // logical size of every variant's picture
    int variants;          // how many variants are drawn
    void (*draw)(eng::Painter&, int variant);
    // The number in the id of the category's first item: 1 ("living-tv-1"), or 0 for the
    // outfit slots whose first item is wearing nothing ("wardrobe-hat-0", "No Hat").
    int firstNumber = 1;
};

std::span<const Category> LivingRoom();
std::span<const Category> Kitchen();
std::span<const Category> Bathroom();
std::span<const Category> Bedroom();
std::span<const Category> Wardrobe();

// A screen-like pane: a soft vertical gradient in a rounded box with a glare.
void Pane(eng::Painter& p, float x, float y, float w, float h, float radius, eng::Color top,
          eng::Color bottom);
// A picture frame: returns nothing, draws the frame and a mat; the art goes inside (x+8..).
void Frame(eng::Painter& p, float x, float y, float w, float h, const eng::Color& wood);

}  // namespace art::furniture
