#pragma once
// Magnitude spectra of the latest output, for level meters and pitch estimates.
//
// GetSpectrumData(n) returns n bins covering 0 Hz up to (not including) half the sample rate:
// bin k is the frequency k * rate / (2 n). It transforms the latest 2 n samples after applying
// the chosen window. Magnitudes are amplitude-normalised for the window: a sine of amplitude A
// whose frequency sits on bin k reads A in bin k (bin 0 reads the windowed mean of the signal).
#include <string>

namespace eng {

enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

const char* ToString(FFTWindow window);

// Bin counts accepted: powers of two from 64 to 8192.
inline constexpr int kMinSpectrumBins = 64;
inline constexpr int kMaxSpectrumBins = 8192;
bool IsValidSpectrumSize(int bins);

// Computes `bins` magnitudes from 2 * bins time samples (oldest first). Transforms and window
// tables are cached per size. Requires IsValidSpectrumSize(bins).
void ComputeSpectrum(const float* samples, int bins, FFTWindow window, float* out);

// Checks a request from game code: on an invalid size or channel it logs why (naming `who`),
// fills `out` with zeros and returns false.
bool CheckSpectrumRequest(const std::string& who, float* out, int bins, int channel, int channels);

}  // namespace eng
