#pragma once
// The colours the pet's parts are drawn in. The wardrobe's fur items pick one of these; the
// default is the natural ginger fur.
#include "engine/render/Color.h"

namespace art {

struct PetLook {
    eng::Color fur;       // head, body, tail
    eng::Color furShade;  // stripes and the far side of limbs
    eng::Color furLight;  // belly, muzzle, inner paws
    eng::Color limbs;     // ears' rims, hands and feet (panda fur paints these dark)
    eng::Color inner;     // inner ears and toe beans
    bool stripes = true;  // tabby stripes on head and tail

    bool operator==(const PetLook&) const = default;
};

// The look of a fur variant (0 = the first fur item of the wardrobe, "Natural Fur"); variants
// past the last wrap around.
PetLook FurLook(int variant);
inline constexpr int kFurVariants = 6;

}  // namespace art
