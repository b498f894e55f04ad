#pragma once
// The pictures of the four featured mini-games on the promotion pages and the promotion icon,
// 100 x 100 units each: "promo-archery", "promo-colour-circle", "promo-snake", "promo-car-dodge".
#include <string>
#include <vector>

#include "engine/render/VectorPicture.h"

namespace art {
const std::vector<std::string>& PromoNames();
// Null for a name that is not a promotion picture.
eng::PicturePtr PromoPicturePtr(const std::string& name);
}  // namespace art
