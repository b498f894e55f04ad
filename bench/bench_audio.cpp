// Cost of the sound work done on the main thread each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

// Fills a clip with a quiet sine, one value per frame. The length in seconds is frames / rate:
// 44100 frames last one second at 44100 Hz but two at 22050 Hz. The low peak of 0.05 leaves room
// for many tones to be summed.
eng::ClipPtr Tone(double hertz, int frames, int rate) {
    auto clip = eng::CreateClip("tone", frames, 1, rate);
    auto d = clip->data();
    for (int i = 0; i < frames; ++i)
        d[i] = 0.05f * static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / rate));
    return clip;
}

// Sorts a copy, as the input is const, and rounds the rank down without interpolating. For 15
// values and q = 0.99 the index is 0.99 * 14 = 13.86, cut to 13, which is the second largest.
// Needs at least one value.
double Quantile(const std::vector<double>& v, double q) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[static_cast<std::size_t>(q * (s.size() - 1))];
}

// 32 looping sources with assorted pitches and clip rates, mixed for one 1/60 s frame.
void BM_Mix32SourcesOneFrame(benchmark::State& state) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    for (int i = 0; i < 32; ++i) {
        std::string name = "source ";  // appended: g++ 12 -O3 misreports "a" + b as overlapping
        name += std::to_string(i);
        auto& src = engine.scene().CreateObject(name).AddComponent<eng::AudioSource>();
        // Base tones run from 200 Hz to 200 + 37 * 31 = 1347 Hz, and every third clip, from the
        // first on, has half the sample rate. Together with pitches from 0.75 to 1.20 this makes
        // the sources advance through their clips at many different speeds.
        src.SetClip(Tone(200.0 + 37 * i, 44100, i % 3 == 0 ? 22050 : 44100));
        src.loop = true;
        src.pitch = 0.75f + 0.05f * (i % 10);
        src.Play();
        // Eight of the 32 sources (0, 4, ... 28) also start a one-shot on top of their loop.
        if (i % 4 == 0) src.PlayOneShot(Tone(900.0, 44100, 44100), 0.5f);
    }
    // Two floats for each of 4096 frames. Taking asks for more than the 735 frames (44100 / 60)
    // mixed per iteration, so mixed sound does not pile up from one iteration to the next.
    std::vector<float> drain(2 * 4096);
    for (auto _ : state) {
        mixer.Mix(engine.scene(), 735);
        mixer.output().Take(drain.data(), 4096);
        // Makes the compiler treat memory as read here, so the writes into the buffer count as
        // used.
        benchmark::ClobberMemory();
    }
}
// The p99 is taken over the 15 repetitions' averages, not over single frames, so it tells how
// steady the runs are and not how slow the worst frame was.
BENCHMARK(BM_Mix32SourcesOneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

void BM_Spectrum8192(benchmark::State& state) {
    std::vector<float> samples(2 * 8192), out(8192);
    // Two input samples for each of the 8192 output values. The sine repeats about every 100
    // samples (2 pi / 0.0627), and is built before the loop so only the transform is timed.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(std::sin(0.0627 * static_cast<double>(i)));
    for (auto _ : state) {
        eng::ComputeSpectrum(samples.data(), 8192, eng::FFTWindow::BlackmanHarris, out.data());
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_Spectrum8192)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

// The same through a source, as the game asks for it every frame (includes copying its output).
void BM_SourceSpectrum8192(benchmark::State& state) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    auto& src = engine.scene().CreateObject("mic").AddComponent<eng::AudioSource>();
    src.SetClip(Tone(440.0, 44100, 44100));
    src.loop = true;
    src.Play();
    // Played once, ahead of the loop: 20000 frames are more than the 2 * 8192 = 16384 samples the
    // direct benchmark feeds in for as many output values. Nothing is mixed inside the loop, so
    // mixing stays out of the timing.
    mixer.Mix(engine.scene(), 20000);
    std::vector<float> out(8192);
    for (auto _ : state) {
        src.GetSpectrumData(out.data(), 8192, 0, eng::FFTWindow::BlackmanHarris);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_SourceSpectrum8192)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99", [](const std::vector<double>& v) { return Quantile(v, 0.99); });

// A headless home frame's sound: the music (a looping 16-bit clip) and ten quiet sources, mixed
// for 1/60 s into a speaker that keeps nothing; then, as a window hears it, taken by a device.
void HomeFrame(benchmark::State& state, bool device) {
    eng::Engine engine;
    auto& mixer = engine.AddSubsystem<eng::AudioMixer>();
    auto& speaker = engine.AddSubsystem<eng::NullAudioOutput>(mixer, 0);
    std::vector<float> tune(10 * 44100);
    for (std::size_t i = 0; i < tune.size(); ++i)
        tune[i] = 0.3f * static_cast<float>(std::sin(0.031 * static_cast<double>(i)));
    auto& music = engine.scene().CreateObject("BGMusic").AddComponent<eng::AudioSource>();
    // The lambda holds its own copy of the ten seconds of samples, so it does not depend on the
    // local vector whenever the clip asks for them.
    music.SetClip(eng::CreateDeferredClip(
        "tune", 1, 44100, [tune] { return tune; }, eng::SampleFormat::Int16));
    music.loop = true;
    music.volume = 0.18f;
    music.Play();
    for (int i = 0; i < 10; ++i) {
        std::string name = "quiet ";
        name += std::to_string(i);
        // Given no clip and never played here, so these add the mixer's cost for idle sources and
        // no sound.
        engine.scene().CreateObject(name).AddComponent<eng::AudioSource>();
    }
    std::vector<float> drain(2 * 4096);
    for (auto _ : state) {
        mixer.Mix(engine.scene(), 735);
        // Mixing is the same in both cases; the two benchmarks differ only in who empties the
        // output, so comparing them shows what handing the samples to a device adds.
        if (device)
            mixer.output().Take(drain.data(), 4096);
        else
            speaker.Consume();
        benchmark::ClobberMemory();
    }
}
void BM_HeadlessHomeFrameSound(benchmark::State& state) {
    HomeFrame(state, false);
}
void BM_WindowHomeFrameSound(benchmark::State& state) {
    HomeFrame(state, true);
}
BENCHMARK(BM_HeadlessHomeFrameSound)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WindowHomeFrameSound)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
