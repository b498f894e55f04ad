#include "engine/audio/Voice.h"

#include <cmath>
#include <cstdint>

namespace eng {

void Voice::MixInto(float* out, int frames, double step, float gain) {
    if (!clip) return;
    const std::int64_t length = clip->samples();
    const int ch = clip->channels();
    const int right = ch > 1 ? 1 : 0;
    const float* d = clip->data().data();
    const auto len = static_cast<double>(length);
    if (position >= len) {
        if (!loop) return;
        position = std::fmod(position, len);
    }
    for (int i = 0; i < frames; ++i) {
        const auto i0 = static_cast<std::int64_t>(position);
        const auto f = static_cast<float>(position - static_cast<double>(i0));
        std::int64_t i1 = i0 + 1;
        if (i1 >= length) i1 = loop ? 0 : i0;
        const float* a = d + i0 * ch;
        const float* b = d + i1 * ch;
        const float l = a[0] + (b[0] - a[0]) * f;
        const float r = a[right] + (b[right] - a[right]) * f;
        out[2 * i] += l * gain;
        out[2 * i + 1] += r * gain;
        position += step;
        if (position >= len) {
            if (!loop) return;
            position -= len;
            if (position >= len) position = std::fmod(position, len);
        }
    }
}

}  // namespace eng
