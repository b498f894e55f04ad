/*
 * Keeps a ring of interleaved frames in which every frame also has a running number. Both kinds of
 * push go through Count for the bookkeeping, and samples reach the ring through Fill, placed by
 * frame number. Peek has missing samples written before it copies, and Take is a Peek that also
 * moves the head.
 */
#include "engine/audio/OutputQueue.h"

#include <algorithm>

namespace eng {

OutputQueue::OutputQueue(int channels, std::int64_t capacityFrames)
    : channels_(std::max(1, channels)),
      capacity_(std::max<std::int64_t>(1, capacityFrames)),
      ring_(static_cast<std::size_t>(capacity_ * channels_)) {}

void OutputQueue::SetCapacityFrames(std::int64_t frames) {
    frames = std::max<std::int64_t>(1, frames);
    std::int64_t keep = std::min(size_, frames);
    std::vector<float> all(static_cast<std::size_t>(size_ * channels_));
    // Runs before capacity_ changes, because a filler triggered here writes through Fill into the
    // ring as it still stands.
    Peek(all.data(), size_);
    dropped_ += size_ - keep;
    capacity_ = frames;
    ring_.assign(static_cast<std::size_t>(capacity_ * channels_), 0.0f);
    std::copy(all.end() - keep * channels_, all.end(), ring_.begin());
    head_ = 0;
    size_ = keep;
}

// With capacity 4 and 3 frames held, pushing 6 drops 2 of the new frames and then the 3 old ones:
// 5 dropped, 4 held.
void OutputQueue::Count(std::int64_t frames) {
    pushed_ += frames;
    if (frames > capacity_) {
        dropped_ += frames - capacity_;
        frames = capacity_;
    }
    std::int64_t overflow = size_ + frames - capacity_;
    if (overflow > 0) {
        head_ = (head_ + overflow) % capacity_;
        size_ -= overflow;
        dropped_ += overflow;
    }
    size_ += frames;
}

void OutputQueue::Push(const float* in, std::int64_t frames) {
    if (frames <= 0) return;
    // Earlier unwritten frames must be filled first: the Fill below raises written_ past them, and
    // they would then pass as written.
    WriteUnwritten();
    const std::int64_t first = pushed_;
    Count(frames);
    Fill(first, in, frames);
}

void OutputQueue::PushUnwritten(std::int64_t frames) {
    if (frames > 0) Count(frames);
}

void OutputQueue::Fill(std::int64_t firstFrame, const float* in, std::int64_t frames) {
    const std::int64_t from = std::max(firstFrame, oldestFrame());
    const std::int64_t to = std::min(firstFrame + frames, pushed_);
    // Raised even when no frame is still held, so the filler isn't called again for dropped
    // frames.
    written_ = std::max(written_, firstFrame + frames);
    if (from >= to) return;
    in += (from - firstFrame) * channels_;
    const std::int64_t n = to - from;
    const std::int64_t slot = (head_ + (from - oldestFrame())) % capacity_;
    const std::int64_t first = std::min(n, capacity_ - slot);
    std::copy_n(in, first * channels_, ring_.begin() + slot * channels_);
    std::copy_n(in + first * channels_, (n - first) * channels_, ring_.begin());
}

std::int64_t OutputQueue::Peek(float* out, std::int64_t maxFrames) const {
    WriteUnwritten();
    std::int64_t n = std::clamp<std::int64_t>(maxFrames, 0, size_);
    std::int64_t first = std::min(n, capacity_ - head_);
    std::copy_n(ring_.begin() + head_ * channels_, first * channels_, out);
    std::copy_n(ring_.begin(), (n - first) * channels_, out + first * channels_);
    return n;
}

std::int64_t OutputQueue::Take(float* out, std::int64_t maxFrames) {
    std::int64_t n = Peek(out, maxFrames);
    head_ = (head_ + n) % capacity_;
    size_ -= n;
    return n;
}

std::int64_t OutputQueue::Discard(std::int64_t maxFrames) {
    std::int64_t n = std::clamp<std::int64_t>(maxFrames, 0, size_);
    head_ = (head_ + n) % capacity_;
    size_ -= n;
    return n;
}

// pushed_ stays, so frame numbers run on and oldestFrame() becomes pushed_.
void OutputQueue::Clear() {
    head_ = 0;
    size_ = 0;
}

}  // namespace eng
