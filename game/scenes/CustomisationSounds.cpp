/*
 * Synthesizes four short interface sounds from simple tones. Each public function keeps its clip
 * in a local static, so the recipe is handed over on the first call and later calls return the
 * same clip.
 */
#include "game/scenes/CustomisationSounds.h"

#include "game/art/Sounds.h"
#include "game/art/Synth.h"

namespace CustomisationSounds {

namespace {
using namespace art::synth;

Tone Bell(float hz, float seconds, float volume) {
    Tone t;
    t.wave = Wave::Sine;
    t.frequency = hz;
    t.seconds = seconds;
    t.volume = volume;
    t.envelope = {0.004f, 0.08f, 0.4f, seconds * 0.6f};
    return t;
}

// All four recipes end here, so their volumes set the balance between mixed parts, not the final
// loudness.
Samples Finish(Samples s) {
    Normalize(s, 0.79f);  // about -2 dB
    Declick(s);
    return s;
}
}  // namespace

eng::ClipPtr Select() {
    static eng::ClipPtr clip = ToDeferredClip("Select", [] {
        // The second note starts at 0.1 s and lasts 0.14 s, ending at 0.24 s, inside the 0.26 s
        // buffer.
        Samples s = Silence(0.26f);
        MixInto(s, Render(Bell(Note("E5"), 0.12f, 0.5f)), 0.0f);
        MixInto(s, Render(Bell(Note("A5"), 0.14f, 0.5f)), 0.1f);
        return Finish(s);
    });
    return clip;
}

eng::ClipPtr Bought() {
    static eng::ClipPtr clip = ToDeferredClip("ImaPare", [] {
        // The last chime note starts at 0.21 s and ends at 0.41 s; the noise ends at 0.45 s.
        Samples s = Silence(0.5f);
        const char* notes[] = {"C5", "E5", "G5", "C6"};
        for (int i = 0; i < 4; ++i)
            MixInto(s, Render(Bell(Note(notes[i]), 0.2f, 0.45f)), 0.07f * i);
        Tone shimmer;
        shimmer.wave = Wave::Noise;
        shimmer.seconds = 0.3f;
        shimmer.volume = 0.08f;
        shimmer.envelope = {0.01f, 0.05f, 0.5f, 0.2f};
        Samples air = Render(shimmer);
        BandPass(air, 6000.0f, 2.0f);
        MixInto(s, air, 0.15f);
        return Finish(s);
    });
    return clip;
}

eng::ClipPtr CannotBuy() {
    static eng::ClipPtr clip = ToDeferredClip("NemaPare", [] {
        Tone buzz;
        buzz.wave = Wave::Triangle;
        buzz.frequency = 220.0f;
        buzz.endFrequency = 150.0f;
        buzz.seconds = 0.3f;
        buzz.volume = 0.6f;
        buzz.envelope = {0.005f, 0.05f, 0.7f, 0.12f};
        return Finish(Render(buzz));
    });
    return clip;
}

eng::ClipPtr Next() {
    static eng::ClipPtr clip = ToDeferredClip("Next", [] {
        Tone tick = Bell(Note("B5"), 0.06f, 0.5f);
        // Bell's 0.08 would exceed the whole 0.06 s tick, hence a tighter envelope.
        tick.envelope = {0.002f, 0.02f, 0.3f, 0.03f};
        return Finish(Render(tick));
    });
    return clip;
}

}  // namespace CustomisationSounds
