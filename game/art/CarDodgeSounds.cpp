#include "game/art/CarDodgeSounds.h"

#include <string>
#include <vector>

#include "game/art/Synth.h"

namespace art {
namespace {

using namespace synth;

Samples Note16(const char* note, float seconds, Wave wave, float volume) {
    Tone t;
    t.wave = wave;
    t.frequency = Note(note);
    t.seconds = seconds;
    t.volume = volume;
    t.duty = 0.3f;
    t.envelope = {0.004f, seconds * 0.5f, 0.35f, seconds * 0.25f};
    return Render(t);
}

// Four bars at 150 beats a minute: a bouncing bass on the beat and a chirpy tune on top, quiet
// enough to sit under the hits and coins. Its length is a whole number of beats, so the loop
// joins without a stumble.
Samples Tune() {
    constexpr float kEighth = 0.2f;
    const std::vector<const char*> bass = {"C3", "C3", "G2", "G2", "A2", "A2", "F2", "G2"};
    const std::vector<const char*> tune = {"E5", "G5", "C6", "G5", "A5", "G5", "E5", "D5",
                                           "C5", "E5", "G5", "E5", "F5", "E5", "D5", "G4"};
    Samples low;
    for (int bar = 0; bar < 4; ++bar)
        for (const char* n : bass) {
            low = Concat({low, Note16(n, kEighth, Wave::Triangle, 0.55f)});
        }
    Samples high;
    for (int pass = 0; pass < 2; ++pass)
        for (const char* n : tune)
            high = Concat({high, Note16(n, kEighth, Wave::Square, 0.16f)});
    Samples out = Mix({low, high});
    LowPass(out, 5000);
    Normalize(out, 0.45f);
    Declick(out);
    return out;
}

// A thump that sinks with a long rumble of noise.
Samples Boom() {
    Tone thump;
    thump.wave = Wave::Sine;
    thump.frequency = 110.0f;
    thump.endFrequency = 35.0f;
    thump.seconds = 0.9f;
    thump.volume = 0.9f;
    thump.envelope = {0.002f, 0.4f, 0.25f, 0.4f};
    Tone rumble;
    rumble.wave = Wave::Noise;
    rumble.seconds = 1.4f;
    rumble.volume = 0.8f;
    rumble.envelope = {0.002f, 0.5f, 0.2f, 0.7f};
    rumble.seed = 23;
    Samples noise = Render(rumble);
    LowPass(noise, 900);
    Samples out = Mix({Render(thump), noise});
    Normalize(out, 0.8f);
    Declick(out);
    return out;
}

}  // namespace

eng::ClipPtr CarTuneClip() {
    static const eng::ClipPtr clip = ToDeferredClip("CarTune", &Tune);
    return clip;
}

eng::ClipPtr CarBoomClip() {
    static const eng::ClipPtr clip = ToDeferredClip("Boom", &Boom);
    return clip;
}

}  // namespace art
