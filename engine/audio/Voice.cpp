#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {
namespace {

// A stored sample as a float: floats as they are, 16-bit samples scaled (the gain folds the
// scale in, see MixSamples).
inline float Value(float v) {
    return v;
}
inline float Value(std::int16_t v) {
    return static_cast<float>(v);
}

// Reads frames i0 and i0 + 1 (both inside the clip) and adds the interpolated frame to out.
template <int Channels, typename Sample>
inline void AddFrame(const Sample* d, std::int64_t i0, float f, float gain, float* out) {
    const Sample* a = d + i0 * Channels;
    const Sample* b = a + Channels;
    const float a0 = Value(a[0]);
    const float l = a0 + (Value(b[0]) - a0) * f;
    if constexpr (Channels == 1) {
        out[0] += l * gain;
        out[1] += l * gain;
    } else {
        const float a1 = Value(a[1]);
        out[0] += l * gain;
        out[1] += (a1 + (Value(b[1]) - a1) * f) * gain;
    }
}

// The bulk of a voice: frames whose next sample is still inside the clip need no wrap checks.
// With Render false the runs only move the position, by the very same additions: a voice that is
// not heard now ends where mixing it would have left it.
template <bool Render, int Channels, typename Sample>
int MixInside(const Sample* d, double& position, double last, double step, float gain, float* out,
              int frames) {
    // Frames that stay at least one step short of the clip's last frame, so rounding in the
    // running position can never read past the end; the caller steps over the rest one by one.
    int n = 0;
    if (step > 0.0)
        n = static_cast<int>(std::min<double>(frames, std::ceil((last - position) / step) - 1.0));
    else if (position < last)
        n = frames;
    for (int i = 0; i < n; ++i) {
        if constexpr (Render) {
            const auto i0 = static_cast<std::int64_t>(position);
            AddFrame<Channels, Sample>(
                d, i0, static_cast<float>(position - static_cast<double>(i0)), gain, out + 2 * i);
        }
        position += step;
    }
    return std::max(n, 0);
}

// The same run when the voice moves one whole clip frame per output frame from a whole frame
// (a clip at the output rate, not pitched): every interpolation weight is 0, so each output frame
// is the clip frame itself, scaled, added without the per-frame position arithmetic.
template <bool Render, int Channels, typename Sample>
int MixWholeFrames(const Sample* d, double& position, double last, float gain, float* out,
                   int frames) {
    const int n =
        std::max(0, static_cast<int>(std::min<double>(frames, std::ceil(last - position) - 1.0)));
    if constexpr (Render) {
        const Sample* a = d + static_cast<std::int64_t>(position) * Channels;
        for (int i = 0; i < n; ++i) {
            if constexpr (Channels == 1) {
                const float v = Value(a[i]);
                out[2 * i] += v * gain;
                out[2 * i + 1] += v * gain;
            } else {
                out[2 * i] += Value(a[2 * i]) * gain;
                out[2 * i + 1] += Value(a[2 * i + 1]) * gain;
            }
        }
    }
    position += n;  // whole numbers: exactly what n steps of 1 add up to
    return n;
}

template <bool Render, int Channels, typename Sample>
int MixRun(const Sample* d, double& position, double last, double step, float gain, float* out,
           int frames) {
    if (step == 1.0 && position == std::floor(position))
        return MixWholeFrames<Render, Channels, Sample>(d, position, last, gain, out, frames);
    return MixInside<Render, Channels, Sample>(d, position, last, step, gain, out, frames);
}

// Mixes `frames` output frames of the samples `d` (a clip of `length` frames, `ch` channels)
// from `position` on, stopping at the end of a clip that does not loop.
template <bool Render, typename Sample>
void MixSamples(const Sample* d, std::int64_t length, int ch, bool loop, double& position,
                float* out, int frames, double step, float gain) {
    const auto len = static_cast<double>(length);
    const double last = len - 1.0;
    if (position >= len) {
        if (!loop) return;
        position = std::fmod(position, len);
    }
    for (int i = 0; i < frames;) {
        float* at = nullptr;  // stays null when only the position moves
        if constexpr (Render) at = out + 2 * i;
        // Fast run while both interpolation points are inside the clip.
        if (ch == 1)
            i += MixRun<Render, 1, Sample>(d, position, last, step, gain, at, frames - i);
        else if (ch == 2)
            i += MixRun<Render, 2, Sample>(d, position, last, step, gain, at, frames - i);
        if (i >= frames) break;
        // At the last frame: the next one is the clip's first (looping) or the last itself.
        if constexpr (Render) {
            const int right = ch > 1 ? 1 : 0;
            const auto i0 = static_cast<std::int64_t>(position);
            const auto f = static_cast<float>(position - static_cast<double>(i0));
            const std::int64_t i1 = i0 + 1 < length ? i0 + 1 : (loop ? 0 : i0);
            const Sample* a = d + i0 * ch;
            const Sample* b = d + i1 * ch;
            const float a0 = Value(a[0]), ar = Value(a[right]);
            out[2 * i] += (a0 + (Value(b[0]) - a0) * f) * gain;
            out[2 * i + 1] += (ar + (Value(b[right]) - ar) * f) * gain;
        }
        ++i;
        position += step;
        if (position >= len) {
            if (!loop) return;
            position = std::fmod(position, len);
        }
    }
}

}  // namespace

void Voice::MixInto(float* out, int frames, double step, float gain) {
    if (!clip) return;
    const std::int64_t length = clip->samples();
    if (clip->format() == SampleFormat::Int16)
        MixSamples<true>(clip->pcm16().data(), length, clip->channels(), loop, position, out,
                         frames, step, gain * kInt16Scale);
    else
        MixSamples<true>(clip->data().data(), length, clip->channels(), loop, position, out, frames,
                         step, gain);
}

void Voice::Advance(int frames, double step) {
    if (!clip) return;
    MixSamples<false, float>(nullptr, clip->samples(), clip->channels(), loop, position, nullptr,
                             frames, step, 0.0f);
}

void MixPcm16(const std::int16_t* samples, std::int64_t length, int channels, bool loop,
              double position, float* out, int frames, double step, float gain) {
    MixSamples<true>(samples, length, channels, loop, position, out, frames, step,
                     gain * kInt16Scale);
}

}  // namespace eng
