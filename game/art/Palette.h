#pragma once
// The game's named colours. Every drawing picks from here so rooms, foods, icons and the pet
// share one warm, soft look (see README.md, "Visual style").
#include <cstdint>

#include "engine/render/Color.h"

namespace art {

// 0xRRGGBB as a compile-time colour.
constexpr eng::Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

namespace pal {

// Lines and shading.
inline constexpr eng::Color Ink = Hex(0x4A3428);      // cocoa outline, never pure black
inline constexpr eng::Color InkSoft = Hex(0x7A5A48);  // inner details
inline constexpr eng::Color Shadow = Hex(0x4A3428, 0.18f);
inline constexpr eng::Color Shine = Hex(0xFFFFFF, 0.55f);
inline constexpr eng::Color White = Hex(0xFFFFFF);

// Backgrounds and paper.
inline constexpr eng::Color Cream = Hex(0xFFF4E0);
inline constexpr eng::Color Paper = Hex(0xFDEBD3);
inline constexpr eng::Color Sand = Hex(0xF2D7B0);

// The pet.
inline constexpr eng::Color Fur = Hex(0xF5A65B);       // ginger
inline constexpr eng::Color FurShade = Hex(0xE08A3C);  // stripes, far limbs
inline constexpr eng::Color FurLight = Hex(0xFFE2B8);  // belly, muzzle
inline constexpr eng::Color Pink = Hex(0xF7A1A8);      // inner ears, toe beans
inline constexpr eng::Color Blush = Hex(0xFF8A9A);     // cheeks
inline constexpr eng::Color Iris = Hex(0x3B2A22);
inline constexpr eng::Color Tongue = Hex(0xF2727F);

// Warm hues.
inline constexpr eng::Color Red = Hex(0xE8574A);
inline constexpr eng::Color Cherry = Hex(0xC93445);
inline constexpr eng::Color Orange = Hex(0xF59A3A);
inline constexpr eng::Color Peach = Hex(0xFFC49B);
inline constexpr eng::Color Yellow = Hex(0xFFD35C);
inline constexpr eng::Color Gold = Hex(0xF6B93B);
inline constexpr eng::Color GoldDark = Hex(0xC98A1B);
inline constexpr eng::Color Rose = Hex(0xF48FB1);

// Cool hues, kept soft.
inline constexpr eng::Color Green = Hex(0x8CC36A);
inline constexpr eng::Color GreenDark = Hex(0x5E9A45);
inline constexpr eng::Color Mint = Hex(0x9ED9C3);
inline constexpr eng::Color Teal = Hex(0x4FB3A9);
inline constexpr eng::Color Sky = Hex(0x8EC9F0);
inline constexpr eng::Color Blue = Hex(0x5A8FD8);
inline constexpr eng::Color Navy = Hex(0x34507A);
inline constexpr eng::Color Lilac = Hex(0xB79CE0);
inline constexpr eng::Color Purple = Hex(0x8A63C9);

// Materials.
inline constexpr eng::Color Wood = Hex(0xC68B59);
inline constexpr eng::Color WoodDark = Hex(0x8E5A34);
inline constexpr eng::Color Chocolate = Hex(0x6B3F2A);
inline constexpr eng::Color Bread = Hex(0xE9B66B);
inline constexpr eng::Color Cheese = Hex(0xFFC93C);
inline constexpr eng::Color Meat = Hex(0x8B4A2F);
inline constexpr eng::Color Grey = Hex(0xC9C1B8);
inline constexpr eng::Color GreyDark = Hex(0x8A8079);
inline constexpr eng::Color Glass = Hex(0xCDEBF7, 0.85f);
inline constexpr eng::Color Porcelain = Hex(0xF7F7F2);

// The four need meters.
inline constexpr eng::Color Hunger = Orange;
inline constexpr eng::Color Happiness = Hex(0xFF8FB0);
inline constexpr eng::Color Toilet = Sky;
inline constexpr eng::Color Sleep = Lilac;

}  // namespace pal
}  // namespace art
