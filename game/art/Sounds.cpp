/*
 * Computes short sound effects from tones and noise and hands them out by name. Each maker renders
 * its tones, filters and mixes them, then finishes with Normalize and Declick. One table ties
 * names to makers, and all three public functions read it, so a new sound needs a maker and a row
 * there.
 */
#include "game/art/Sounds.h"

#include <map>

#include "engine/core/Log.h"
#include "game/art/Synth.h"

namespace art {
namespace {

using namespace synth;

// A short woody tick: a falling triangle blip over a breath of noise.
Samples Click() {
    Tone blip;
    blip.wave = Wave::Triangle;
    blip.frequency = 1800;
    blip.endFrequency = 700;
    blip.seconds = 0.045f;
    blip.volume = 0.9f;
    blip.envelope = {0.001f, 0.03f, 0.0f, 0.01f};
    Tone tick;
    tick.wave = Wave::Noise;
    tick.seconds = 0.012f;
    tick.volume = 0.4f;
    tick.envelope = {0.0005f, 0.008f, 0.0f, 0.003f};
    tick.seed = 7;
    // The noise is filtered by itself before the mix, which leaves the blip's own overtones alone.
    Samples noise = Render(tick);
    LowPass(noise, 3000);
    Samples out = Mix({Render(blip), noise});
    Normalize(out, 0.7f);
    Declick(out, 0.0005f);
    return out;
}

// Two bright notes, the second ringing out.
Samples Coin() {
    Tone first;
    first.wave = Wave::Square;
    first.duty = 0.25f;
    first.frequency = Note("B5");
    first.seconds = 0.07f;
    first.volume = 0.5f;
    first.envelope = {0.002f, 0.02f, 0.8f, 0.01f};
    // Copies the wave, duty and volume of the first note, so only pitch, length and envelope are
    // set anew.
    Tone second = first;
    second.frequency = Note("E6");
    second.seconds = 0.32f;
    second.envelope = {0.002f, 0.25f, 0.0f, 0.05f};
    Tone bell;
    bell.frequency = Note("E7");
    bell.seconds = 0.32f;
    bell.volume = 0.25f;
    bell.envelope = {0.002f, 0.2f, 0.0f, 0.05f};
    Samples out = Concat({Render(first), Render(second)});
    // The bell starts at 0.07 s, together with the second note, and is an octave above it; both
    // last 0.32 s.
    MixInto(out, Render(bell), first.seconds);
    LowPass(out, 9000);
    Normalize(out, 0.75f);
    Declick(out);
    return out;
}

// A soft whoosh with a rising chime on top.
Samples RoomChange() {
    Tone air;
    air.wave = Wave::Noise;
    air.seconds = 0.4f;
    air.volume = 0.8f;
    air.envelope = {0.15f, 0.05f, 0.8f, 0.2f};
    air.seed = 21;
    Samples whoosh = Render(air);
    LowPass(whoosh, 900);
    // A second pass over the same samples takes more of the high hiss away than the first alone.
    LowPass(whoosh, 1500);
    Tone chime;
    chime.frequency = Note("G5");
    chime.endFrequency = Note("D6");
    chime.seconds = 0.25f;
    chime.volume = 0.35f;
    chime.envelope = {0.01f, 0.1f, 0.5f, 0.1f};
    chime.vibratoHz = 6;
    chime.vibratoSemitones = 0.2f;
    Samples out = whoosh;
    MixInto(out, Chord({Note("G5"), Note("B5")}, chime), 0.1f);
    Normalize(out, 0.7f);
    Declick(out);
    return out;
}

struct Recipe {
    const char* name;
    Samples (*make)();
};

constexpr Recipe kRecipes[] = {
    {"click", &Click},
    {"coin", &Coin},
    {"roomChange", &RoomChange},
};

}  // namespace

eng::ClipPtr SoundClip(const std::string& name) {
    // Holds the clips for the life of the program. Unknown names are never stored, so asking for
    // one again logs again.
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    // The maker is passed on as a function, not called here.
    for (const Recipe& r : kRecipes)
        if (name == r.name) return made[name] = ToDeferredClip(name, r.make);
    eng::LogWarning("No sound clip named \"" + name + "\"");
    return nullptr;
}

// Looks only at the table, so asking neither makes a clip nor logs a warning.
bool HasSoundClip(const std::string& name) {
    for (const Recipe& r : kRecipes)
        if (name == r.name) return true;
    return false;
}

// Builds a new list on each call, in table order.
std::vector<std::string> SoundClipNames() {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes)
        out.emplace_back(r.name);
    return out;
}

}  // namespace art
