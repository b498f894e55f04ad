#pragma once
// Turns elapsed seconds into whole samples at a fixed rate without drift: the total produced is
// always floor(total seconds * rate), so 60 frames of 1/60 s at 44100 Hz give exactly 44100.
#include <cmath>
#include <cstdint>

namespace eng {

class SamplePacer {
  public:
    explicit SamplePacer(int rate = 44100) : rate_(rate) {}

    int rate() const { return rate_; }
    // Samples due for the next `seconds` (negative time counts as none).
    std::int64_t Advance(double seconds) {
        if (seconds > 0.0) seconds_ += seconds;
        // The small bias keeps 0.99999999 s from losing its last sample to rounding.
        auto due = static_cast<std::int64_t>(std::floor(seconds_ * rate_ + 1e-6));
        std::int64_t n = due - produced_;
        produced_ = due;
        return n > 0 ? n : 0;
    }
    std::int64_t produced() const { return produced_; }
    void Reset() {
        seconds_ = 0.0;
        produced_ = 0;
    }

  private:
    int rate_;
    double seconds_ = 0.0;
    std::int64_t produced_ = 0;
};

}  // namespace eng
