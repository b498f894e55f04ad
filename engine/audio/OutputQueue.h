#pragma once
// The mixed sound waiting for a device: interleaved float frames in a bounded FIFO. The mixer
// pushes each frame's samples; a device (or NullAudioOutput) takes them. When nothing takes
// them, the queue keeps the newest `capacity` frames and counts what it dropped.
// Main thread only: a device whose callback runs on another thread copies from here on the
// main thread into a buffer of its own.
#include <cstdint>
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

    void Push(const float* interleaved, std::int64_t frames);
    // Moves up to maxFrames of the oldest frames into `out` (channels() values each); returns
    // how many frames it moved.
    std::int64_t Take(float* out, std::int64_t maxFrames);
    // Copies up to maxFrames of the oldest frames without removing them.
    std::int64_t Peek(float* out, std::int64_t maxFrames) const;
    void Clear();

  private:
    int channels_;
    std::int64_t capacity_;
    std::int64_t head_ = 0;  // frame index of the oldest frame in ring_
    std::int64_t size_ = 0;
    std::int64_t dropped_ = 0;
    std::vector<float> ring_;
};

}  // namespace eng
