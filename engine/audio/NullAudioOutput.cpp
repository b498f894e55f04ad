#include "engine/audio/NullAudioOutput.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"

namespace eng {

NullAudioOutput::NullAudioOutput(AudioMixer& mixer, int keepFrames)
    : mixer_(mixer), kept_(mixer.channels(), keepFrames) {}

std::vector<float> NullAudioOutput::Latest(int channel, int n) const {
    n = std::clamp(n, 0, kept_.capacity());
    std::vector<float> out(n);
    if (n > 0 && channel >= 0 && channel < kept_.channels()) kept_.Latest(channel, out.data(), n);
    return out;
}

void NullAudioOutput::Consume() {
    OutputQueue& q = mixer_.output();
    const std::int64_t frames = q.queuedFrames();
    if (frames == 0) return;
    buffer_.resize(static_cast<std::size_t>(frames * q.channels()));
    q.Take(buffer_.data(), frames);
    kept_.Write(buffer_.data(), static_cast<int>(frames));
    consumed_ += frames;
}

}  // namespace eng
