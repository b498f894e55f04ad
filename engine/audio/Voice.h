#pragma once
// One clip being played: a read position in clip frames that moves `step` frames per output
// frame, read with linear interpolation. A source has a main voice and any number of one-shots.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace eng {

struct Voice {
    ClipPtr clip;
    double position = 0.0;  // in clip frames
    bool loop = false;
    float volumeScale = 1.0f;

    // Past the end of a clip that does not loop.
    bool Finished() const { return !clip || (!loop && position >= clip->samples()); }

    // Adds `frames` stereo frames, scaled by gain, into `out` (interleaved L R). A mono clip goes
    // to both sides; a clip of more than two channels gives its first two. Stops at the end of a
    // clip that does not loop.
    void MixInto(float* out, int frames, double step, float gain);
    // Moves the position on exactly as MixInto(frames, step) would, without reading a sample.
    void Advance(int frames, double step);
};

// What Voice::MixInto adds for a voice over 16-bit samples that was at `position`: adds the same
// values into `out` (the voice itself is not needed, nor moved).
void MixPcm16(const std::int16_t* samples, std::int64_t length, int channels, bool loop,
              double position, float* out, int frames, double step, float gain);

}  // namespace eng
