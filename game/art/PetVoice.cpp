// The pet's voice: small vocal calls (a pitch line and a loudness line through a few harmonics,
// coloured by two vowel bands), and body sounds made of noise and thumps.
#include "game/art/PetVoice.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <map>

#include "engine/core/Log.h"
#include "game/art/Synth.h"

namespace art {
namespace {

using synth::Samples;
constexpr double kTwoPi = 2.0 * glm::pi<double>();

// A line through points (u in 0..1 of the sound, value), flat beyond its ends.
struct Key {
    float u;
    float v;
};
using Line = std::vector<Key>;

// Points must be in rising order of u. The first point at or past u is blended with the one before
// it: between {0, 0} and {0.1, 1}, u = 0.05 gives 0.5. Where two points share a u, that exact u
// gives the earlier value. An empty line gives 0, which is silence when used for loudness.
float At(const Line& line, float u) {
    if (line.empty()) return 0.0f;
    if (u <= line.front().u) return line.front().v;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (u <= line[i].u) {
            const Key& a = line[i - 1];
            const Key& b = line[i];
            const float span = b.u - a.u;
            return span <= 0 ? b.v : a.v + (b.v - a.v) * (u - a.u) / span;
        }
    }
    return line.back().v;
}

// A fixed noise sequence, -1..1.
struct Noise {
    // Zero is replaced because shifting and xoring zero gives zero forever.
    explicit Noise(unsigned seed) : state(seed ? seed : 1u) {}
    // A xorshift step, whose result becomes the next state, so the same seed repeats the same
    // sequence. Dividing by 2^31 and subtracting 1 centres the value: a state of 2147483648 gives
    // 0.
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
    unsigned state;
};

// One vocal call.
struct Call {
    // These defaults stand wherever a recipe leaves a field alone. The lines run over u rather
    // than seconds, so a new duration stretches a call without changing its shape.
    float seconds = 0.5f;
    Line pitch{{0, 600}};  // Hz
    Line loud{{0, 0}, {0.1f, 1}, {0.8f, 1}, {1, 0}};
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    float breath = 0.06f;   // share of breathy noise
    float vowel1 = 900.0f;  // the two vowel bands
    float vowel2 = 1700.0f;
    int harmonics = 7;
    unsigned seed = 7;
};

// Builds a buzzing source from harmonics and noise, shapes it with the loudness line, then filters
// it three ways side by side and mixes the results. Levelling comes after the mix, because the
// filters change how loud the call is.
Samples Vocal(const Call& c) {
    const std::size_t n = synth::Frames(c.seconds);
    Samples raw(n, 0.0f);
    Noise noise(c.seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        // Dividing by n - 1 makes the last frame land on exactly 1, where the loudness lines reach
        // their final 0. A single frame uses u = 0 to avoid dividing by zero.
        const float u = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        const double t = static_cast<double>(i) / synth::kSampleRate;
        double f = At(c.pitch, u);
        // Twelve semitones double the pitch, hence the division by 12. With 0.3 semitones a 600 Hz
        // pitch swings up to about 610.5 Hz.
        if (c.vibratoHz > 0)
            f *= std::pow(2.0, c.vibratoSemitones * std::sin(kTwoPi * c.vibratoHz * t) / 12.0);
        // The phase is summed frame by frame, in cycles, so a gliding pitch stays continuous.
        // Multiplying the current pitch by the time would bend the glide.
        phase += f / synth::kSampleRate;
        double src = 0.0;
        // Each harmonic is 1/k as strong, as in a sawtooth wave. Those at 16000 Hz or more are
        // dropped; seven harmonics of 600 Hz end at 4200 Hz, well inside the limit.
        for (int k = 1; k <= c.harmonics && k * f < 16000.0; ++k)
            src += std::sin(kTwoPi * k * phase) / k;
        const float voiced = static_cast<float>(src) * (1.0f - c.breath);
        raw[i] = (voiced + c.breath * noise.Next()) * At(c.loud, u);
    }
    // The filters work in place, so each needs its own copy of the unfiltered source; chaining
    // them would leave little but the overlap of the bands.
    Samples low = raw, band1 = raw, band2 = raw;
    synth::LowPass(low, 2500.0f);
    synth::BandPass(band1, c.vowel1, 3.0f);
    synth::BandPass(band2, c.vowel2, 5.0f);
    Samples out = synth::Mix({low, band1, band2});
    synth::Normalize(out, 0.8f);
    synth::Declick(out);
    return out;
}

// Loudness of `count` syllables spread over the sound, each rising and falling.
Line Syllables(int count, float gap = 0.25f) {
    // With a count of 2 and a gap of 0.25, the first syllable starts at 0, peaks at 0.075, eases
    // to 0.8 at 0.375 and is silent from 0.4375 until the second starts at 0.5. The gap must stay
    // below 0.85, or the third point would come before the second and break the rising order At
    // needs.
    Line l;
    for (int s = 0; s < count; ++s) {
        const float a = static_cast<float>(s) / count;
        const float w = 1.0f / count;
        l.push_back({a, 0});
        l.push_back({a + w * 0.15f, 1});
        l.push_back({a + w * (1.0f - gap), 0.8f});
        l.push_back({a + w * (1.0f - gap * 0.5f), 0});
    }
    return l;
}

// The pitch peaks at 35% of the call and then glides to its last value. The vowel argument moves
// only the first band; the second keeps its default.
Samples Meow(float seconds, float from, float peak, float to, unsigned seed, float vowel = 900) {
    Call c;
    c.seconds = seconds;
    c.pitch = {{0, from}, {0.35f, peak}, {1, to}};
    c.loud = {{0, 0}, {0.08f, 0.6f}, {0.3f, 1}, {0.75f, 0.8f}, {1, 0}};
    c.vibratoHz = 6.0f;
    c.vibratoSemitones = 0.3f;
    c.vowel1 = vowel;
    c.seed = seed;
    return Vocal(c);
}

// A falling "ow!" of the given length and pitches.
Samples Ouch(float seconds, float from, float to, unsigned seed) {
    Call c;
    c.seconds = seconds;
    // The pitch lifts by 8% before it falls: from 720 Hz it reaches 777.6 Hz at a fifth of the
    // call, then slides down to the end pitch.
    c.pitch = {{0, from}, {0.2f, from * 1.08f}, {1, to}};
    c.loud = {{0, 0}, {0.04f, 1}, {0.5f, 0.7f}, {1, 0}};
    c.vowel1 = 750.0f;
    c.vowel2 = 1100.0f;
    c.breath = 0.1f;
    c.seed = seed;
    return Vocal(c);
}

// A quick "hee-hee-hee".
Samples Giggle(int count, float seconds, float pitch, unsigned seed) {
    Call c;
    c.seconds = seconds;
    c.pitch = {{0, pitch}, {1, pitch * 0.85f}};
    // A gap of 0.45 leaves the last 22.5% of each syllable silent, which separates the laughs.
    c.loud = Syllables(count, 0.45f);
    c.vowel1 = 350.0f;
    c.vowel2 = 2300.0f;
    c.breath = 0.15f;
    c.seed = seed;
    return Vocal(c);
}

// A short decaying noise burst over a falling low thump: a bite, a chew, a slap.
Samples Thump(float seconds, float thumpHz, float noiseShare, float noiseCutoff, unsigned seed) {
    const std::size_t n = synth::Frames(seconds);
    Samples s(n, 0.0f);
    Samples hiss(n, 0.0f);
    Noise noise(seed);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / synth::kSampleRate;
        // The tone fades with a time constant of 0.3 of the length and the noise with 0.15, so the
        // hiss dies first and the thump rings on. About 4% of the tone is left at the end, which
        // Declick then deals with.
        const double decay = std::exp(-t / (seconds * 0.3));
        // The frequency falls in a straight line to half: a 90 Hz thump ends near 45 Hz.
        phase += thumpHz * (1.0 - 0.5 * t / seconds) / synth::kSampleRate;
        s[i] = static_cast<float>(std::sin(kTwoPi * phase) * decay) * (1.0f - noiseShare);
        hiss[i] = noise.Next() * static_cast<float>(std::exp(-t / (seconds * 0.15))) * noiseShare;
    }
    // Only the noise is filtered, before it joins the thump, so the cutoff sets how dull the hit
    // sounds without touching the tone.
    synth::LowPass(hiss, noiseCutoff);
    synth::MixInto(s, hiss);
    synth::Normalize(s, 0.8f);
    synth::Declick(s);
    return s;
}

