#pragma once
// The mixed sound waiting for a device: interleaved float frames in a bounded FIFO. The mixer
// pushes each frame's samples; a device (or NullAudioOutput) takes them. When nothing takes
// them, the queue keeps the newest `capacity` frames and counts what it dropped.
// Main thread only: a device whose callback runs on another thread copies from here on the
// main thread into a buffer of its own.
//
// Frames can be pushed before their samples exist (PushUnwritten): the queue counts them as
// any others, and the first Take or Peek asks its filler to write them (Fill). The mixer does
// this, so that a run whose speaker throws the sound away (Discard) never makes it.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class OutputQueue {
  public:
    OutputQueue(int channels, std::int64_t capacityFrames);

    int channels() const { return channels_; }
    std::int64_t capacityFrames() const { return capacity_; }
    // Changing the capacity keeps the newest frames that fit.
    void SetCapacityFrames(std::int64_t frames);

    std::int64_t queuedFrames() const { return size_; }
    // Frames thrown away because the queue was full, since the start.
    std::int64_t droppedFrames() const { return dropped_; }
    // Frames pushed since the start, and the number (counted from 0 at the start) of the oldest
    // frame held: the queue holds frames oldestFrame() to pushedFrames() - 1.
    std::int64_t pushedFrames() const { return pushed_; }
    std::int64_t oldestFrame() const { return pushed_ - size_; }

    void Push(const float* interleaved, std::int64_t frames);
    // Moves up to maxFrames of the oldest frames into `out` (channels() values each); returns
    // how many frames it moved.
    std::int64_t Take(float* out, std::int64_t maxFrames);
    // Copies up to maxFrames of the oldest frames without removing them.
    std::int64_t Peek(float* out, std::int64_t maxFrames) const;
    // Removes up to maxFrames of the oldest frames unread; returns how many.
    std::int64_t Discard(std::int64_t maxFrames);
    void Clear();

    // Frames whose samples come later: `filler` is called before they are read and writes
    // them with Fill (frames no longer held are skipped).
    void PushUnwritten(std::int64_t frames);
    void SetFiller(std::function<void()> filler) { filler_ = std::move(filler); }
    void Fill(std::int64_t firstFrame, const float* interleaved, std::int64_t frames);

  private:
    void Count(std::int64_t frames);  // a push's bookkeeping: drops, size, frame numbers
    void WriteUnwritten() const {
        if (std::max(written_, oldestFrame()) < pushed_ && filler_) filler_();
    }

    int channels_;
    std::int64_t capacity_;
    std::int64_t head_ = 0;  // ring_ frame index of the oldest frame
    std::int64_t size_ = 0;
    std::int64_t dropped_ = 0;
    std::int64_t pushed_ = 0;
    std::int64_t written_ = 0;  // frames before this number hold their samples
    std::vector<float> ring_;
    std::function<void()> filler_;
};

}  // namespace eng
