/*
 * Synthesises short sound effects from tones and noise and hands them out by name. Each maker
 * renders its layers, mixes them and ends in Finish, so they share one last treatment.
 * ArcherySound finds the maker in a table and keeps the clip in a static map, so later calls with
 * that name share it.
 */
#include "game/art/ArcherySounds.h"

#include <map>

#include "engine/core/Log.h"
#include "game/art/Synth.h"

namespace art {
namespace {

using namespace synth;

// The filter comes before Normalize because it changes the peak that `peak` has to set.
Samples Finish(Samples s, float peak) {
    LowPass(s, 9000);
    Normalize(s, peak);
    Declick(s);
    return s;
}

// A low pluck that sags a little, with a buzz of the string on top.
Samples StringRelease() {
    Tone twang;
    twang.wave = Wave::Triangle;
    twang.frequency = Note("A3");
    twang.endFrequency = Note("F3");
    twang.seconds = 0.22f;
    twang.volume = 0.7f;
    twang.envelope = {0.002f, 0.12f, 0.25f, 0.08f};
    // The copy keeps length and envelope, so the buzz dies with the twang, an octave higher.
    Tone buzz = twang;
    buzz.wave = Wave::Saw;
    buzz.frequency = Note("A4");
    buzz.endFrequency = Note("F4");
    buzz.volume = 0.18f;
    Samples out = Mix({Render(twang), Render(buzz)});
    LowPass(out, 3000);
    return Finish(out, 0.7f);
}

// Air rushing past: noise through a band that slides down.
Samples ArrowSwoosh() {
    Tone air;
    air.wave = Wave::Noise;
    air.seconds = 0.35f;
    air.volume = 0.6f;
    air.envelope = {0.06f, 0.15f, 0.4f, 0.14f};
    air.seed = 17;
    Samples high = Render(air);
    BandPass(high, 2200, 1.2f);
    // Rendered from the same tone, seed included: only the band, 900 against 2200, sets this layer
    // apart.
    Samples low = Render(air);
    BandPass(low, 900, 1.0f);
    MixInto(high, low, 0.08f, 0.8f);
    return Finish(high, 0.5f);
}

// A dull thud with a short knock of wood.
Samples TargetHit() {
    Tone thud;
    thud.wave = Wave::Sine;
    thud.frequency = Note("E3");
    thud.endFrequency = Note("B1");
    thud.seconds = 0.2f;
    thud.volume = 0.8f;
    thud.envelope = {0.001f, 0.1f, 0.2f, 0.06f};
    Tone knock;
    knock.wave = Wave::Noise;
    knock.seconds = 0.05f;
    knock.volume = 0.5f;
    knock.envelope = {0.001f, 0.03f, 0.0f, 0.015f};
    knock.seed = 9;
    Samples k = Render(knock);
    LowPass(k, 1800);
    return Finish(Mix({Render(thud), k}), 0.75f);
}

struct Recipe {
    const char* name;
    Samples (*make)();
};

constexpr Recipe kRecipes[] = {
    {"stringRelease", &StringRelease},
    {"arrowSwoosh", &ArrowSwoosh},
    {"targetHit", &TargetHit},
};

}  // namespace

eng::ClipPtr ArcherySound(const std::string& name) {
    static std::map<std::string, eng::ClipPtr> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    for (const Recipe& r : kRecipes)
        if (name == r.name) return made[name] = ToDeferredClip(name, r.make);
    // Nothing is stored for an unknown name, so each such call searches and logs again.
    eng::LogWarning("No archery sound named \"" + name + "\"");
    return nullptr;
}

}  // namespace art