// A "glk": a quick downward bloop, then a smaller one.
Samples Gulp(float from, float to, unsigned seed) {
    synth::Tone t;
    t.frequency = from;
    t.endFrequency = to;
    t.seconds = 0.11f;
    t.volume = 0.8f;
    t.envelope = {0.004f, 0.03f, 0.6f, 0.05f};
    t.seed = seed;
    Samples a = synth::Render(t);
    // The same tone is reused, so the envelope and seed carry over to the second bloop. It enters
    // at 0.12 s, just after the first one's 0.11 s.
    t.frequency = from * 0.8f;
    t.endFrequency = to * 0.9f;
    t.seconds = 0.07f;
    t.volume = 0.4f;
    Samples out = a;
    synth::MixInto(out, synth::Render(t), 0.12f);
    synth::Normalize(out, 0.7f);
    synth::Declick(out);
    return out;
}

Samples NoNoNo() {
    Call c;
    c.seconds = 0.95f;
    // The pitch stays nearly level within each third and steps down around 0.33 and 0.67, where
    // one syllable ends and the next begins, so each "no" sounds lower than the last.
    c.pitch = {{0, 470}, {0.3f, 480}, {0.36f, 440}, {0.63f, 450}, {0.7f, 400}, {1, 360}};
    c.loud = Syllables(3, 0.3f);
    c.vowel1 = 500.0f;  // a nasal "no"
    c.vowel2 = 900.0f;
    c.seed = 31;
    return Vocal(c);
}

