#pragma once
// A microphone that hears a sound file (`--mic-file FILE.wav`): one device whose sound is the
// file, mixed down to mono and resampled to the rate the device is opened with, delivered at the
// pace of game time. The file's play head moves only while the device is open and is not reset
// by closing and opening it again, so back-to-back captures hear the file continue. After the
// end of the file the device hears silence, or the file again from its start when asked to loop.
// A file that cannot be loaded leaves the device listed but dead (Open fails), like a broken
// microphone; the load error is logged when the backend is made.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class WavFileMicrophone : public PacedMicrophoneBackend {
  public:
    enum class AfterEnd { Silence, Loop };

    // The device is named `deviceName`, or "File <file name>" when that is empty.
    explicit WavFileMicrophone(const std::string& path, AfterEnd afterEnd = AfterEnd::Silence,
                               const std::string& deviceName = "");

    bool loaded() const { return file_ != nullptr; }
    const std::string& deviceName() const { return name_; }
    // Seconds of the file heard so far (keeps growing when looping).
    double playheadSeconds() const;
    void Rewind() { head_ = 0.0; }

    std::vector<std::string> DeviceNames() override { return {name_}; }

  protected:
    bool CanOpen(const std::string& device) override;
    void Produce(const std::string& device, int frequency, float* out, std::size_t count) override;

  private:
    float MonoAt(std::int64_t frame) const;

    ClipPtr file_;
    AfterEnd afterEnd_;
    std::string name_;
    double head_ = 0.0;  // in frames of the file, not wrapped
};

}  // namespace eng
