/*
 * Plays a loaded clip as microphone input, keeping one fractional play head in file frames.
 * Produce advances the head by the ratio of the two rates and blends neighbouring frames, while
 * MonoAt averages the channels and decides what lies past the end.
 */
#include "engine/audio/WavFileMicrophone.h"

#include <cmath>
#include <filesystem>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace eng {

WavFileMicrophone::WavFileMicrophone(const std::string& path, AfterEnd afterEnd,
                                     const std::string& deviceName)
    : file_(LoadWav(path)),
      afterEnd_(afterEnd),
      name_(deviceName.empty() ? "File " + std::filesystem::path(path).filename().string()
                               : deviceName) {}

double WavFileMicrophone::playheadSeconds() const {
    return file_ ? head_ / file_->frequency() : 0.0;
}

bool WavFileMicrophone::CanOpen(const std::string& device) {
    if (device != name_) return false;
    // Warns only for this device's own name; a request for another name is refused silently.
    if (!file_) LogWarning("microphone '" + name_ + "' has no sound file to play");
    return file_ != nullptr;
}

float WavFileMicrophone::MonoAt(std::int64_t frame) const {
    const std::int64_t length = file_->samples();
    // With 1000 frames, frame 1000 is frame 0 again when looping and silence otherwise. The
    // interpolation in Produce thus blends the last frame into the first one, or into silence.
    if (afterEnd_ == AfterEnd::Loop)
        frame %= length;
    else if (frame >= length)
        return 0.0f;
    const int ch = file_->channels();
    const float* d = file_->data().data() + frame * ch;
    float sum = 0.0f;
    for (int c = 0; c < ch; ++c)
        sum += d[c];
    return sum / static_cast<float>(ch);
}

void WavFileMicrophone::Produce(const std::string&, int frequency, float* out, std::size_t count) {
    // A 24000 Hz file opened at 48000 gives a step of 0.5: output 0 is frame 0, output 1 lies
    // halfway between frames 0 and 1, and output 2 is frame 1. file_ must be loaded, which CanOpen
    // checks.
    const double step = static_cast<double>(file_->frequency()) / frequency;
    for (std::size_t i = 0; i < count; ++i) {
        const auto f0 = static_cast<std::int64_t>(head_);
        const auto t = static_cast<float>(head_ - static_cast<double>(f0));
        const float a = MonoAt(f0);
        out[i] = t == 0.0f ? a : a + (MonoAt(f0 + 1) - a) * t;
        head_ += step;
    }
}

}  // namespace eng
