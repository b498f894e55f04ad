#pragma once
// One clip being played: a read position in clip frames that moves `step` frames per output
// frame, read with linear interpolation. A source has a main voice and any number of one-shots.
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
};

}  // namespace eng
