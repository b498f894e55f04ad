#pragma once
// The item containers of a scene by tag: furniture ("item-container") and the pet's outfit
// slots ("wardrobe-container"), hidden ones included, in creation order. Only containers that
// have been created (whose room has been shown once) are listed: the others still show the
// scene's own model and hold no selection of their own.
#include <vector>

namespace eng {
class Scene;
}
class InstantiateItems;

namespace customisation {

inline constexpr const char* kItemContainer = "item-container";
inline constexpr const char* kWardrobeContainer = "wardrobe-container";

std::vector<InstantiateItems*> Containers(const eng::Scene& scene, const char* tag);

}  // namespace customisation
