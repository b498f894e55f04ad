#pragma once
// Holds SDL's audio subsystem open while it lives (SDL counts the holders), so sound out and the
// microphone can come and go independently.
#include <string>

namespace eng::platform {

class SdlAudioInit {
  public:
    SdlAudioInit();
    ~SdlAudioInit();
    SdlAudioInit(const SdlAudioInit&) = delete;
    SdlAudioInit& operator=(const SdlAudioInit&) = delete;

    bool ok() const { return ok_; }
    // Why it failed (SDL's words), when it did.
    const std::string& error() const { return error_; }
    // Sample frames per device buffer: 1024 (about 23 ms) where the sound is heard; 4096 on SDL's
    // dummy driver, which plays and records silence in real time for nobody, so that its two
    // threads wake a quarter as often.
    int bufferFrames() const;

  private:
    bool ok_ = false;
    std::string error_;
};

}  // namespace eng::platform
