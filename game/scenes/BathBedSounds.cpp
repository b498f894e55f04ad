/*
 * Synthesises short bathroom and bedroom sounds from noise and simple tones. Each function keeps
 * its clip in a static, so later calls return the same one, and hands its recipe to ToDeferredClip
 * as a lambda. A recipe renders its tones, filters or mixes them, and sets the level with
 * Normalize after that, because filtering and mixing change it. The noise seeds are fixed numbers.
 */
#include "game/scenes/BathBedSounds.h"

#include "game/art/Synth.h"

namespace BathBedSounds {

namespace synth = art::synth;

namespace {
synth::Tone Noise(float seconds, float volume, unsigned seed) {
    synth::Tone t;
    t.wave = synth::Wave::Noise;
    t.seconds = seconds;
    t.volume = volume;
    t.seed = seed;
    return t;
}
}  // namespace

eng::ClipPtr Shower() {
    static eng::ClipPtr clip = synth::ToDeferredClip("ShowerWater", [] {
        synth::Tone t = Noise(1.5f, 0.5f, 7);
        t.envelope = {0.02f, 0.0f, 1.0f, 0.02f};
        synth::Samples s = synth::Render(t);
        synth::LowPass(s, 3200.0f);
        synth::Normalize(s, 0.35f);
        synth::Declick(s, 0.01f);
        return s;
    });
    return clip;
}

eng::ClipPtr SoapScrub() {
    static eng::ClipPtr clip = synth::ToDeferredClip("SoapScrub", [] {
        synth::Samples s;
        for (int i = 0; i < 4; ++i) {
            synth::Tone squeak;
            squeak.wave = synth::Wave::Triangle;
            // The four squeaks start at 1300, 1420, 1300 and 1420, and all end at 1700.
            squeak.frequency = 1300.0f + 120.0f * static_cast<float>(i % 2);
            squeak.endFrequency = 1700.0f;
            squeak.seconds = 0.09f;
            squeak.volume = 0.25f;
            squeak.envelope = {0.01f, 0.03f, 0.5f, 0.03f};
            // Seeds 11 to 14 give each rub its own noise.
            synth::Samples rub = synth::Render(Noise(0.16f, 0.18f, 11u + i));
            synth::BandPass(rub, 2400.0f, 1.5f);
            // Mixed in after the band-pass, so the filter shapes the noise alone. Starting at
            // 0.02, the 0.09 second squeak ends within the 0.16 second rub.
            synth::MixInto(rub, synth::Render(squeak), 0.02f);
            // The gap follows the last rub too: four times 0.16 + 0.04 makes about 0.8 seconds.
            s = synth::Concat({s, rub, synth::Silence(0.04f)});
        }
        synth::Normalize(s, 0.4f);
        return s;
    });
    return clip;
}

eng::ClipPtr CurtainRings() {
    static eng::ClipPtr clip = synth::ToDeferredClip("CurtainRings", [] {
        synth::Samples s;
        for (int i = 0; i < 5; ++i) {
            synth::Tone ring;
            ring.wave = synth::Wave::Sine;
            ring.frequency = 2600.0f - 90.0f * static_cast<float>(i);
            ring.seconds = 0.07f;
            ring.volume = 0.3f;
            ring.envelope = {0.002f, 0.05f, 0.0f, 0.01f};
            // Rings start every 0.045 seconds and last 0.07, so neighbours overlap by 0.025; the
            // fifth starts at 0.18. Their pitch drops from 2600 to 2240.
            synth::MixInto(s, synth::Render(ring), 0.045f * static_cast<float>(i));
        }
        synth::Normalize(s, 0.5f);
        synth::Declick(s);
        return s;
    });
    return clip;
}

eng::ClipPtr CurtainSettle() {
    static eng::ClipPtr clip = synth::ToDeferredClip("CurtainSettle", [] {
        synth::Samples s = synth::Render(Noise(0.35f, 0.3f, 23));
        synth::LowPass(s, 900.0f);
        synth::Normalize(s, 0.3f);
        synth::Declick(s, 0.01f);
        return s;
    });
    return clip;
}

eng::ClipPtr LampSwitch() {
    static eng::ClipPtr clip = synth::ToDeferredClip("LampSwitch", [] {
        synth::Tone click;
        click.wave = synth::Wave::Triangle;
        click.frequency = 1800.0f;
        click.endFrequency = 900.0f;
        click.seconds = 0.05f;
        click.volume = 0.5f;
        click.envelope = {0.001f, 0.02f, 0.2f, 0.02f};
        synth::Samples s = synth::Render(click);
        // The noise lasts 0.02 of the tone's 0.05 seconds, so the tail is the falling tone alone.
        synth::MixInto(s, synth::Render(Noise(0.02f, 0.2f, 5)));
        synth::Normalize(s, 0.45f);
        synth::Declick(s);
        return s;
    });
    return clip;
}

}  // namespace BathBedSounds
