/*
 * Moves what the mixer queued into a tap on each Consume, through a reused buffer, or discards it
 * unread when nothing is kept; both paths add to the same total.
 */
#include "engine/audio/NullAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace eng {

NullAudioOutput::NullAudioOutput(AudioMixer& mixer, int keepFrames)
    : mixer_(mixer), keepFrames_(std::max(0, keepFrames)), kept_(mixer.channels(), keepFrames_) {
    if (keepFrames_ == 0) mixer.SetOutputUnheard();
}

std::vector<float> NullAudioOutput::Latest(int channel, int n) const {
    // An unknown channel gives n zeros, not an empty vector; the tap itself checks neither channel
    // nor n.
    n = std::clamp(n, 0, keepFrames_);
    std::vector<float> out(n);
    if (n > 0 && channel >= 0 && channel < kept_.channels()) kept_.Latest(channel, out.data(), n);
    return out;
}

void NullAudioOutput::Consume() {
    OutputQueue& q = mixer_.output();
    const std::int64_t frames = q.queuedFrames();
    if (frames == 0) return;
    if (keepFrames_ == 0) {
        consumed_ += q.Discard(frames);
        return;
    }
    buffer_.resize(static_cast<std::size_t>(frames * q.channels()));
    q.Take(buffer_.data(), frames);
    kept_.Write(buffer_.data(), static_cast<int>(frames));
    consumed_ += frames;
}

}  // namespace eng
