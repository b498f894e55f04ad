/*
 * Checks the spectrum computation on bare sample arrays, then through a playing source and the
 * mixer. A spectrum of n bins is made from 2 * n samples, so a bin is rate / (2 * n) hertz wide
 * and a tone is located by its highest bin. The tests through a source must first play enough
 * frames to fill that stretch of samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioTestSupport.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Log.h"

namespace {
using namespace audiotest;
using eng::FFTWindow;

// The phase starts at 0 and is computed from the index rather than accumulated, so rounding errors
// do not build up over long signals.
std::vector<float> Sine(double hertz, float amplitude, int count, int rate = kRate) {
    std::vector<float> s(count);
    for (int i = 0; i < count; ++i)
        s[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
    return s;
}

// On a tie the lowest bin wins, and an empty spectrum gives 0.
int PeakBin(const std::vector<float>& spectrum) {
    return static_cast<int>(std::max_element(spectrum.begin(), spectrum.end()) - spectrum.begin());
}

const FFTWindow kAllWindows[] = {FFTWindow::Rectangular, FFTWindow::Triangle,
                                 FFTWindow::Hamming,     FFTWindow::Hanning,
                                 FFTWindow::Blackman,    FFTWindow::BlackmanHarris};

// A sine that sits on a bin reads its amplitude there, whatever the window.
TEST(Spectrum, SineOnABinReadsItsAmplitudeThere) {
    struct Case {
        int bins, bin;
    };
    for (Case c : {Case{64, 5}, Case{1024, 100}, Case{8192, 1234}}) {
        // This frequency fits a whole number of cycles into the samples read: bin 5 of 64 is 5 *
        // 44100 / 128 = 1722.66 Hz, five cycles in 128 samples.
        const double hertz = c.bin * static_cast<double>(kRate) / (2 * c.bins);
        const auto signal = Sine(hertz, 0.5f, 2 * c.bins);
        for (FFTWindow window : kAllWindows) {
            std::vector<float> spectrum(c.bins);
            eng::ComputeSpectrum(signal.data(), c.bins, window, spectrum.data());
            EXPECT_EQ(PeakBin(spectrum), c.bin) << eng::ToString(window) << " " << c.bins;
            EXPECT_NEAR(spectrum[c.bin], 0.5f, 0.02f) << eng::ToString(window) << " " << c.bins;
        }
    }
}

// Between bins the peak is the nearest bin; tapered windows leak less far than a plain cut.
TEST(Spectrum, SineBetweenBinsPeaksAtTheNearestAndWindowsCutLeakage) {
    const int bins = 8192;
    const auto signal = Sine(440.0, 0.5f, 2 * bins);
    // 440 * 16384 / 44100 is 163.47, almost midway between two bins, where a plain cut leaks
    // strongly. Forty bins further up, Blackman must be at least a hundred times lower.
    const int expected = static_cast<int>(std::lround(440.0 * 2 * bins / kRate));  // 163
    std::vector<float> rect(bins), blackman(bins);
    eng::ComputeSpectrum(signal.data(), bins, FFTWindow::Rectangular, rect.data());
    eng::ComputeSpectrum(signal.data(), bins, FFTWindow::Blackman, blackman.data());
    EXPECT_EQ(PeakBin(rect), expected);
    EXPECT_EQ(PeakBin(blackman), expected);
    EXPECT_LT(blackman[expected + 40], rect[expected + 40] / 100);
}

// Hanning spreads a constant into the bins next to zero, so the check for near silence looks at
// bin 5 instead of bin 1.
TEST(Spectrum, ConstantSignalLandsInBinZero) {
    std::vector<float> signal(2048, 0.25f), spectrum(1024);
    eng::ComputeSpectrum(signal.data(), 1024, FFTWindow::Hanning, spectrum.data());
    EXPECT_NEAR(spectrum[0], 0.25f, 1e-4f);
    EXPECT_LT(spectrum[5], 1e-4f);
}

TEST(Spectrum, SourcePlayingASineShowsItsFrequency) {
    AudioWorld w;
    auto& src = w.Source();
    const double hertz = 3000.0;
    src.SetClip(SineClip(hertz, 0.4f, kRate));
    src.loop = true;
    src.Play();
    w.Frames(30);  // more than the 16384 samples a full spectrum reads
    for (int bins : {256, 1024, 8192}) {
        std::vector<float> spectrum(bins);
        ASSERT_TRUE(src.GetSpectrumData(spectrum.data(), bins, 0, FFTWindow::BlackmanHarris));
        const double binHz = static_cast<double>(kRate) / (2 * bins);
        // 3000 Hz need not fall on a bin, so one bin width is allowed: 86.13 Hz with 256 bins,
        // 2.69 Hz with 8192.
        EXPECT_NEAR(PeakBin(spectrum) * binHz, hertz, binHz) << bins;
        ASSERT_TRUE(w.mixer.GetSpectrumData(spectrum.data(), bins, 1, FFTWindow::Hamming));
        EXPECT_NEAR(PeakBin(spectrum) * binHz, hertz, binHz) << bins;
    }
}

// Having nothing to play is not an error: the call succeeds and overwrites the ones with zeros.
TEST(Spectrum, SilentSourceHasAnEmptySpectrum) {
    AudioWorld w;
    auto& src = w.Source();
    w.Frames(2);
    std::vector<float> spectrum(512, 1.0f);
    ASSERT_TRUE(src.GetSpectrumData(spectrum.data(), 512, 0, FFTWindow::Rectangular));
    EXPECT_TRUE(AllEqual(spectrum, 0.0f));
}

TEST(Spectrum, SizesOtherThanPowersOfTwoFrom64To8192AreRefused) {
    AudioWorld w;
    auto& src = w.Source();
    src.SetClip(SineClip(440.0, 0.5f, kRate));
    src.Play();
    w.Frames(2);
    // 32 and 16384 are powers of two just outside the range; the others fail as non-powers or as
    // zero. A refused call still clears the buffer, so no stale values remain.
    for (int n : {0, 32, 63, 100, 1000, 16384}) {
        eng::LogCapture log;
        // At least one element is kept so that data() points at real storage even when n is 0.
        std::vector<float> spectrum(std::max(n, 1), 7.0f);
        EXPECT_FALSE(src.GetSpectrumData(spectrum.data(), n, 0, FFTWindow::Hanning)) << n;
        EXPECT_TRUE(log.Contains("power of two")) << n;
        if (n > 0) {
            EXPECT_TRUE(AllEqual(spectrum, 0.0f)) << n;
        }
    }
    for (int n : {64, 128, 4096, 8192})
        EXPECT_TRUE(eng::IsValidSpectrumSize(n)) << n;
    eng::LogCapture log;
    std::vector<float> spectrum(64);
    // The size is valid here, so the refusal comes from the channel: output channels are 0 and 1.
    EXPECT_FALSE(src.GetSpectrumData(spectrum.data(), 64, 2, FFTWindow::Hanning));
    EXPECT_TRUE(log.Contains("channel 2 does not exist"));
}

}  // namespace