Samples Yawn() {
    Call c;
    c.seconds = 1.3f;
    // The pitch peaks at 0.3 but the loudness only at 0.4, so the yawn is loudest when its pitch
    // has already begun to fall.
    c.pitch = {{0, 480}, {0.3f, 720}, {0.7f, 420}, {1, 300}};
    c.loud = {{0, 0}, {0.15f, 0.8f}, {0.4f, 1}, {0.85f, 0.5f}, {1, 0}};
    c.breath = 0.35f;
    c.vowel1 = 800.0f;
    c.vowel2 = 1200.0f;
    c.seed = 20;
    return Vocal(c);
}

Samples Snore() {
    // Breathing in through the nose, then a soft "pfff" out.
    Call in;
    in.seconds = 0.9f;
    in.pitch = {{0, 95}, {1, 120}};
    in.loud = {{0, 0}, {0.6f, 0.9f}, {1, 0}};
    in.breath = 0.6f;
    in.vowel1 = 300.0f;
    in.vowel2 = 600.0f;
    // A low pitch needs more harmonics to reach the vowel bands: twelve carry 120 Hz up to 1440
    // Hz, where the default seven would stop at 840 Hz.
    in.harmonics = 12;
    in.seed = 18;
    Samples out = Vocal(in);
    Samples puff = Thump(0.6f, 60.0f, 0.95f, 900.0f, 19);
    // Thump has already levelled the puff, so it is turned down here, before mixing. It starts at
    // 1.0 s, leaving a short pause after the 0.9 s breath in.
    synth::Gain(puff, 0.4f);
    synth::MixInto(out, puff, 1.0f);
    synth::Normalize(out, 0.6f);
    return out;
}

