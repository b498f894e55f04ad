#pragma once
// What one source played in one mixing block, kept so that its samples are made only when
// something reads them (the mix when it is heard or recorded, a spectrum, a level meter) and
// not every frame of a run nobody listens to.
//
// A block over 16-bit clips keeps each voice as it was when the block began (such samples never
// change, and the block holds them), and plays it again on demand with the very same code and
// order of additions as playing it live: the same values to the bit. A block with a voice over
// float samples (a capture, which keeps being written; a loaded file) keeps the values it played.
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class AudioClip;

// One voice's part of a block: Voice::MixInto(out, frames, step, gain) from `position`.
struct VoiceCall {
    std::shared_ptr<const std::vector<std::int16_t>> pcm;
    // A clip played before its samples were made (its length was known): `pcm` is taken from it
    // when the block is read.
    std::shared_ptr<const AudioClip> clip;
    std::int64_t length = 0;  // clip frames
    int channels = 1;
    bool loop = false;
    double position = 0.0;
    double step = 1.0;
    float gain = 1.0f;
};

struct SourceBlock {
    int frames = 0;
    std::vector<VoiceCall> calls;  // played again on demand, in order, over zeros
    std::vector<float> samples;    // or the values as played (2 * frames, interleaved)
    bool kept = false;             // `samples` holds the values

    // The block's 2 * frames interleaved values: the kept ones, or played again into `scratch`
    // (room for 2 * frames values).
    const float* Samples(float* scratch) const;
};

}  // namespace eng
