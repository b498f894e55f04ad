#include "game/economy/LevelUpPictures.h"

#include <array>

#include "game/art/FurnitureArt.h"
#include "game/economy/LevelManager.h"

namespace {

// The catalogue category whose first item pictures each field's kind.
struct FieldArt {
    std::string_view field;
    const char* section;
    const char* category;
};

constexpr std::array<FieldArt, 19> kFieldArt = {{
    {"Tv", "living-room", "tv"},
    {"Carpet", "living-room", "carpet"},
    {"Wall", "living-room", "wall"},
    {"Floor", "living-room", "floor"},
    {"Picture", "living-room", "picture"},
    {"Fridge", "kitchen", "fridge1"},
    {"window", "kitchen", "window"},
    {"Table", "kitchen", "table"},
    {"Tile", "wc", "tile"},
    {"Toilet", "wc", "toilet"},
    {"Curtain", "wc", "curtain"},
    {"Lamp", "bed-room", "lamp"},
    {"Posteljina", "bed-room", "posteljina"},
    {"Krevet", "bed-room", "bedclothes"},
    {"eyes", "wardrobe", "eyes"},
    {"glasses", "wardrobe", "glasses"},
    {"hats", "wardrobe", "hats"},
    {"clothes", "wardrobe", "clothes"},
    {"fur", "wardrobe", "fur"},
}};

}  // namespace

eng::SpritePtr LevelUpKindPicture(std::string_view field) {
    // Make-up and the bath tub have no catalogue category and no drawing: their rows keep the
    // template's picture.
    for (const FieldArt& art : kFieldArt)
        if (art.field == field && art::HasFurniturePicture(art.section, art.category))
            return eng::Sprite::FromPicture(art::FurniturePicturePtr(art.section, art.category, 0));
    return nullptr;
}

eng::ClipPtr LevelUpFanfare() {
    return nullptr;
}

void AssignLevelUpArt(LevelManager& manager) {
    for (const LevelManager::PictureKind& kind : LevelManager::PictureKinds())
        manager.*kind.picture = LevelUpKindPicture(kind.field);
    manager.LevelUpSound = LevelUpFanfare();
}
