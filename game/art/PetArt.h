#pragma once
// Pictures of the pet's parts. Each part's picture is 100 units per world unit of its rest size
// (PetPartRest), drawn in a look (fur colours). The eyes are textures (WardrobeArt.h); the mouth
// has one picture per shape.
#include "engine/render/VectorPicture.h"
#include "game/art/PetLook.h"
#include "game/art/PetParts.h"

namespace art {

// The picture of a part in a look; null for parts that draw nothing (Rig, Eyes) and for the
// eyes and mouth, which have pictures of their own. Named "pet-<part>-<colours>", so two looks
// never share a raster.
eng::PicturePtr PetPartPicture(PetPart part, const PetLook& look);
// The mouth in one of its shapes (34 x 24 units), shared.
eng::PicturePtr MouthPicture(MouthShape shape);

// The whole pet standing at rest in one picture (an icon for menus and level-up panels),
// 200 x 240 units.
eng::VectorPicture PetPortrait(const PetLook& look, MouthShape mouth = MouthShape::Smile);

}  // namespace art
