// The wardrobe's fur swatches, one per fur look.
#include "game/art/Palette.h"
#include "game/art/PetLook.h"
#include "game/art/Shapes.h"
#include "game/art/WardrobeDrawings.h"

namespace art::furniture {

// 100 x 100: a fur swatch with a paw print.
void Fur(eng::Painter& p, int v) {
    const PetLook look = FurLook(v);
    Disc(p, 50, 50, 44, look.fur);
    if (look.stripes)
        for (int i = 0; i < 3; ++i)
            Curve(p, {22 + i * 20.0f, 14}, {30 + i * 20.0f, 30}, {24 + i * 20.0f, 44}, 5,
                  look.furShade);
    Blob(p, 50, 64, 14, 12, look.limbs, 2);
    for (int i = 0; i < 3; ++i)
        Disc(p, 36 + i * 14.0f, 46 - (i == 1 ? 4.0f : 0.0f), 6, look.limbs, 2);
    Blob(p, 50, 66, 8, 6, look.inner, 0);
}

}  // namespace art::furniture