Samples Growl() {
    Call c;
    c.seconds = 0.75f;
    c.pitch = {{0, 170}, {0.5f, 190}, {1, 150}};
    c.loud = {{0, 0}, {0.1f, 1}, {0.85f, 0.9f}, {1, 0}};
    c.vibratoHz = 28.0f;  // the rattle of a growl
    // At 28 Hz the pitch swings 21 times in 0.75 s, by about 9% each way, so a 190 Hz middle moves
    // between roughly 174 and 207 Hz.
    c.vibratoSemitones = 1.5f;
    c.breath = 0.3f;
    c.vowel1 = 600.0f;
    c.vowel2 = 1000.0f;
    c.harmonics = 14;
    c.seed = 16;
    return Vocal(c);
}

Samples Pant() {
    // Starts empty and relies on MixInto to lengthen it as each breath is added.
    Samples out;
    for (int i = 0; i < 4; ++i) {
        Samples hah = Thump(0.16f, 200.0f, 0.85f, 2500.0f, 40 + i);
        // Breaths of 0.16 s start every 0.2 s, which leaves 0.04 s between them. Every second one
        // is quieter, giving an in-and-out feel.
        synth::MixInto(out, hah, 0.2f * i, i % 2 ? 0.7f : 1.0f);
    }
    synth::Normalize(out, 0.7f);
    return out;
}

Samples Grunt() {
    Call c;
    c.seconds = 0.45f;
    c.pitch = {{0, 200}, {0.6f, 230}, {1, 170}};
    c.loud = {{0, 0}, {0.1f, 1}, {0.7f, 0.9f}, {1, 0}};
    c.breath = 0.2f;
    c.vowel1 = 450.0f;
    c.vowel2 = 900.0f;
    c.harmonics = 12;
    c.seed = 45;
    return Vocal(c);
}

Samples DanceTune() {
    // Eight notes of 0.18 s last 1.44 s, the same as the four bass notes of 0.36 s below, so each
    // bass note sits under two melody notes. A change to one length or count needs a matching
    // change to the other.
    const char* notes[] = {"C5", "E5", "G5", "E5", "F5", "A5", "G5", "C6"};
    std::vector<Samples> melody;
    for (const char* n : notes) {
        synth::Tone t;
        t.wave = synth::Wave::Square;
        t.duty = 0.3f;
        t.frequency = synth::Note(n);
        t.seconds = 0.18f;
        t.volume = 0.3f;
        t.envelope = {0.005f, 0.05f, 0.5f, 0.04f};
        melody.push_back(synth::Render(t));
    }
    Samples out = synth::Concat(melody);
    synth::Tone bass;
    bass.wave = synth::Wave::Triangle;
    bass.seconds = 0.36f;
    bass.volume = 0.35f;
    for (int i = 0; i < 4; ++i) {
        bass.frequency = synth::Note(i % 2 ? "G3" : "C3");
        synth::MixInto(out, synth::Render(bass), 0.36f * i);
    }
    synth::Normalize(out, 0.7f);
    synth::Declick(out);
    return out;
}

Samples Hum() {
    Call c;
    c.seconds = 1.0f;
    // The jump from 520 to 660 Hz falls mostly in the silence between the two syllables, which
    // begins at 0.4625, so it is heard as a new note rather than a slide.
    c.pitch = {{0, 520}, {0.45f, 520}, {0.5f, 660}, {1, 620}};
    c.loud = Syllables(2, 0.15f);
    c.vibratoHz = 5.0f;
    c.vibratoSemitones = 0.4f;
    c.vowel1 = 700.0f;
    c.vowel2 = 1300.0f;
    c.seed = 13;
    return Vocal(c);
}

