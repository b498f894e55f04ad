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

  private:
    bool ok_ = false;
    std::string error_;
};

}  // namespace eng::platform
