#pragma once
// Pictures of the catalogue's foods. A food's id reads type-number-name
// ("food-fast-food-4-Pizza-Slice"); its picture is looked up by type and name, so renumbering a
// food keeps its drawing. A food with no drawing of its own gets a covered dish.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/VectorPicture.h"

namespace art {

struct FoodIdParts {
    std::string type;  // "fast-food"
    int number = 0;    // 4
    std::string name;  // "Pizza-Slice"
};

// Splits "food-<type>-<number>-<name>"; none when the id does not have that form.
std::optional<FoodIdParts> SplitFoodId(const std::string& foodId);

// The picture of a food, 100 x 100 units, named after the id.
eng::VectorPicture FoodPicture(const std::string& foodId);
// The same picture, shared (made once per id).
eng::PicturePtr FoodPicturePtr(const std::string& foodId);
// True when the food has a drawing of its own (not the covered dish).
bool HasFoodPicture(const std::string& foodId);

// The food types that have drawings ("desserts", "drinks", ...), and the names drawn for one.
std::vector<std::string> FoodTypes();
std::vector<std::string> FoodNames(const std::string& type);

}  // namespace art
