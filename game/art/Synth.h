#pragma once
// A small synthesizer for the game's sounds: oscillators (sine, square, triangle, saw) and noise,
// ADSR envelopes, pitch sweeps and vibrato, chords, filters, mixing and joining, and the step to
// an AudioClip (mono float PCM at 44100 Hz). Everything is computed, nothing is random: the
// same recipe always gives the same samples (noise comes from a seeded generator).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace art::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Sweep { Linear, Exponential };

// Attack, decay and release in seconds; sustain is a level 0..1. The release ends the sound:
// it starts `release` seconds before the end.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // The gain at time t of a sound `duration` seconds long.
    float At(float t, float duration) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;   // Hz at the start
    float endFrequency = 0.0f;  // Hz at the end; 0 keeps the start frequency
    Sweep sweep = Sweep::Exponential;
    float seconds = 0.2f;
    float volume = 0.5f;  // peak gain before the envelope
    Envelope envelope;
    float duty = 0.5f;       // square: the share of each cycle spent high
    float vibratoHz = 0.0f;  // pitch wobble rate
    float vibratoSemitones = 0.0f;
    unsigned seed = 1;  // noise generator seed
};

// Sample frames in `seconds` (rounded).
std::size_t Frames(float seconds);
// The frequency of a MIDI note (69 = A4 = 440 Hz), or of a name like "C5", "F#4", "Bb3".
float Note(int midi);
float Note(const std::string& name);

Samples Render(const Tone& tone);
Samples Silence(float seconds);
// Several notes of the same shape at once, each at tone.volume / count.
Samples Chord(const std::vector<float>& frequencies, Tone shape);
// One after the other.
Samples Concat(const std::vector<Samples>& parts);
// Adds `add` into `into` from `atSeconds` on, scaled by gain; `into` grows to fit.
void MixInto(Samples& into, const Samples& add, float atSeconds = 0.0f, float gain = 1.0f);
// All parts from their start, summed.
Samples Mix(const std::vector<Samples>& parts);

// One-pole low-pass and a band-pass (resonant, for vowel-like colour) filter, in place.
void LowPass(Samples& s, float cutoffHz);
void BandPass(Samples& s, float centerHz, float q);
void Gain(Samples& s, float gain);
// Scales so the loudest sample reaches `peak` (silence stays silent).
void Normalize(Samples& s, float peak = 0.8f);
// A short fade at both ends so a clip never starts or stops with a click.
void Declick(Samples& s, float seconds = 0.003f);

float Peak(const Samples& s);
float Rms(const Samples& s);

// A mono clip at kSampleRate holding the samples (clamped to -1..1).
eng::ClipPtr ToClip(const std::string& name, const Samples& samples);
// The same clip with its samples made by `make` the first time they are needed (its length or
// data asked for, or played), so that a scene can hold all its sounds without synthesising them;
// it keeps them as 16-bit samples (half the memory of floats).
eng::ClipPtr ToDeferredClip(const std::string& name, std::function<Samples()> make);
// The same for a sound whose length in frames is known before it is made (a tune of whole bars):
// playing it makes nothing until what it plays is heard.
eng::ClipPtr ToDeferredClip(const std::string& name, std::function<Samples()> make,
                            std::size_t knownFrames);

}  // namespace art::synth
