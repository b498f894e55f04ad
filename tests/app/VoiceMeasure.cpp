/*
 * Measures sound by cutting it into short frames and comparing their levels. FindVoice marks where
 * the loud frames begin and end; that span can then be passed to MedianPitch, which looks for a
 * repeating period in each loud frame and takes the middle result. Both expect a single channel,
 * which Channel extracts from interleaved samples. Nothing is kept between calls.
 */
#include "VoiceMeasure.h"

#include <algorithm>
#include <cmath>

namespace pettest {
namespace {

// Divides by the full n even when the sound ends inside the window, so missing samples count as
// silence. n must not be 0.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + n && i < s.size(); ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(n));
}

}  // namespace

VoicedSpan FindVoice(const std::vector<float>& mono, int rate, double fromSeconds,
                     double fraction) {
    // 10 ms, 441 samples at 44100 Hz. The rate must be at least 100, or hop is 0 and the loop
    // below never advances.
    const auto hop = static_cast<std::size_t>(rate / 100);
    const auto first = static_cast<std::size_t>(fromSeconds * rate);
    std::vector<double> levels;
    for (std::size_t i = first; i + hop <= mono.size(); i += hop)
        levels.push_back(Rms(mono, i, hop));
    if (levels.empty()) return {};
    const double loudest = *std::max_element(levels.begin(), levels.end());
    // In pure silence no frame passes the test below, and a and b would keep their start values,
    // giving a span that ends before it starts.
    if (loudest <= 0.0) return {};
    std::size_t a = levels.size(), b = 0;
    for (std::size_t k = 0; k < levels.size(); ++k)
        if (levels[k] > fraction * loudest) {
            a = std::min(a, k);
            b = k;
        }
    const double h = static_cast<double>(hop) / rate;
    // b + 1 because the span runs to the end of the last loud frame: from 5.5 s, a = 60 and b =
    // 250 give 6.1 to 8.01 s.
    return {fromSeconds + static_cast<double>(a) * h, fromSeconds + static_cast<double>(b + 1) * h};
}

double MedianPitch(const std::vector<float>& mono, int rate, VoicedSpan span) {
    const auto window = static_cast<std::size_t>(rate * 0.04);
    const auto hop = static_cast<std::size_t>(rate * 0.01);
    const auto minLag = static_cast<std::size_t>(rate / 400);
    const auto maxLag = static_cast<std::size_t>(rate / 70);
    const auto begin = static_cast<std::size_t>(std::max(0.0, span.start) * rate);
    const auto end = std::min(mono.size(), static_cast<std::size_t>(span.end * rate));
    double loudest = 0.0;
    for (std::size_t i = begin; i + window <= end; i += hop)
        loudest = std::max(loudest, Rms(mono, i, window));
    std::vector<double> pitches;
    // The margin of maxLag + 1 keeps the furthest shifted sample, i + n + lag, inside the span.
    for (std::size_t i = begin; i + window + maxLag + 1 < end; i += hop) {
        if (Rms(mono, i, window) < 0.3 * loudest) continue;  // voiced, loud frames only
        double energy = 0.0;
        for (std::size_t n = 0; n < window; ++n)
            energy += static_cast<double>(mono[i + n]) * mono[i + n];
        // One slot beyond maxLag, so that the peak test can read a right neighbour there.
        std::vector<double> r(maxLag + 2, 0.0);
        double best = 0.0;
        for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
            double c = 0.0, e2 = 0.0;
            for (std::size_t n = 0; n < window; ++n) {
                c += static_cast<double>(mono[i + n]) * mono[i + n + lag];
                e2 += static_cast<double>(mono[i + n + lag]) * mono[i + n + lag];
            }
            r[lag] = c / std::sqrt(energy * e2 + 1e-12);
            if (lag <= maxLag) best = std::max(best, r[lag]);
        }
        if (best < 0.6) continue;
        // The shortest period that is nearly as good as the best: the fundamental, not a
        // multiple of it.
        for (std::size_t lag = minLag + 1; lag <= maxLag; ++lag)
            if (r[lag] >= 0.85 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
                // At 44100 Hz a period of 200 samples gives 220.5 Hz; lag 400 matches about as
                // well but comes later.
                pitches.push_back(static_cast<double>(rate) / static_cast<double>(lag));
                break;
            }
    }
    if (pitches.empty()) return 0.0;
    // Puts just the middle value in place, without a full sort; an even count yields the upper of
    // the two middle values.
    std::nth_element(pitches.begin(), pitches.begin() + pitches.size() / 2, pitches.end());
    return pitches[pitches.size() / 2];
}

std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel) {
    std::vector<float> out;
    out.reserve(interleaved.size() / static_cast<std::size_t>(channels));
    for (std::size_t i = static_cast<std::size_t>(channel); i < interleaved.size();
         i += static_cast<std::size_t>(channels))
        out.push_back(interleaved[i]);
    return out;
}

}  // namespace pettest
