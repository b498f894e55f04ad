#pragma once
// The outfit slots' drawings behind the wardrobe categories of FurniturePicture, one file per
// slot: hats (100 x 70, the brim at the bottom), glasses (100 x 40), clothes (100 x 90) and fur
// swatches (100 x 100). Each draws variant v % 6.
#include "engine/render/Painter.h"

namespace art::furniture {

void Hat(eng::Painter& p, int v);
void Glasses(eng::Painter& p, int v);
void Clothes(eng::Painter& p, int v);
void Fur(eng::Painter& p, int v);

}  // namespace art::furniture
