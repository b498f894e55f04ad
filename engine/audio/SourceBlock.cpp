/*
 * Returns a block's samples, either the stored ones or its voice calls mixed again in order into
 * the caller's scratch.
 */
#include "engine/audio/SourceBlock.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace eng {

const float* SourceBlock::Samples(float* scratch) const {
    if (kept) return samples.data();
    std::fill_n(scratch, 2 * frames, 0.0f);
    for (const VoiceCall& c : calls) {
        // This local pointer keeps the samples alive while they are mixed.
        const std::shared_ptr<const std::vector<std::int16_t>> pcm =
            c.pcm ? c.pcm : c.clip->pcm16AsMade();
        MixPcm16(pcm->data(), c.length, c.channels, c.loop, c.position, scratch, frames, c.step,
                 c.gain);
    }
    return scratch;
}

}  // namespace eng
