/*
 * Keeps one ring per channel with a shared head, and splits interleaved input among them. Two
 * pieces of state spare work: heard_ tells whether the rings have memory yet, and silentRun_
 * counts the zero frames known to end the output. Write and WriteSilence keep both up to date, and
 * Latest reads backwards from the head.
 */
#include "engine/audio/OutputTap.h"

#include <algorithm>

namespace eng {

// A capacity of at least 1 keeps the modulo valid; silentRun_ starts full, so a new tap already
// counts as silent.
OutputTap::OutputTap(int channels, int capacity)
    : capacity_(std::max(1, capacity)),
      silentRun_(capacity_),
      rings_(static_cast<std::size_t>(std::max(1, channels))) {}

void OutputTap::Write(const float* interleaved, int frames) {
    const int ch = channels();
    // Only the last lap of a long write can be read back.
    const int skip = frames > capacity_ ? frames - capacity_ : 0;
    const float* begin = interleaved + static_cast<std::ptrdiff_t>(skip) * ch;
    const float* end = interleaved + static_cast<std::ptrdiff_t>(frames) * ch;
    const bool silent = std::all_of(begin, end, [](float v) { return v == 0.0f; });
    if (silent && !heard_) {
        // Zeros onto zeros: only the place moves on.
        head_ = static_cast<int>((head_ + static_cast<std::int64_t>(frames - skip)) % capacity_);
        silentRun_ += frames - skip;
        return;
    }
    if (!heard_) {
        for (auto& ring : rings_)
            ring.assign(static_cast<std::size_t>(capacity_), 0.0f);
        heard_ = true;
    }
    // Copies in runs that stop at the ring's end: with capacity 8 and head 6, 5 frames go as 2
    // into slots 6 and 7, then 3 from slot 0.
    for (int f = skip; f < frames;) {
        const int n = std::min(frames - f, capacity_ - head_);
        const float* src = interleaved + static_cast<std::ptrdiff_t>(f) * ch;
        if (ch == 2) {  // the usual case, in one pass
            float* left = rings_[0].data() + head_;
            float* right = rings_[1].data() + head_;
            for (int k = 0; k < n; ++k) {
                left[k] = src[2 * k];
                right[k] = src[2 * k + 1];
            }
        } else {
            for (int c = 0; c < ch; ++c) {
                float* dst = rings_[c].data() + head_;
                for (int k = 0; k < n; ++k)
                    dst[k] = src[k * ch + c];
            }
        }
        head_ = head_ + n == capacity_ ? 0 : head_ + n;
        f += n;
    }
    // One nonzero value resets the run even if the block ends in zeros, so the count may be too
    // low but doesn't claim silence over sound.
    silentRun_ = silent ? silentRun_ + (frames - skip) : 0;
}

void OutputTap::WriteSilence(int frames) {
    // A ring of nothing but zeros reads the same from any head, so there is nothing to do.
    if (frames <= 0 || silentRun_ >= capacity_) return;
    int n = std::min(frames, capacity_);
    if (!heard_) {
        head_ = (head_ + n) % capacity_;
        silentRun_ += n;
        return;
    }
    for (auto& ring : rings_) {
        int first = std::min(n, capacity_ - head_);
        std::fill_n(ring.begin() + head_, first, 0.0f);
        std::fill_n(ring.begin(), n - first, 0.0f);
    }
    head_ = (head_ + n) % capacity_;
    silentRun_ += n;
}

void OutputTap::Clear() {
    for (auto& ring : rings_)  // (empty before the first sound)
        std::fill(ring.begin(), ring.end(), 0.0f);
    head_ = 0;
    silentRun_ = capacity_;
}

void OutputTap::Latest(int channel, float* out, int n) const {
    const auto& ring = rings_[channel];
    if (!heard_) {
        std::fill_n(out, n, 0.0f);
        return;
    }
    // With capacity 8, head 3 and n 5, start is -2, wrapped to 6: 2 values come from slots 6 and
    // 7, then 3 from slot 0 on.
    int start = head_ - n;
    if (start < 0) start += capacity_;
    int first = std::min(n, capacity_ - start);
    std::copy_n(ring.begin() + start, first, out);
    std::copy_n(ring.begin(), n - first, out + first);
}

}  // namespace eng
