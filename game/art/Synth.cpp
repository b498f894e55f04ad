#include "game/art/Synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/constants.hpp>

namespace art::synth {
namespace {

constexpr double kTwoPi = 2.0 * glm::pi<double>();

// xorshift32: a fixed sequence per seed, -1..1.
struct Noise {
    explicit Noise(unsigned seed) : state(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    unsigned state;
};

// One cycle of a sine in a table, read with linear interpolation: within 1e-6 of std::sin and a
// small fraction of its cost, which is most of what synthesising a clip takes.
class SineTable {
  public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i)
            values_[i] = static_cast<float>(std::sin(kTwoPi * i / kSize));
    }
    // The sine of a phase in cycles (any value: the whole cycles are dropped).
    float At(double cycles) const { return InCycle(cycles - std::floor(cycles)); }
    // The sine of a phase within one cycle (0 <= f < 1).
    float InCycle(double f) const {
        const double x = f * kSize;
        const int i = std::min(static_cast<int>(x), kSize - 1);
        const float frac = static_cast<float>(x - i);
        return values_[i] + (values_[i + 1] - values_[i]) * frac;
    }

  private:
    float values_[kSize + 1];
};

const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// The oscillator of a wave at a phase within its cycle (0 <= f < 1). Render picks one per tone,
// so the sample loop holds no switch.
struct SineWave {
    const SineTable& table = Sine();
    float operator()(double f) const { return table.InCycle(f); }
};
struct SquareWave {
    double duty;
    float operator()(double f) const { return f < duty ? 1.0f : -1.0f; }
};
struct TriangleWave {
    float operator()(double f) const {
        return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    }
};
struct SawWave {
    float operator()(double f) const { return static_cast<float>(2.0 * f - 1.0); }
};

// An envelope's gain through one sound, with its divisions taken out of the sample loop.
class EnvelopeCurve {
  public:
    EnvelopeCurve(const Envelope& e, float duration)
        : e_(e),
          duration_(duration),
          releaseStart_(duration - e.release),
          perAttack_(e.attack > 0 ? 1.0f / e.attack : 0.0f),
          perDecay_(e.decay > 0 ? 1.0f / e.decay : 0.0f),
          perRelease_(e.release > 0 ? 1.0f / e.release : 0.0f) {}
    float At(float t) const {
        if (t < 0 || t > duration_) return 0.0f;
        float level;
        if (e_.attack > 0 && t < e_.attack)
            level = t * perAttack_;
        else if (e_.decay > 0 && t < e_.attack + e_.decay)
            level = 1.0f - (1.0f - e_.sustain) * (t - e_.attack) * perDecay_;
        else
            level = e_.sustain;
        if (e_.release > 0 && t > releaseStart_)
            level *= std::max(0.0f, (duration_ - t) * perRelease_);
        return std::clamp(level, 0.0f, 1.0f);
    }

  private:
    Envelope e_;
    float duration_, releaseStart_, perAttack_, perDecay_, perRelease_;
};

// The samples of a tone whose oscillator is `wave` (anything but noise).
template <typename WaveFn>
void RenderWave(const Tone& tone, WaveFn wave, Samples& out) {
    const std::size_t n = out.size();
    const EnvelopeCurve envelope(tone.envelope, tone.seconds);
    const double f0 = tone.frequency;
    const double f1 = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    // An exponential sweep multiplies the frequency by the same step every sample (no pow per
    // sample); a steady tone or a linear sweep adds.
    const bool exponential = tone.sweep == Sweep::Exponential && f0 > 0 && f1 > 0 && f0 != f1;
    const double ratio = exponential && n > 1 ? std::pow(f1 / f0, 1.0 / (n - 1)) : 1.0;
    const double perSample = n > 1 ? 1.0 / static_cast<double>(n - 1) : 0.0;
    constexpr double kPerRate = 1.0 / kSampleRate;
    const bool vibrato = tone.vibratoHz > 0 && tone.vibratoSemitones != 0;
    double swept = f0;
    double phase = 0.0;  // within the cycle, 0..1
    for (std::size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) * kPerRate);
        double f = exponential ? swept : f0 + (f1 - f0) * (static_cast<double>(i) * perSample);
        swept *= ratio;
        if (vibrato) f *= std::exp2(tone.vibratoSemitones * Sine().At(tone.vibratoHz * t) / 12.0);
        out[i] = wave(phase) * tone.volume * envelope.At(t);
        phase += f * kPerRate;
        if (phase >= 1.0 || phase < 0.0) phase -= std::floor(phase);
    }
}

}  // namespace

float Envelope::At(float t, float duration) const {
    if (t < 0 || t > duration) return 0.0f;
    float level;
    if (attack > 0 && t < attack) {
        level = t / attack;
    } else if (decay > 0 && t < attack + decay) {
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    } else {
        level = sustain;
    }
    const float releaseStart = duration - release;
    if (release > 0 && t > releaseStart) {
        // Fall from whatever level was reached to 0 at the end.
        level *= std::max(0.0f, (duration - t) / release);
    }
    return std::clamp(level, 0.0f, 1.0f);
}

