/*
 * Simulates capture by letting a SamplePacer per open device turn elapsed time into a sample
 * count, which Produce then fills.
 */
#include "engine/audio/MicrophoneBackend.h"

namespace eng {

bool PacedMicrophoneBackend::Open(const std::string& device, int frequency) {
    if (frequency <= 0 || !CanOpen(device)) return false;
    // Opening a device again replaces its pacer, so counting starts afresh.
    open_.insert_or_assign(device, SamplePacer(frequency));
    return true;
}

void PacedMicrophoneBackend::Close(const std::string& device) {
    open_.erase(device);
}

void PacedMicrophoneBackend::Capture(const std::string& device, double seconds,
                                     std::vector<float>& out) {
    auto it = open_.find(device);
    if (it == open_.end()) return;
    const auto count = static_cast<std::size_t>(it->second.Advance(seconds));
    if (count == 0) return;
    // Samples already in the buffer stay; new ones follow them.
    const std::size_t at = out.size();
    out.resize(at + count);
    Produce(device, it->second.rate(), out.data() + at, count);
}

}  // namespace eng
