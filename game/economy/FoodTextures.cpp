/*
 * Derives a texture path from a food id and registers a factory under that path, so that loading
 * by id later finds the picture. Registration and loading build the path with the same function
 * and therefore agree on it.
 */
#include "game/economy/FoodTextures.h"

#include <cctype>
#include <memory>

#include "engine/render/Resources.h"
#include "game/art/FoodArt.h"

namespace {
// Pixels of a food texture: sharp on a fridge slot or a shelf at phone sizes.
constexpr int kTexturePixels = 160;
}  // namespace

std::string FoodType(const std::string& foodId) {
    std::size_t digit = 0;
    while (digit < foodId.size() && !std::isdigit(static_cast<unsigned char>(foodId[digit])))
        ++digit;
    if (digit == foodId.size()) return {};
    // An id with no digit has already returned an empty type. "food-4-x" is cut to "food-", then
    // to "food", and with no dash left it stays "food".
    std::string type = foodId.substr(0, digit);
    while (!type.empty() && type.back() == '-')
        type.pop_back();
    const std::size_t dash = type.find('-');
    return dash == std::string::npos ? type : type.substr(dash + 1);
}

std::string FoodTexturePath(const std::string& foodId) {
    return "Textures/food/" + FoodType(foodId) + "/" + foodId;
}

void RegisterFoodTextures(const FoodList& foods) {
    for (const std::shared_ptr<Food>& food : foods) {
        if (!food) continue;
        const std::string path = FoodTexturePath(food->ID);
        if (eng::Resources::Exists<eng::Texture>(path)) continue;
        const std::string id = food->ID;
        // The lambda holds its own copy of the id, so it does not depend on the list when it runs.
        eng::Resources::RegisterFactory<eng::Texture>(path, [id] {
            return eng::Texture::FromPicture(id, art::FoodPicturePtr(id), kTexturePixels,
                                             kTexturePixels);
        });
    }
}

eng::TexturePtr LoadFoodTexture(const std::string& foodId) {
    return eng::Resources::LoadTexture(FoodTexturePath(foodId));
}
