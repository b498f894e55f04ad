#include "engine/audio/PitchShift.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

namespace eng {

std::vector<float> PitchShifted(std::span<const float> mono, int sampleRate, float factor) {
    std::vector<float> out(mono.begin(), mono.end());
    if (!std::isfinite(factor)) factor = 1.0f;
    factor = std::clamp(factor, kMinPitchShift, kMaxPitchShift);
    if (factor == 1.0f || mono.empty() || sampleRate <= 0) return out;

    soundtouch::SoundTouch st;
    st.setSampleRate(static_cast<unsigned>(sampleRate));
    st.setChannels(1);
    st.setTempo(1.0);
    st.setRate(1.0);
    st.setPitch(factor);
    // Flushing at the end gives back as many samples as went in, already lined up in time
    // (the shifter accounts for its own start-up delay).
    st.putSamples(mono.data(), static_cast<unsigned>(mono.size()));
    st.flush();
    std::size_t at = 0;
    float block[4096];
    std::fill(out.begin(), out.end(), 0.0f);
    while (unsigned got = st.receiveSamples(block, 4096)) {
        const std::size_t n = std::min<std::size_t>(got, out.size() - at);
        std::copy_n(block, n, out.begin() + static_cast<std::ptrdiff_t>(at));
        at += n;
    }
    return out;
}

ClipPtr PitchShiftedClip(const ClipPtr& clip, float factor) {
    if (!clip) return nullptr;
    const int channels = clip->channels();
    const auto frames = static_cast<std::size_t>(clip->samples());
    // Read through GetData, so a 16-bit clip stays as it is; the copy holds floats.
    std::vector<float> all(frames * static_cast<std::size_t>(channels));
    clip->GetData(all, 0);
    auto copy =
        std::make_shared<AudioClip>(clip->name(), clip->samples(), channels, clip->frequency());
    const std::span<float> out = copy->data();
    std::vector<float> channel(frames);
    for (int c = 0; c < channels; ++c) {
        for (std::size_t i = 0; i < frames; ++i)
            channel[i] = all[i * channels + c];
        const std::vector<float> shifted = PitchShifted(channel, clip->frequency(), factor);
        for (std::size_t i = 0; i < frames; ++i)
            out[i * channels + c] = shifted[i];
    }
    return copy;
}

}  // namespace eng
