/*
 * Turns time samples into window-corrected magnitudes with kiss_fft's real transform.
 * ComputeSpectrum takes a transform and a window table from two static caches, which build an
 * entry on first use and keep it. The transform's buffers are shared by all calls of one size and
 * overwritten each time, so calls must not overlap. CheckSpectrumRequest is the separate gate for
 * sizes and channels, since ComputeSpectrum itself checks neither.
 */
#include "engine/audio/Spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace eng {
namespace {

// The state comes from kiss_fft's own allocator, so it must go back through kiss_fftr_free and not
// delete.
struct FftrDeleter {
    void operator()(kiss_fftr_state* cfg) const { kiss_fftr_free(cfg); }
};

// One real transform of a given size with its scratch buffers; main thread only.
struct Transform {
    std::unique_ptr<kiss_fftr_state, FftrDeleter> cfg;
    std::vector<float> input;
    std::vector<kiss_fft_cpx> output;
};

struct Window {
    std::vector<float> weights;
    float sum = 0.0f;
};

float Weight(FFTWindow window, int i, int size) {
    // Dividing by size - 1 puts x at exactly 0 and 1 on the two ends, so the window is symmetric:
    // Hanning is 0 at both, Hamming 0.08. The size must be above 1.
    const double x = static_cast<double>(i) / (size - 1);  // 0..1 across the window
    const double a = 2.0 * std::numbers::pi * x;
    switch (window) {
        case FFTWindow::Rectangular:
            return 1.0f;
        case FFTWindow::Triangle:
            return static_cast<float>(1.0 - std::abs(2.0 * x - 1.0));
        case FFTWindow::Hamming:
            return static_cast<float>(0.54 - 0.46 * std::cos(a));
        case FFTWindow::Hanning:
            return static_cast<float>(0.5 - 0.5 * std::cos(a));
        case FFTWindow::Blackman:
            return static_cast<float>(0.42 - 0.5 * std::cos(a) + 0.08 * std::cos(2 * a));
        case FFTWindow::BlackmanHarris:
            return static_cast<float>(0.35875 - 0.48829 * std::cos(a) + 0.14128 * std::cos(2 * a) -
                                      0.01168 * std::cos(3 * a));
    }
    return 1.0f;
}

// The size must be even, as a real kiss_fft transform requires; 2 * bins always is. References
// into a std::map stay valid when other sizes are added.
Transform& TransformFor(int size) {
    static std::map<int, Transform> cache;
    auto [it, added] = cache.try_emplace(size);
    if (added) {
        it->second.cfg.reset(kiss_fftr_alloc(size, 0, nullptr, nullptr));
        it->second.input.resize(size);
        // A real input of n values has n / 2 + 1 distinct bins, from 0 Hz up to and including half
        // the rate.
        it->second.output.resize(size / 2 + 1);
    }
    return it->second;
}

const Window& WindowFor(FFTWindow window, int size) {
    static std::map<std::pair<int, int>, Window> cache;
    auto [it, added] = cache.try_emplace({static_cast<int>(window), size});
    if (added) {
        Window& w = it->second;
        w.weights.resize(size);
        // Summed in double so that adding up to 16384 weights doesn't pile up float rounding,
        // which would shift every magnitude.
        double sum = 0.0;
        for (int i = 0; i < size; ++i) {
            w.weights[i] = Weight(window, i, size);
            sum += w.weights[i];
        }
        w.sum = static_cast<float>(sum);
    }
    return it->second;
}

}  // namespace

const char* ToString(FFTWindow window) {
    switch (window) {
        case FFTWindow::Rectangular:
            return "Rectangular";
        case FFTWindow::Triangle:
            return "Triangle";
        case FFTWindow::Hamming:
            return "Hamming";
        case FFTWindow::Hanning:
            return "Hanning";
        case FFTWindow::Blackman:
            return "Blackman";
        case FFTWindow::BlackmanHarris:
            return "BlackmanHarris";
    }
    return "?";
}

bool IsValidSpectrumSize(int bins) {
    // A power of two shares no bit with the number below it: 1024 & 1023 is 0, but 1000 & 999 is
    // 992. The range test keeps out 0, which would pass the bit test.
    return bins >= kMinSpectrumBins && bins <= kMaxSpectrumBins && (bins & (bins - 1)) == 0;
}

void ComputeSpectrum(const float* samples, int bins, FFTWindow window, float* out) {
    const int size = 2 * bins;
    // Silence (a microphone that hears nothing, a source that plays nothing) has an all-zero
    // spectrum: no transform needed.
    if (std::all_of(samples, samples + size, [](float v) { return v == 0.0f; })) {
        std::fill_n(out, bins, 0.0f);
        return;
    }
    Transform& t = TransformFor(size);
    const Window& w = WindowFor(window, size);
    for (int i = 0; i < size; ++i)
        t.input[i] = samples[i] * w.weights[i];
    kiss_fftr(t.cfg.get(), t.input.data(), t.output.data());
    // A sine's energy splits between a bin and its mirror image, hence the 2. With 128 samples, a
    // rectangular window (sum 128) and amplitude 0.5, the raw magnitude is 32, and 32 * 2 / 128
    // gives back 0.5.
    const float scale = 2.0f / w.sum;
    // Stops before output[bins], the bin at half the sample rate, which the result leaves out.
    for (int k = 0; k < bins; ++k) {
        const kiss_fft_cpx c = t.output[k];
        out[k] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
    }
    out[0] *= 0.5f;  // the mean has no mirror image to fold in
}

bool CheckSpectrumRequest(const std::string& who, float* out, int bins, int channel, int channels) {
    std::string problem;
    if (!IsValidSpectrumSize(bins))
        problem =
            "spectrum size " + std::to_string(bins) + " is not a power of two from 64 to 8192";
    else if (channel < 0 || channel >= channels)
        problem = "channel " + std::to_string(channel) + " does not exist (" +
                  std::to_string(channels) + " channels)";
    if (problem.empty()) return true;
    LogWarning(who + ": " + problem);
    // Even a refused size is used as the length here, so a non-null `out` must have room for
    // `bins` values whatever the number; zero or negative counts write nothing.
    if (out && bins > 0) std::fill_n(out, bins, 0.0f);
    return false;
}

}  // namespace eng
