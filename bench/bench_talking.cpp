// Cost of the talking: the microphone monitor's work every frame (the 256-sample loudness, the
// 8192-bin spectrum of the pitch estimate, the 1024-bin spectrum of the bars) and the pitch
// shift that gives the pet its voice, applied once per repeat to 5 s of speech.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/PitchShift.h"
#include "engine/audio/ScriptedMicrophone.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/talking/AudioVisualizer.h"
#include "game/talking/MicrophoneInput.h"

namespace {

constexpr int kRate = 44100;

double Quantile(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(q * (s.size() - 1))];
}

// A speech-like voice: a 120 Hz buzz with a wandering pitch, its harmonics shaped by two
// formants that move from vowel to vowel, in syllables four times a second.
float Voice(double t) {
    const double f0 = 120.0 * (1.0 + 0.08 * std::sin(2 * std::numbers::pi * 0.7 * t));
    const double f1 = 500.0 + 300.0 * std::sin(2 * std::numbers::pi * 0.9 * t);
    const double f2 = 1500.0 + 600.0 * std::sin(2 * std::numbers::pi * 0.6 * t);
    double s = 0.0;
    for (int h = 1; h <= 30; ++h) {
        const double f = h * f0;
        const double w = std::exp(-std::pow((f - f1) / 150.0, 2)) +
                         0.6 * std::exp(-std::pow((f - f2) / 200.0, 2)) + 0.02;
        s += w * std::sin(2 * std::numbers::pi * f * t) / h;
    }
    const double syllable = std::max(0.0, std::sin(2 * std::numbers::pi * 4.0 * t));
    return static_cast<float>(0.3 * s * syllable);
}

// The monitor as the home scene has it: its source plays the live microphone.
struct Monitor {
    eng::Engine engine;
    MicrophoneInput* input = nullptr;
    AudioVisualizer* bars = nullptr;

    Monitor() {
        auto* mic = new eng::ScriptedMicrophone();
        mic->SetSignal(Voice);
        engine.AddSubsystem<eng::Microphone>(std::unique_ptr<eng::MicrophoneBackend>(mic));
        engine.AddSubsystem<eng::AudioMixer>();
        eng::GameObject& o = engine.scene().CreateObject("MicrophoneInput");
        o.AddComponent<eng::AudioSource>();
        input = &o.AddComponent<MicrophoneInput>();
        bars = &o.AddComponent<AudioVisualizer>();
        for (int k = 0; k < 12; ++k)
            bars->audioSpectrumObjects.emplace_back(&engine.scene().CreateObject("bar", &o));
        for (int i = 0; i < 30; ++i)
            engine.Step(1.0 / 60.0);  // half a second of sound in the source's output
    }
};

void BM_MonitorFrame(benchmark::State& state) {
    Monitor m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.input->GetAveragedVolume());
        benchmark::DoNotOptimize(m.input->GetFundamentalFrequency());
        m.bars->Update();
    }
}
BENCHMARK(BM_MonitorFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

void BM_PitchShift5sOfSpeech(benchmark::State& state) {
    std::vector<float> speech(5 * kRate);
    for (std::size_t i = 0; i < speech.size(); ++i)
        speech[i] = Voice(static_cast<double>(i) / kRate);
    for (auto _ : state) {
        std::vector<float> out = eng::PitchShifted(speech, kRate, 1.5f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_PitchShift5sOfSpeech)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

}  // namespace