std::size_t Frames(float seconds) {
    return seconds <= 0 ? 0 : static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

float Note(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

float Note(const std::string& name) {
    if (name.empty()) return 0.0f;
    static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return 0.0f;
    int semitone = kSemitone[letter - 'A'];
    std::size_t i = 1;
    if (i < name.size() && name[i] == '#')
        ++semitone, ++i;
    else if (i < name.size() && name[i] == 'b')
        --semitone, ++i;
    int octave = 4;
    if (i < name.size()) octave = std::atoi(name.c_str() + i);
    return Note(12 * (octave + 1) + semitone);
}

namespace {

// The tone's samples into `out`, which takes the tone's length (a buffer reused from tone to tone
// keeps its memory: a chord's notes need no fresh pages each).
void RenderTo(const Tone& tone, Samples& out) {
    out.resize(Frames(tone.seconds));
    switch (tone.wave) {
        case Wave::Sine:
            RenderWave(tone, SineWave{}, out);
            break;
        case Wave::Square:
            RenderWave(tone, SquareWave{tone.duty}, out);
            break;
        case Wave::Triangle:
            RenderWave(tone, TriangleWave{}, out);
            break;
        case Wave::Saw:
            RenderWave(tone, SawWave{}, out);
            break;
        case Wave::Noise: {
            Noise noise(tone.seed);
            const EnvelopeCurve envelope(tone.envelope, tone.seconds);
            for (std::size_t i = 0; i < out.size(); ++i) {
                const float t = static_cast<float>(i) / kSampleRate;
                out[i] = noise.Next() * tone.volume * envelope.At(t);
            }
            break;
        }
    }
}

}  // namespace

Samples Render(const Tone& tone) {
    Samples out;
    RenderTo(tone, out);
    return out;
}

Samples Silence(float seconds) {
    return Samples(Frames(seconds), 0.0f);
}

Samples Chord(const std::vector<float>& frequencies, Tone shape) {
    if (frequencies.empty()) return Silence(shape.seconds);
    shape.volume /= static_cast<float>(frequencies.size());
    // The notes summed one by one into the chord, each rendered into the same scratch buffer.
    Samples out(Frames(shape.seconds), 0.0f);
    Samples note;
    for (float f : frequencies) {
        Tone t = shape;
        t.frequency = f;
        if (shape.endFrequency > 0) t.endFrequency = f * shape.endFrequency / shape.frequency;
        RenderTo(t, note);
        for (std::size_t i = 0; i < note.size(); ++i)
            out[i] += note[i];
    }
    return out;
}

Samples Concat(const std::vector<Samples>& parts) {
    Samples out;
    for (const Samples& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

void MixInto(Samples& into, const Samples& add, float atSeconds, float gain) {
    const std::size_t start = Frames(atSeconds);
    if (into.size() < start + add.size()) into.resize(start + add.size(), 0.0f);
    for (std::size_t i = 0; i < add.size(); ++i)
        into[start + i] += add[i] * gain;
}

Samples Mix(const std::vector<Samples>& parts) {
    Samples out;
    for (const Samples& p : parts)
        MixInto(out, p);
    return out;
}

void LowPass(Samples& s, float cutoffHz) {
    if (cutoffHz <= 0) return;
    const float dt = 1.0f / kSampleRate;
    const float rc = 1.0f / static_cast<float>(kTwoPi * cutoffHz);
    const float a = dt / (rc + dt);
    float y = 0.0f;
    for (float& x : s) {
        y += a * (x - y);
        x = y;
    }
}

void BandPass(Samples& s, float centerHz, float q) {
    if (centerHz <= 0 || q <= 0) return;
    // A biquad band-pass with 0 dB peak gain.
    const double w = kTwoPi * centerHz / kSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w) / a0, a2 = (1.0 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v;
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        v = static_cast<float>(y);
    }
}

void Gain(Samples& s, float gain) {
    for (float& v : s)
        v *= gain;
}

void Normalize(Samples& s, float peak) {
    const float p = Peak(s);
    if (p > 0) Gain(s, peak / p);
}

void Declick(Samples& s, float seconds) {
    const std::size_t n = std::min(Frames(seconds), s.size() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
}

float Peak(const Samples& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}

float Rms(const Samples& s) {
    if (s.empty()) return 0.0f;
    double sum = 0.0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

eng::ClipPtr ToClip(const std::string& name, const Samples& samples) {
    eng::ClipPtr clip = eng::CreateClip(
        name, static_cast<std::int64_t>(std::max<std::size_t>(samples.size(), 1)), 1, kSampleRate);
    if (!clip) return nullptr;
    auto data = clip->data();
    for (std::size_t i = 0; i < samples.size(); ++i)
        data[i] = std::clamp(samples[i], -1.0f, 1.0f);
    return clip;
}

namespace {
eng::AudioClip::Maker Clamped(std::function<Samples()> make) {
    return [make = std::move(make)] {
        Samples s = make();
        for (float& v : s)
            v = std::clamp(v, -1.0f, 1.0f);
        return s;
    };
}
}  // namespace

eng::ClipPtr ToDeferredClip(const std::string& name, std::function<Samples()> make) {
    return eng::CreateDeferredClip(name, 1, kSampleRate, Clamped(std::move(make)),
                                   eng::SampleFormat::Int16);
}

eng::ClipPtr ToDeferredClip(const std::string& name, std::function<Samples()> make,
                            std::size_t knownFrames) {
    return eng::CreateDeferredClip(
        name, 1, kSampleRate, Clamped(std::move(make)), eng::SampleFormat::Int16,
        static_cast<std::int64_t>(std::max<std::size_t>(1, knownFrames)));
}

}  // namespace art::synth
