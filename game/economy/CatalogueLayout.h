#pragma once
// The sections and categories of the catalogue file, in the order their lists are built. Rooms
// come first, then the foods, then the wardrobe; the all-items and all-foods lists follow it.
#include <array>
#include <cstddef>
#include <string_view>

struct ItemCategory {
    std::string_view section;
    std::string_view category;
};

// Positions in kItemCategories, one per item list of the catalogue.
enum class ItemListId : std::size_t {
    livingTv,
    livingCarpet,
    livingWall,
    livingFloor,
    livingPicture,
    livingUkrasi,
    kitchenFridge,
    kitchenWindow,
    kitchenTable,
    wcTile,
    wcToilet,
    wcCarpet,
    wcCurtain,
    bedLamp,
    bedClothes,
    bedWallPictures,
    bedPosteljina,
    hats,
    glasses,
    eyes,
    clothes,
    fur,
};

inline constexpr std::array<ItemCategory, 22> kItemCategories = {{
    {"living-room", "tv"},      {"living-room", "carpet"},
    {"living-room", "wall"},    {"living-room", "floor"},
    {"living-room", "picture"}, {"living-room", "ukrasi"},
    {"kitchen", "fridge1"},     {"kitchen", "window"},
    {"kitchen", "table"},       {"wc", "tile"},
    {"wc", "toilet"},           {"wc", "carpet"},
    {"wc", "curtain"},          {"bed-room", "lamp"},
    {"bed-room", "bedclothes"}, {"bed-room", "wallpictures"},
    {"bed-room", "posteljina"}, {"wardrobe", "hats"},
    {"wardrobe", "glasses"},    {"wardrobe", "eyes"},
    {"wardrobe", "clothes"},    {"wardrobe", "fur"},
}};

// The room categories are built before the foods, the wardrobe ones after.
inline constexpr std::size_t kRoomCategoryCount = 17;

inline constexpr std::string_view kFoodSection = "food";

// Positions in kFoodTypes, one per food list.
enum class FoodListId : std::size_t {
    desserts,
    drinks,
    fastFood,
    fruits,
    meals,
    potions,
    vegetables
};

inline constexpr std::array<std::string_view, 7> kFoodTypes = {
    "desserts", "drinks", "fast-food", "fruits", "meals", "potions", "vegetables"};

inline constexpr std::string_view kLevelsKey = "Levels";
inline constexpr std::string_view kNotificationKey = "notification";