Samples Flush() {
    const float seconds = 1.2f;
    const std::size_t n = synth::Frames(seconds);
    Samples s(n, 0.0f);
    Noise noise(22);
    for (std::size_t i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n);
        const double t = static_cast<double>(i) / synth::kSampleRate;
        const float swell = At({{0, 0}, {0.15f, 1}, {0.6f, 0.8f}, {1, 0}}, u);
        // The falling factor multiplies the time itself, so the pitch heard drops from 180 Hz to
        // nearly 20 Hz by the end, further than the factor's own fall to 100.
        const float gurgle = static_cast<float>(0.3 * std::sin(kTwoPi * (180.0 - 80.0 * u) * t));
        // The 9 Hz wobble moves the gurgle between 0.2 and 1.0 of its level and leaves the noise
        // steady.
        s[i] = swell * (0.7f * noise.Next() + gurgle * (0.6f + 0.4f * std::sin(kTwoPi * 9 * t)));
    }
    synth::LowPass(s, 1400.0f);
    synth::Normalize(s, 0.8f);
    synth::Declick(s);
    return s;
}

using Recipe = std::function<Samples()>;

// Chews ("Drink1".."Drink10") go up and down a little so a meal never sounds like a loop.
Samples Chew(int i) {
    // Multiplying by 7 before taking the remainder scatters the steps: chews 1 to 5 get 114, 138,
    // 102, 126 and 90 Hz. Pitch repeats every five chews and length every three, so no two of the
    // ten share both.
    const float pitch = 90.0f + 12.0f * static_cast<float>((i * 7) % 5);
    return Thump(0.13f + 0.01f * static_cast<float>(i % 3), pitch, 0.5f, 1800.0f, 100u + i);
}

