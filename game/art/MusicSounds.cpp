/*
 * Synthesises the music mode's sounds and hands them out as named clips. MusicClip checks a name
 * against MusicClipNames, then stores a deferred clip whose recipe calls Make, which picks the
 * function for that name. The recipes mix tones or plucked strings into a sample buffer, then set
 * its peak and smooth its ends. A new sound needs both a branch in Make and an entry in
 * MusicClipNames.
 */
#include "game/art/MusicSounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/core/Log.h"
#include "game/art/Synth.h"

namespace art {
namespace {

using namespace synth;

// A plucked string (Karplus-Strong): a burst of noise circulating in a delay line one period
// long, softened a little on each pass, so it rings and darkens like a nylon string.
Samples Pluck(float hz, float seconds, float volume, unsigned seed) {
    // The period is cut to whole frames, so high notes are tuned more coarsely than low ones. The
    // minimum of 2 gives each sample a neighbour other than itself to be averaged with.
    const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kSampleRate / hz));
    Samples line(period);
    // The noise depends only on the seed, so a note sounds the same on every run, while different
    // seeds keep strings from sounding like copies.
    std::uint32_t s = seed * 2654435761u + 1u;
    for (float& x : line) {
        s = s * 1664525u + 1013904223u;
        // The shift leaves 24 bits, 0 to 16777215; dividing by 2^23 and subtracting 1 maps them to
        // the range from -1 up to just below 1.
        x = static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
    // Dulls the burst before it circulates, which softens the attack of the pluck.
    LowPass(line, 3500);
    Samples out(Frames(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::size_t j = i % period;
        const float next = line[(j + 1) % period];
        out[i] = line[j] * volume;
        // Averaging neighbours removes the high partials fastest, and 0.996 makes the rest die
        // away: 1.0 beside 0.5 becomes 0.747. The sample is written out before it is replaced, so
        // the first pass plays the burst itself.
        line[j] = 0.996f * 0.5f * (line[j] + next);
    }
    Declick(out, 0.002f);
    return out;
}

// A xylophone bar: a bright strike whose overtone (the fourth partial of a tuned bar) fades
// first, and a short wooden knock.
Samples Bar(float hz) {
    Tone body;
    body.frequency = hz;
    body.seconds = 0.9f;
    body.volume = 0.7f;
    body.envelope = {0.001f, 0.5f, 0.0f, 0.3f};
    // Copying the body keeps its wave and length; the shorter envelope is what makes the overtone
    // vanish first.
    Tone overtone = body;
    overtone.frequency = hz * 4.0f;
    overtone.volume = 0.25f;
    overtone.envelope = {0.001f, 0.08f, 0.0f, 0.05f};
    Tone knock;
    knock.wave = Wave::Noise;
    knock.seconds = 0.02f;
    knock.volume = 0.3f;
    knock.envelope = {0.0005f, 0.012f, 0.0f, 0.005f};
    knock.seed = 3;
    Samples tap = Render(knock);
    // Only the knock is filtered, before mixing, so the bright overtone is left intact.
    LowPass(tap, 2500);
    Samples out = Mix({Render(body), Render(overtone), tap});
    Normalize(out, 0.75f);
    Declick(out);
    return out;
}

// A tone sliding from 150 down to 70 Hz gives the drum its sinking pitch, and 0.05 s of dulled
// noise adds the stick's contact.
Samples Tom() {
    Tone drum;
    drum.frequency = 150;
    drum.endFrequency = 70;
    drum.seconds = 0.45f;
    drum.volume = 0.9f;
    drum.envelope = {0.002f, 0.3f, 0.0f, 0.1f};
    Tone skin;
    skin.wave = Wave::Noise;
    skin.seconds = 0.05f;
    skin.volume = 0.3f;
    skin.envelope = {0.001f, 0.03f, 0.0f, 0.01f};
    skin.seed = 11;
    Samples hit = Render(skin);
    LowPass(hit, 1200);
    Samples out = Mix({Render(drum), hit});
    Normalize(out, 0.8f);
    Declick(out);
    return out;
}

Samples Snare() {
    Tone rattle;
    rattle.wave = Wave::Noise;
    rattle.seconds = 0.25f;
    rattle.volume = 0.7f;
    rattle.envelope = {0.001f, 0.12f, 0.1f, 0.08f};
    rattle.seed = 17;
    Samples noise = Render(rattle);
    // The band-pass is applied to the noise alone. After mixing it would also strip the body,
    // which lies far below 3000 Hz.
    BandPass(noise, 3000, 0.8f);
    Tone body;
    body.wave = Wave::Triangle;
    body.frequency = 220;
    body.endFrequency = 160;
    body.seconds = 0.12f;
    body.volume = 0.6f;
    body.envelope = {0.001f, 0.07f, 0.0f, 0.03f};
    Samples out = Mix({noise, Render(body)});
    Normalize(out, 0.75f);
    Declick(out);
    return out;
}

// A strummed chord: the strings a little after one another, low to high.
void Strum(Samples& into, const std::vector<const char*>& notes, float at, float seconds,
           float volume, unsigned seed) {
    float offset = 0.0f;
    for (const char* n : notes) {
        // Each string takes the next seed. With five strings 0.018 s apart, the last one starts
        // 0.072 s after the beat.
        MixInto(into, Pluck(Note(n), seconds, volume, seed++), at + offset);
        offset += 0.018f;
    }
}

// The guitar show's song: eight seconds, four bars of C, G, A minor and F strummed on the
// beat, with a little plucked tune on top.
Samples GuitarSong() {
    // Sixteen beats of half a second fill 8 s; the extra 0.3 s leaves room for the last strings to
    // ring.
    Samples out = Silence(8.3f);
    const std::vector<std::vector<const char*>> chords = {
        {"C3", "E3", "G3", "C4", "E4"},
        {"G2", "D3", "G3", "B3", "D4"},
        {"A2", "E3", "A3", "C4", "E4"},
        {"F2", "C3", "F3", "A3", "C4"},
    };
    const float beat = 0.5f;
    unsigned seed = 1;
    for (int bar = 0; bar < 4; ++bar)
        for (int b = 0; b < 4; ++b) {
            const float at = (bar * 4 + b) * beat;
            // The first beat of each bar is louder, which marks the metre.
            const float volume = (b == 0) ? 0.32f : 0.2f;
            Strum(out, chords[static_cast<std::size_t>(bar)], at, 1.2f, volume, seed);
            // A step of 7 exceeds the five seeds a strum uses (1 to 5, then 8 to 12), so no two
            // strums share their noise.
            seed += 7;
        }
    const char* tune[] = {"E5", "G5", "C6", "G5", "D5", "G5", "B5", "G5",
                          "E5", "A5", "C6", "A5", "F5", "A5", "C6", "F5"};
    // Four tune notes fall in each bar, a quarter second after the strums, so they sound between
    // the beats. Their order follows the chords: the second four go with G.
    for (int i = 0; i < 16; ++i)
        MixInto(out, Pluck(Note(tune[i]), 0.8f, 0.35f, 100u + static_cast<unsigned>(i)),
                0.25f + i * beat);
    LowPass(out, 7000);
    Normalize(out, 0.75f);
    Declick(out, 0.01f);
    return out;
}

// A tune's length: whole bars of four beats.
std::size_t TuneFrames(std::size_t bars, float beat) {
    // Tune and MusicClip both take the length from here, so the length announced for a clip equals
    // the one rendered. Four bars at 0.5 s a beat make 8 s.
    const float barSeconds = beat * 4.0f;
    return Frames(barSeconds * static_cast<float>(bars));
}

// A soft tune: a triangle melody over sine pads, looping cleanly (it ends where it began).
Samples Tune(const std::vector<std::vector<const char*>>& pads,
             const std::vector<const char*>& melody, float beat) {
    const float barSeconds = beat * 4.0f;
    // The number of pads sets the number of bars, so the melody should hold four entries for each
    // pad.
    Samples out = Silence(barSeconds * static_cast<float>(pads.size()));
    for (std::size_t bar = 0; bar < pads.size(); ++bar) {
        std::vector<float> hz;
        for (const char* n : pads[bar])
            hz.push_back(Note(n));
        Tone pad;
        pad.seconds = barSeconds;
        pad.volume = 0.35f;
        // The slow swell and release keep each chord quiet at its bar's ends, and so at the loop's
        // seam too.
        pad.envelope = {0.3f, 0.2f, 0.8f, 0.4f};
        MixInto(out, Chord(hz, pad), barSeconds * static_cast<float>(bar));
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        // A dash is a rest. It still takes up its index, so the notes after it stay on their
        // beats.
        if (melody[i][0] == '-') continue;
        Tone note;
        note.wave = Wave::Triangle;
        note.frequency = Note(melody[i]);
        note.seconds = beat * 0.95f;
        note.volume = 0.3f;
        note.envelope = {0.01f, 0.15f, 0.5f, 0.1f};
        MixInto(out, Render(note), beat * static_cast<float>(i));
    }
    // Brings the buffer to the exact looping length, whatever the mixing left; a few stray frames
    // would be heard as a stumble at each repeat.
    out.resize(TuneFrames(pads.size(), beat));
    LowPass(out, 5000);
    Normalize(out, 0.6f);
    Declick(out, 0.02f);
    return out;
}

// The background tunes' beats (four bars each).
constexpr float kBackgroundBeat[] = {0.5f, 0.55f, 0.45f};
// Must equal the number of pads in each Background function. MusicClip uses it to announce the
// length before anything is rendered.
constexpr std::size_t kBackgroundBars = 4;

Samples Background1() {
    return Tune({{"C4", "E4", "G4"}, {"A3", "C4", "E4"}, {"F3", "A3", "C4"}, {"G3", "B3", "D4"}},
                {"E5", "G5", "E5", "C5", "A4", "C5", "E5", "-", "F5", "E5", "D5", "C5", "D5", "B4",
                 "G4", "-"},
                kBackgroundBeat[0]);
}

Samples Background2() {
    return Tune({{"F3", "A3", "C4"}, {"D3", "F3", "A3"}, {"A#3", "D4", "F4"}, {"C4", "E4", "G4"}},
                {"C5", "-", "A4", "C5", "D5", "-", "F5", "D5", "A#4", "D5", "F5", "-", "G5", "E5",
                 "C5", "-"},
                kBackgroundBeat[1]);
}

Samples Background3() {
    return Tune({{"G3", "B3", "D4"}, {"E3", "G3", "B3"}, {"C4", "E4", "G4"}, {"D4", "F#4", "A4"}},
                {"B4", "D5", "G5", "D5", "E5", "-", "B4", "-", "C5", "E5", "G5", "E5", "F#5", "-",
                 "D5", "-"},
                kBackgroundBeat[2]);
}

// Three cheerful notes and a chord, like the start of a cartoon.
Samples TvJingle() {
    Samples out = Silence(1.6f);
    const char* notes[] = {"G4", "C5", "E5", "G5"};
    for (int i = 0; i < 4; ++i) {
        Tone t;
        t.wave = Wave::Square;
        t.duty = 0.3f;
        t.frequency = Note(notes[i]);
        t.seconds = i == 3 ? 0.7f : 0.16f;
        t.volume = 0.4f;
        t.envelope = {0.003f, 0.08f, 0.5f, 0.05f};
        // Notes start every 0.18 s and the first three last 0.16, which leaves a short gap. The
        // fourth starts at 0.54 and ends at 1.24, so the buffer closes with a little silence.
        MixInto(out, Render(t), 0.18f * static_cast<float>(i));
    }
    LowPass(out, 4000);
    Normalize(out, 0.7f);
    Declick(out);
    return out;
}

Samples Confirm() {
    Tone a;
    a.frequency = Note("C6");
    a.seconds = 0.08f;
    a.volume = 0.6f;
    a.envelope = {0.002f, 0.04f, 0.5f, 0.02f};
    // The second note copies the first and changes only pitch and length, so both keep the same
    // attack.
    Tone b = a;
    b.frequency = Note("G6");
    b.seconds = 0.16f;
    Samples out = Concat({Render(a), Render(b)});
    Normalize(out, 0.6f);
    Declick(out);
    return out;
}

struct Bar8 {
    const char* note;   // as the notes are named in the music mode
    const char* pitch;  // the pitch it plays
};
// Only "H5" differs from its pitch: H is the German name for B natural. Clip names use the first
// column, so that bar is "xyl-H5".
constexpr Bar8 kBars[] = {{"C5", "C5"}, {"D5", "D5"}, {"E5", "E5"}, {"F5", "F5"},
                          {"G5", "G5"}, {"A5", "A5"}, {"H5", "B5"}, {"C6", "C6"}};

// An unknown name yields an empty buffer and no message. MusicClip filters names beforehand, but
// MakeMusicSamples comes straight here.
Samples Make(const std::string& name) {
    for (const Bar8& b : kBars)
        if (name == std::string("xyl-") + b.note) return Bar(Note(b.pitch));
    if (name == "drum-1") return Tom();
    if (name == "drum-2") return Snare();
    if (name == "guitar-song") return GuitarSong();
    if (name == "bg-1") return Background1();
    if (name == "bg-2") return Background2();
    if (name == "bg-3") return Background3();
    if (name == "tv-jingle") return TvJingle();
    if (name == "confirm") return Confirm();
    return {};
}

}  // namespace

// Takes the bare note name, without "xyl-"; 0 means that there is no such bar.
float XylophoneBarHz(const std::string& note) {
    for (const Bar8& b : kBars)
        if (note == b.note) return Note(b.pitch);
    return 0.0f;
}

eng::ClipPtr MusicClip(const std::string& name) {
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    const std::vector<std::string> names = MusicClipNames();
    // Checked before the clip is made, because a deferred recipe would only turn out empty later.
    // A refused name is not stored, so each request for it logs again.
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        eng::LogWarning("No music clip named \"" + name + "\"");
        return nullptr;
    }
    // The looping tunes also pass their frame count, so it is known before they are rendered.
    // Index i belongs to "bg-" followed by i + 1, and to the same place in kBackgroundBeat.
    for (int i = 0; i < 3; ++i)
        if (name == "bg-" + std::to_string(i + 1))
            return made[name] = ToDeferredClip(
                       name, [name] { return Make(name); },
                       TuneFrames(kBackgroundBars, kBackgroundBeat[i]));
    // The recipe holds its own copy of the name, since it may run after the caller's string has
    // gone.
    return made[name] = ToDeferredClip(name, [name] { return Make(name); });
}

// Renders afresh on each call and bypasses the stored clips.
std::vector<float> MakeMusicSamples(const std::string& name) {
    return Make(name);
}

// Bars come first, in the order of kBars. A name listed here without a branch in Make would give
// an empty clip.
std::vector<std::string> MusicClipNames() {
    std::vector<std::string> out;
    for (const Bar8& b : kBars)
        out.push_back(std::string("xyl-") + b.note);
    for (const char* n :
         {"drum-1", "drum-2", "guitar-song", "bg-1", "bg-2", "bg-3", "tv-jingle", "confirm"})
        out.emplace_back(n);
    return out;
}

}  // namespace art
