#include "game/art/PetLook.h"

#include "game/art/Palette.h"

namespace art {

PetLook FurLook(int variant) {
    const int v = ((variant % kFurVariants) + kFurVariants) % kFurVariants;
    switch (v) {
        case 1:  // Snow white.
            return {Hex(0xFAF7F2), Hex(0xD9DEE8), pal::White, Hex(0xFAF7F2), pal::Pink, false};
        case 2:  // Chocolate.
            return {Hex(0x8B5A3C), Hex(0x6B4029), Hex(0xD9B08C), Hex(0x8B5A3C), pal::Pink, true};
        case 3:  // Ginger: deeper and redder than the natural fur.
            return {Hex(0xE8743B), Hex(0xC2552A), Hex(0xFFD0A8), Hex(0xE8743B), pal::Pink, true};
        case 4:  // Panda: white with dark limbs and ears.
            return {pal::White, Hex(0xDDDDDD), pal::White, Hex(0x3A3A3A), Hex(0x9A8A8A), false};
        case 5:  // Golden.
            return {Hex(0xF6C344), Hex(0xD9A021), Hex(0xFFF0B8), Hex(0xF6C344), pal::Pink, true};
        default:  // Natural ginger tabby.
            return {pal::Fur, pal::FurShade, pal::FurLight, pal::Fur, pal::Pink, true};
    }
}

}  // namespace art
