#pragma once
// Volume in decibels: 0 dB is unity gain and -80 dB (or less) is silence.
#include <cmath>

namespace eng {

inline constexpr float kSilentDecibels = -80.0f;

inline float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // also catches NaN
    return std::pow(10.0f, decibels / 20.0f);
}

inline float GainToDecibels(float gain) {
    if (!(gain > 0.0f)) return kSilentDecibels;
    float db = 20.0f * std::log10(gain);
    return db < kSilentDecibels ? kSilentDecibels : db;
}

}  // namespace eng
