#pragma once
// Measuring a voice in a sound: where it sounds, and its pitch (median fundamental frequency of
// the voiced frames, by autocorrelation). Used to check the pet's playback of real speech.
#include <vector>

namespace pettest {

struct VoicedSpan {
    double start = 0.0;  // seconds
    double end = 0.0;
    double length() const { return end - start; }
};

// The span from the first to the last 10 ms frame whose RMS is above `fraction` of the loudest
// frame's, searched from `fromSeconds` on.
VoicedSpan FindVoice(const std::vector<float>& mono, int rate, double fromSeconds = 0.0,
                     double fraction = 0.1);

// The median fundamental frequency (Hz) of the voiced frames within the span, 70 to 400 Hz; 0
// when no frame is clearly periodic.
double MedianPitch(const std::vector<float>& mono, int rate, VoicedSpan span);

// Channel `channel` of an interleaved buffer.
std::vector<float> Channel(const std::vector<float>& interleaved, int channels, int channel);

}  // namespace pettest
