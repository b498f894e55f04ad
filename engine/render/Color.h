#pragma once
// An RGBA colour with float channels in 0..1 (alpha 1 = opaque).
#include <cstdint>
#include <string>

namespace eng {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    // 0xRRGGBB, fully opaque unless an alpha is given.
    static Color FromHex(std::uint32_t rgb, float alpha = 1.0f);
    static Color FromBytes(int red, int green, int blue, int alpha = 255);
    // Hue in degrees, saturation and value in 0..1.
    static Color FromHsv(float hueDegrees, float saturation, float value, float alpha = 1.0f);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product (tinting).
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;

    // "#RRGGBBAA", for logs and state dumps.
    std::string ToHex() const;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
};

// Straight interpolation of every channel; t is clamped to 0..1.
Color Lerp(const Color& from, const Color& to, float t);

}  // namespace eng