// The table is built once, at first use, and holds functions rather than sounds, so listing or
// checking names renders nothing. Its order is also the order of PetVoiceClipNames.
const std::vector<std::pair<std::string, Recipe>>& Recipes() {
    static const std::vector<std::pair<std::string, Recipe>> recipes = [] {
        std::vector<std::pair<std::string, Recipe>> r = {
            {"Anim_1", [] { return Meow(0.55f, 520, 780, 600, 1); }},
            {"Anim_2", [] { return Meow(0.3f, 900, 1350, 1200, 2, 400); }},
            {"Anim_3", [] { return Giggle(4, 0.6f, 760, 3); }},
            {"Anim_4", [] { return Giggle(3, 0.5f, 640, 4); }},
            {"Anim_5", [] { return Ouch(0.35f, 720, 420, 5); }},
            {"Anim_5_2", [] { return Ouch(0.42f, 820, 460, 52); }},
            {"Anim_5_3", [] { return Ouch(0.48f, 660, 340, 53); }},
            {"Anim_6",
             [] {
                 Call c;  // "mm-mm", wriggling
                 c.seconds = 0.8f;
                 // The two rises at 0.25 and 0.75 each fall inside one of the two syllables set on
                 // the next line.
                 c.pitch = {{0, 520}, {0.25f, 600}, {0.5f, 520}, {0.75f, 610}, {1, 540}};
                 c.loud = Syllables(2, 0.2f);
                 c.vowel1 = 300.0f;
                 c.vowel2 = 900.0f;
                 c.seed = 6;
                 return Vocal(c);
             }},
            {"Anim_6_2",
             [] {
                 Call c;  // a sigh of relief
                 c.seconds = 0.7f;
                 // With no loudness line given, the default holds full level from 0.1 to 0.8 while
                 // the pitch falls.
                 c.pitch = {{0, 460}, {1, 300}};
                 c.breath = 0.45f;
                 c.vowel1 = 800.0f;
                 c.seed = 62;
                 return Vocal(c);
             }},
            {"Anim_10",
             [] {
                 Call c;  // "aaa": the mouth opens for food
                 c.seconds = 0.5f;
                 c.pitch = {{0, 560}, {0.3f, 640}, {1, 620}};
                 c.vowel1 = 850.0f;
                 c.vowel2 = 1250.0f;
                 c.seed = 10;
                 return Vocal(c);
             }},
            {"Anim_12", [] { return Meow(0.9f, 560, 900, 760, 12, 400); }},
            {"Anim_13", [] { return Hum(); }},
            {"Anim_14",
             [] {
                 Call c;  // a whimper
                 c.seconds = 0.8f;
                 c.pitch = {{0, 620}, {1, 420}};
                 c.loud = {{0, 0}, {0.2f, 0.7f}, {0.6f, 0.6f}, {1, 0}};
                 c.vibratoHz = 7.0f;
                 c.vibratoSemitones = 0.8f;
                 c.breath = 0.2f;
                 c.seed = 14;
                 return Vocal(c);
             }},
            {"Anim_16", [] { return Growl(); }},
            {"Anim_17",
             [] {
                 Call c;  // dizzy "ooh"
                 c.seconds = 0.9f;
                 c.pitch = {{0, 520}, {1, 300}};
                 c.vibratoHz = 3.0f;
                 c.vibratoSemitones = 1.2f;
                 c.vowel1 = 400.0f;
                 c.vowel2 = 800.0f;
                 c.seed = 17;
                 return Vocal(c);
             }},
            {"Anim_18_2", [] { return Snore(); }},
            {"Anim19", [] { return Meow(0.6f, 400, 720, 500, 19, 600); }},
            {"Dancing1", [] { return DanceTune(); }},
            {"Anim20", [] { return Yawn(); }},
            {"Tegovi", [] { return Grunt(); }},
            {"Tezi", [] { return Pant(); }},
            {"ToiletFlush1", [] { return Flush(); }},
            {"Drink", [] { return Thump(0.16f, 140.0f, 0.75f, 3500.0f, 99); }},  // a bite
        };
        // The index is captured by value because the recipes run long after this loop has ended.
        // Numbers 11 to 13 are gulps starting at 520, 480 and 440 Hz, each falling towards 170 Hz.
        for (int i = 1; i <= 13; ++i) {
            // Chews, then gulps to end a meal or a drink.
            Recipe make = i <= 10 ? Recipe([i] { return Chew(i); })
                                  : Recipe([i] { return Gulp(520.0f - 40.0f * (i - 11), 170, i); });
            r.emplace_back("Drink" + std::to_string(i), std::move(make));
        }
        // From the first to the third, the hits get longer, lower and duller: 90, 75 and 60 Hz,
        // with the noise cutoff dropping from 6000 to 3000 Hz.
        r.emplace_back("Udarac1", [] { return Thump(0.18f, 90.0f, 0.6f, 6000.0f, 201); });
        r.emplace_back("Udarac2", [] { return Thump(0.2f, 75.0f, 0.55f, 5000.0f, 202); });
        r.emplace_back("Udarac3", [] { return Thump(0.25f, 60.0f, 0.5f, 3000.0f, 203); });
        r.emplace_back("Nonono", [] { return NoNoNo(); });
        return r;
    }();
    return recipes;
}

}  // namespace

const std::vector<std::string>& PetVoiceClipNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, recipe] : Recipes())
            out.push_back(name);
        return out;
    }();
    return names;
}

// Answers without making a clip or logging, unlike PetVoiceClip, which warns about an unknown
// name.
bool HasPetVoiceClip(const std::string& name) {
    for (const auto& [n, recipe] : Recipes())
        if (n == name) return true;
    return false;
}

eng::ClipPtr PetVoiceClip(const std::string& name) {
    // Clips stay here for the rest of the run, so asking again for a name returns the same clip.
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const auto& [n, recipe] : Recipes()) {
        if (n != name) continue;
        // The recipe is handed over instead of its samples, so it isn't called in this function.
        eng::ClipPtr clip = synth::ToDeferredClip(name, recipe);
        made.emplace(name, clip);
        return clip;
    }
    // A failed name isn't stored, so every request for it searches the table and warns again.
    eng::LogWarning("PetVoiceClip: no recipe for \"" + name + "\"");
    return nullptr;
}

}  // namespace art
