#include "game/art/MiniGameSounds.h"

#include <map>

#include "engine/core/Log.h"
#include "game/art/Sounds.h"
#include "game/art/Synth.h"

namespace art {
namespace {

using namespace synth;

// A bright note with a quick attack and a bell-like decay.
Samples Pluck(const char* note, float seconds, Wave wave = Wave::Triangle, float volume = 0.6f) {
    Tone t;
    t.wave = wave;
    t.frequency = Note(note);
    t.seconds = seconds;
    t.volume = volume;
    t.envelope = {0.003f, seconds * 0.6f, 0.2f, seconds * 0.3f};
    return Render(t);
}

Samples Finish(Samples s, float peak = 0.75f) {
    LowPass(s, 9000);
    Normalize(s, peak);
    Declick(s);
    return s;
}

// Three rising notes: ready, steady, go.
Samples Start() {
    return Finish(Concat({Pluck("C5", 0.09f), Pluck("E5", 0.09f), Pluck("G5", 0.22f)}));
}

// A short upward chirp with a sparkle on top.
Samples Hit() {
    Tone chirp;
    chirp.wave = Wave::Triangle;
    chirp.frequency = Note("A5");
    chirp.endFrequency = Note("E6");
    chirp.seconds = 0.12f;
    chirp.volume = 0.7f;
    chirp.envelope = {0.002f, 0.08f, 0.3f, 0.03f};
    Samples out = Render(chirp);
    MixInto(out, Pluck("E7", 0.1f, Wave::Sine, 0.25f), 0.03f);
    return Finish(out);
}

// A soft falling "bonk" with a breath of noise.
Samples Miss() {
    Tone bonk;
    bonk.wave = Wave::Square;
    bonk.duty = 0.4f;
    bonk.frequency = Note("E3");
    bonk.endFrequency = Note("A2");
    bonk.seconds = 0.28f;
    bonk.volume = 0.5f;
    bonk.envelope = {0.003f, 0.2f, 0.2f, 0.06f};
    Tone air;
    air.wave = Wave::Noise;
    air.seconds = 0.08f;
    air.volume = 0.3f;
    air.envelope = {0.001f, 0.05f, 0.0f, 0.02f};
    air.seed = 5;
    Samples noise = Render(air);
    LowPass(noise, 1200);
    Samples out = Mix({Render(bonk), noise});
    LowPass(out, 2500);
    return Finish(out, 0.7f);
}

// A little fanfare: up the major chord, then the chord rings.
Samples Win() {
    Samples run = Concat({Pluck("C5", 0.1f), Pluck("E5", 0.1f), Pluck("G5", 0.1f)});
    Tone ring;
    ring.wave = Wave::Triangle;
    ring.seconds = 0.6f;
    ring.volume = 0.8f;
    ring.envelope = {0.005f, 0.4f, 0.3f, 0.2f};
    ring.vibratoHz = 5.0f;
    ring.vibratoSemitones = 0.15f;
    Samples out = Concat({run, Chord({Note("C6"), Note("E6"), Note("G6")}, ring)});
    return Finish(out);
}

// Three falling notes, the last one sagging.
Samples Lose() {
    Tone last;
    last.wave = Wave::Triangle;
    last.frequency = Note("E4");
    last.endFrequency = Note("C4");
    last.seconds = 0.45f;
    last.volume = 0.6f;
    last.envelope = {0.004f, 0.3f, 0.3f, 0.12f};
    last.vibratoHz = 4.0f;
    last.vibratoSemitones = 0.3f;
    return Finish(Concat({Pluck("G4", 0.14f), Pluck("F#4", 0.14f), Render(last)}), 0.7f);
}

struct Recipe {
    const char* name;
    const char* clipName;  // the name the clip carries (games look their clips up by it)
    Samples (*make)();
};

constexpr Recipe kRecipes[] = {
    {"start", "Start", &Start}, {"hit", "Hit", &Hit},    {"miss", "Miss", &Miss},
    {"win", "Win", &Win},       {"lose", "Lose", &Lose},
};

}  // namespace

eng::ClipPtr MiniGameSound(const std::string& name) {
    if (name == "coin") return SoundClip("coin");
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const Recipe& r : kRecipes)
        if (name == r.name) return made[name] = ToDeferredClip(r.clipName, r.make);
    eng::LogWarning("No mini-game sound named \"" + name + "\"");
    return nullptr;
}

std::vector<std::string> MiniGameSoundNames() {
    std::vector<std::string> out{"coin"};
    for (const Recipe& r : kRecipes)
        out.emplace_back(r.name);
    return out;
}

}  // namespace art
