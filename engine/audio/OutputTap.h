#pragma once
// The latest output of a source (or of the whole mix): a ring of the last `capacity` frames per
// channel, read oldest first. Long stretches of silence cost nothing once the ring is all zeros,
// and the ring takes its memory only when it first hears a sound (a scene holds many sources that
// never play).
#include <cstdint>
#include <vector>

namespace eng {

class OutputTap {
  public:
    // Enough for the largest spectrum (8192 bins read 16384 samples).
    static constexpr int kDefaultCapacity = 16384;

    explicit OutputTap(int channels = 2, int capacity = kDefaultCapacity);

    int channels() const { return static_cast<int>(rings_.size()); }
    int capacity() const { return capacity_; }

    // Appends `frames` interleaved frames of channels() values.
    void Write(const float* interleaved, int frames);
    void WriteSilence(int frames);
    void Clear();

    // The latest n values of `channel`, oldest first. Requires 0 < n <= capacity().
    void Latest(int channel, float* out, int n) const;
    // The latest n values of every channel are zeros (known without reading them).
    bool LatestAreSilent(int n) const { return silentRun_ >= n; }

  private:
    int capacity_;
    int head_ = 0;  // where the next frame goes
    std::int64_t silentRun_;
    // Empty rings until the first sound: all zeros until then.
    std::vector<std::vector<float>> rings_;
    bool heard_ = false;
};

}  // namespace eng
