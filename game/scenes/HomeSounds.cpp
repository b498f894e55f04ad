/*
 * Hands out the home's short sounds as shared clips. The room change comes from the art kit; the
 * others are formulas of time and noise that one maker samples, fades at both ends and hands over
 * as 16-bit mono. Each of those keeps its clip in a function-local static, so later calls return
 * the same one, and its samples are computed when the clip is first needed.
 */
#include "game/scenes/HomeSounds.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "game/art/Sounds.h"

namespace HomeSounds {

namespace {

constexpr int kRate = 22050;

// A mono clip of `seconds`, each sample from f(t, noise) times a short fade in and out, made the
// first time it is needed.
eng::ClipPtr Make(const char* name, double seconds, std::function<float(double, float)> f) {
    return eng::CreateDeferredClip(
        name, 1, kRate,
        [seconds, f = std::move(f)] {
            const auto frames = static_cast<std::int64_t>(seconds * kRate);
            std::vector<float> data(static_cast<std::size_t>(frames), 0.0f);
            std::uint32_t seed = 12345u;  // the same noise every run
            for (std::int64_t i = 0; i < frames; ++i) {
                seed = seed * 1664525u + 1013904223u;
                // The top 24 bits run from 0 to 16777215, so dividing by 2^23 and subtracting 1
                // gives noise from -1 to just under 1.
                const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
                const double t = static_cast<double>(i) / kRate;
                // Rises from 0 to 1 over the first 10 ms and falls back over the last 30 ms, so
                // the clip doesn't click at its ends. At t = 0.005 the factor is 0.5.
                const double edge = std::min({1.0, t / 0.01, (seconds - t) / 0.03});
                data[static_cast<std::size_t>(i)] = static_cast<float>(edge) * f(t, noise);
            }
            return data;
        },
        eng::SampleFormat::Int16);
}

float Sine(double hz, double t) {
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * t));
}

}  // namespace

eng::ClipPtr NextRoom() {
    return art::SoundClip("roomChange");
}

eng::ClipPtr Peeing() {
    static eng::ClipPtr clip = Make("MaleUrinating", 1.6, [](double t, float n) {
        // The slow sine swings the noise level between 0.4 and 1.0 seven times a second.
        return 0.18f * n * (0.7f + 0.3f * Sine(7.0, t));
    });
    return clip;
}

eng::ClipPtr Flush() {
    static eng::ClipPtr clip = Make("toiletFlush", 1.4, [](double t, float n) {
        return 0.3f * n * static_cast<float>(std::exp(-1.8 * t)) +
               0.05f * Sine(180.0 - 60.0 * t, t);
    });
    return clip;
}

eng::ClipPtr NextItem() {
    static eng::ClipPtr clip = Make("NextItem", 0.08, [](double t, float) {
        return 0.4f * Sine(1200.0, t) * static_cast<float>(std::exp(-40.0 * t));
    });
    return clip;
}

eng::ClipPtr Curtain() {
    static eng::ClipPtr clip = Make("ShowerCurtainClose", 0.35, [](double t, float n) {
        return 0.2f * n * static_cast<float>(std::exp(-5.0 * t));
    });
    return clip;
}

eng::ClipPtr Refusal() {
    static eng::ClipPtr clip = Make("Refusal", 0.25, [](double t, float) {
        return 0.3f * (Sine(140.0, t) > 0.0f ? 1.0f : -1.0f) *
               static_cast<float>(std::exp(-4.0 * t));
    });
    return clip;
}

}  // namespace HomeSounds
