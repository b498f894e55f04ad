#pragma once
// Textures of the catalogue's room and wardrobe items, registered as resources under the paths
// the customisation modes load: "Textures/<section>/<category>/<id>" for an item's picture, and
// for eyes one texture per eye, "Textures/wardrobe/eyes/<id>/left" and ".../right", named for the
// viewer's sides (".../left" is the pet's right eye). Textures are made on first load.
#include <string>
#include <vector>

namespace art {

// Pixels per picture unit of the item textures: sharp at phone sizes.
inline constexpr float kItemTextureScale = 2.0f;

std::string ItemTexturePath(const std::string& section, const std::string& category,
                            const std::string& itemId);
// Registers the textures of a category's items (ids in catalogue order); paths already
// registered are left as they are.
void RegisterItemTextures(const std::string& section, const std::string& category,
                          const std::vector<std::string>& itemIds);

}  // namespace art
