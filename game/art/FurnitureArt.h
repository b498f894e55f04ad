#pragma once
// Pictures of the catalogue's room items and outfits, one drawing per category, each variant
// drawn differently (colour, pattern and shape). Variant 0 is the category's first item
// ("living-tv-1"); variants past the drawn ones wrap around.
#include <string>
#include <utility>
#include <vector>

#include "engine/render/VectorPicture.h"

namespace art {

// By section and category as the catalogue names them: ("wc", "carpet", 2).
eng::VectorPicture FurniturePicture(const std::string& section, const std::string& category,
                                    int variant);
// By category alone; a category that two sections share ("carpet") means the first one in the
// catalogue's order (the living room's). Wardrobe categories work here too.
eng::VectorPicture FurniturePicture(const std::string& category, int variant);
// By catalogue item id: "living-tv-3", "wc-tiles-1", "wardrobe-hat-2".
eng::VectorPicture ItemPicture(const std::string& itemId);
// The same pictures, shared (made once).
eng::PicturePtr FurniturePicturePtr(const std::string& section, const std::string& category,
                                    int variant);
eng::PicturePtr ItemPicturePtr(const std::string& itemId);
// Whether ItemPicture draws the item itself (not the box it shows for an unknown id).
bool HasItemPicture(const std::string& itemId);

bool HasFurniturePicture(const std::string& section, const std::string& category);
// How many variants a category draws (0 for an unknown category).
int FurnitureVariantCount(const std::string& section, const std::string& category);
// Every (section, category) with drawings, rooms first, then the wardrobe.
std::vector<std::pair<std::string, std::string>> FurnitureCategories();

}  // namespace art
