/*
 * Turns lists of catalogue ids into texture factories, so that nothing is drawn while registering.
 * RegisterItemTextures builds a path for each id and registers the item's picture there; wardrobe
 * eyes get two more textures below the same path. Each factory draws its picture when it runs and
 * rasterises it at kItemTextureScale.
 */
#include "game/art/ItemTextures.h"

#include "engine/render/Resources.h"
#include "game/art/FurnitureArt.h"
#include "game/art/WardrobeArt.h"

namespace art {
namespace {

void RegisterPicture(const std::string& path, eng::PicturePtr (*make)(const std::string&),
                     const std::string& key) {
    if (eng::Resources::Exists<eng::Texture>(path)) return;
    // The key is captured as a copy because the factory runs after this call has returned, when
    // the caller's string may be gone.
    eng::Resources::RegisterFactory<eng::Texture>(path, [make, key] {
        const eng::PicturePtr pic = make(key);
        return eng::Texture::FromPicture(pic->name, pic,
                                         static_cast<int>(pic->size.x * kItemTextureScale),
                                         static_cast<int>(pic->size.y * kItemTextureScale));
    });
}

// The eye variant of an eyes item: its number less one ("wardrobe-eyes-3" -> 2).
int EyeVariant(const std::string& itemId, int fallback) {
    // Only the text after the last dash counts. An id with no dash, nothing after it or anything
    // but digits there gets the fallback, which the caller sets to the item's position in the
    // list.
    const std::size_t dash = itemId.rfind('-');
    if (dash == std::string::npos) return fallback;
    const std::string digits = itemId.substr(dash + 1);
    // Checked before the conversion because std::stoi throws on text without a number and would
    // read "3b" as 3.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return std::stoi(digits) - 1;
}

void RegisterEye(const std::string& path, int variant, EyeSide side) {
    if (eng::Resources::Exists<eng::Texture>(path)) return;
    eng::Resources::RegisterFactory<eng::Texture>(path, [variant, side] {
        const eng::PicturePtr pic = EyePicturePtr(variant, side);
        return eng::Texture::FromPicture(pic->name, pic,
                                         static_cast<int>(kEyeWidth * kItemTextureScale),
                                         static_cast<int>(kEyeHeight * kItemTextureScale));
    });
}

}  // namespace

std::string ItemTexturePath(const std::string& section, const std::string& category,
                            const std::string& itemId) {
    return "Textures/" + section + "/" + category + "/" + itemId;
}

void RegisterItemTextures(const std::string& section, const std::string& category,
                          const std::vector<std::string>& itemIds) {
    for (std::size_t i = 0; i < itemIds.size(); ++i) {
        const std::string& id = itemIds[i];
        const std::string path = ItemTexturePath(section, category, id);
        RegisterPicture(path, &ItemPicturePtr, id);
        if (section == "wardrobe" && category == "eyes") {
            const int variant = EyeVariant(id, static_cast<int>(i));
            // Named for the viewer's sides: the eye on the viewer's left is the pet's right.
            RegisterEye(path + "/left", variant, EyeSide::Right);
            RegisterEye(path + "/right", variant, EyeSide::Left);
        }
    }
}

}  // namespace art
