#pragma once
// A headless engine with a mixer and the null output, and a few clips with known contents.
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace audiotest {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kRate = 44100;
inline constexpr int kFrameSamples = 735;  // 44100 / 60

struct AudioWorld {
    eng::Engine engine;
    eng::AudioMixer& mixer;
    eng::NullAudioOutput& speaker;

    explicit AudioWorld(eng::AudioMixer::Settings settings = {})
        : mixer(engine.AddSubsystem<eng::AudioMixer>(settings)),
          speaker(engine.AddSubsystem<eng::NullAudioOutput>(mixer)) {}

    eng::AudioSource& Source(const std::string& name = "source") {
        return engine.scene().CreateObject(name).AddComponent<eng::AudioSource>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kFrame);
    }
    // The latest n samples the speaker received on a channel.
    std::vector<float> Heard(int n, int channel = 0) const { return speaker.Latest(channel, n); }
};

inline eng::ClipPtr ConstantClip(float value, std::int64_t frames, int rate = kRate) {
    auto clip = eng::CreateClip("constant", frames, 1, rate);
    for (float& v : clip->data())
        v = value;
    return clip;
}

// Sample i holds i / frames: the value tells where the read position was.
inline eng::ClipPtr RampClip(std::int64_t frames, int rate = kRate) {
    auto clip = eng::CreateClip("ramp", frames, 1, rate);
    auto d = clip->data();
    for (std::int64_t i = 0; i < frames; ++i)
        d[i] = static_cast<float>(i) / frames;
    return clip;
}

inline eng::ClipPtr SineClip(double hertz, float amplitude, std::int64_t frames, int rate = kRate) {
    auto clip = eng::CreateClip("sine", frames, 1, rate);
    auto d = clip->data();
    for (std::int64_t i = 0; i < frames; ++i)
        d[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hertz * i / rate));
    return clip;
}

inline bool AllEqual(const std::vector<float>& v, float value, float tolerance = 0.0f) {
    for (float x : v)
        if (std::abs(x - value) > tolerance) return false;
    return !v.empty();
}

// Equal to the bit.
inline bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    return true;
}

// The latest n values a source played on a channel.
inline std::vector<float> LatestOutput(const eng::AudioSource& s, int channel, int n) {
    std::vector<float> v(static_cast<std::size_t>(n));
    if (!s.GetOutputData(v.data(), n, channel)) v.clear();
    return v;
}

// Whether the clip worker makes the clip within five seconds.
inline bool WaitUntilMade(const eng::ClipPtr& clip) {
    for (int tries = 0; tries < 500 && !clip->made(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return clip->made();
}

}  // namespace audiotest
