#pragma once
// Where a food's picture is found: the texture "Textures/food/<type>/<id>", named after the id.
// The type is read from the id itself: the text before its first digits, less the leading
// "food-" and the trailing "-" ("food-fast-food-4-Pizza-Slice" is of type "fast-food").
#include <string>

#include "engine/render/Texture.h"
#include "game/economy/Food.h"

std::string FoodType(const std::string& foodId);
std::string FoodTexturePath(const std::string& foodId);

// Registers, for every food of the list that has none yet, a texture made from its drawing.
void RegisterFoodTextures(const FoodList& foods);
// The food's texture; null (nothing registered for it) is a food the catalogue does not list.
eng::TexturePtr LoadFoodTexture(const std::string& foodId);
