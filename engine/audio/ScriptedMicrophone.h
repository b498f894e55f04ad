#pragma once
// A microphone for tests: devices with chosen names whose sound is pushed samples (heard first,
// in order) and then a function of time (silence when none is set), delivered at the pace of
// game time. A device can be marked broken so that it fails to open.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace eng {

class ScriptedMicrophone : public PacedMicrophoneBackend {
  public:
    // Seconds since the device first delivered sound (not reset by reopening it).
    using Signal = std::function<float(double seconds)>;

    explicit ScriptedMicrophone(std::vector<std::string> names = {"Scripted microphone"});

    // `device` "" is the first device.
    void Push(const std::vector<float>& samples, const std::string& device = "");
    void SetSignal(Signal signal, const std::string& device = "");
    void SetBroken(bool broken, const std::string& device = "");

    int openCount(const std::string& device = "") const;
    int lastFrequency(const std::string& device = "") const;
    std::size_t pendingSamples(const std::string& device = "") const;

    std::vector<std::string> DeviceNames() override { return names_; }
    bool Open(const std::string& device, int frequency) override;

  protected:
    bool CanOpen(const std::string& device) override;
    void Produce(const std::string& device, int frequency, float* out, std::size_t count) override;

  private:
    struct Device {
        std::vector<float> pushed;
        std::size_t next = 0;
        Signal signal;
        bool broken = false;
        int opens = 0;
        int frequency = 0;
        double clock = 0.0;
    };
    Device& At(const std::string& device);
    const Device* Find(const std::string& device) const;

    std::vector<std::string> names_;
    std::map<std::string, Device> devices_;
};

}  // namespace eng
