#pragma once
// The live microphone: SDL capture devices behind the engine's MicrophoneBackend.
//
// The device list is SDL's capture devices; when SDL lists none but the default capture device
// opens, it is listed as "default". Opening a device starts SDL's capture thread, whose callback
// pushes mono float samples into a locked, bounded queue; Capture drains that queue on the main
// thread (the game's time does not matter here: the device runs in real time). A machine without
// capture devices gives an empty list; a device that fails to open stays closed. Each failure is
// logged once.
//
//   engine.AddSubsystem<eng::Microphone>(eng::platform::MakeSdlMicrophone());
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng::platform {

class SdlAudioInit;

class SdlMicrophone : public MicrophoneBackend {
  public:
    // The name listed for SDL's default device when SDL names none.
    static constexpr const char* kDefaultDevice = "default";

    SdlMicrophone();
    ~SdlMicrophone() override;

    std::vector<std::string> DeviceNames() override;
    bool Open(const std::string& device, int frequency) override;
    void Close(const std::string& device) override;
    void Capture(const std::string& device, double seconds, std::vector<float>& out) override;

    bool IsOpen(const std::string& device) const { return open_.contains(device); }
    // Samples dropped by a device's full queue since it was opened (nobody drained it).
    std::size_t droppedSamples(const std::string& device) const;

    struct Capturing;  // one open device (public for SDL's callback)

  private:
    void LogOnce(const std::string& key, const std::string& line);

    std::unique_ptr<SdlAudioInit> sdl_;
    std::optional<std::vector<std::string>> names_;
    bool defaultOnly_ = false;  // the list is the probed default device
    std::map<std::string, std::unique_ptr<Capturing>> open_;
    std::set<std::string> logged_;
};

std::unique_ptr<MicrophoneBackend> MakeSdlMicrophone();

}  // namespace eng::platform
