#include "engine/audio/OutputTap.h"

#include <algorithm>

namespace eng {

OutputTap::OutputTap(int channels, int capacity)
    : capacity_(std::max(1, capacity)),
      silentRun_(capacity_),
      rings_(std::max(1, channels), std::vector<float>(capacity_, 0.0f)) {}

void OutputTap::Write(const float* interleaved, int frames) {
    const int ch = channels();
    // Only the last lap of a long write can be read back.
    int skip = frames > capacity_ ? frames - capacity_ : 0;
    bool silent = true;
    for (int f = skip; f < frames; ++f) {
        for (int c = 0; c < ch; ++c) {
            float v = interleaved[f * ch + c];
            rings_[c][head_] = v;
            silent = silent && v == 0.0f;
        }
        head_ = head_ + 1 == capacity_ ? 0 : head_ + 1;
    }
    silentRun_ = silent ? silentRun_ + (frames - skip) : 0;
}

void OutputTap::WriteSilence(int frames) {
    if (frames <= 0 || silentRun_ >= capacity_) return;
    int n = std::min(frames, capacity_);
    for (auto& ring : rings_) {
        int first = std::min(n, capacity_ - head_);
        std::fill_n(ring.begin() + head_, first, 0.0f);
        std::fill_n(ring.begin(), n - first, 0.0f);
    }
    head_ = (head_ + n) % capacity_;
    silentRun_ += n;
}

void OutputTap::Clear() {
    for (auto& ring : rings_)
        std::fill(ring.begin(), ring.end(), 0.0f);
    head_ = 0;
    silentRun_ = capacity_;
}

void OutputTap::Latest(int channel, float* out, int n) const {
    const auto& ring = rings_[channel];
    int start = head_ - n;
    if (start < 0) start += capacity_;
    int first = std::min(n, capacity_ - start);
    std::copy_n(ring.begin() + start, first, out);
    std::copy_n(ring.begin(), n - first, out + first);
}

}  // namespace eng
