/*
 * Builds colours from bytes, packed hex and HSV, and writes them back as hex text. ToByte clamps
 * to 0..1 before rounding, so out-of-range channels print as 00 or FF.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {
namespace {
int ToByte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Color Color::FromHex(std::uint32_t rgb, float alpha) {
    // The alpha also passes through a byte, so 0.5 becomes 128 / 255, about 0.502.
    return FromBytes(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                     static_cast<int>(rgb & 0xff), ToByte(alpha));
}

Color Color::FromBytes(int red, int green, int blue, int alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

Color Color::FromHsv(float hueDegrees, float saturation, float value, float alpha) {
    float h = std::fmod(hueDegrees, 360.0f);
    if (h < 0) h += 360.0f;
    const float c = value * saturation;
    // x is the middle channel, rising and falling across each 60 degree sector. Hue 210 at full
    // saturation and value gives c = 1, x = 0.5 and sector 3, hence (0, 0.5, 1).
    const float x = c * (1.0f - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1.0f));
    const float m = value - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h / 60.0f)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        // Sector 5, and also 6 when a tiny negative hue rounds up to exactly 360; x is then 0,
        // which gives red.
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, alpha};
}

std::string Color::ToHex() const {
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
    return buf;
}

Color Lerp(const Color& from, const Color& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace eng
