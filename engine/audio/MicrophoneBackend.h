#pragma once
// Where the Microphone service gets its sound from. All calls come from the main thread.
//
// Once per frame, in the frame's first phase, the service calls Capture for each open device
// with the frame's unscaled duration; the backend appends the mono samples captured since the
// last call (at the rate the device was opened with). The service writes them into the
// recording clip and moves the capture position by the number of samples delivered.
//
// A live device (SDL) implements this directly: its capture callback pushes samples into a
// locked queue of its own, and Capture drains that queue on the main thread (ignoring `seconds`
// and keeping its queue bounded). Simulated devices derive from PacedMicrophoneBackend, which
// turns game time into a sample count so the same steps always capture the same samples.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/SamplePacer.h"

namespace eng {

class MicrophoneBackend {
  public:
    virtual ~MicrophoneBackend() = default;

    // The capture devices in the platform's order; the first is the default.
    virtual std::vector<std::string> DeviceNames() = 0;
    // Starts capturing mono samples at `frequency` Hz. False when the device cannot record.
    virtual bool Open(const std::string& device, int frequency) = 0;
    virtual void Close(const std::string& device) = 0;
    // Appends the samples of an open device captured during the last `seconds` of the game.
    virtual void Capture(const std::string& device, double seconds, std::vector<float>& out) = 0;
};

// A machine without a microphone: no devices, and nothing opens.
class NoMicrophone : public MicrophoneBackend {
  public:
    std::vector<std::string> DeviceNames() override { return {}; }
    bool Open(const std::string&, int) override { return false; }
    void Close(const std::string&) override {}
    void Capture(const std::string&, double, std::vector<float>&) override {}
};

// A simulated device delivers exactly floor(open time * frequency) samples by each Capture.
class PacedMicrophoneBackend : public MicrophoneBackend {
  public:
    bool Open(const std::string& device, int frequency) override;
    void Close(const std::string& device) override;
    void Capture(const std::string& device, double seconds, std::vector<float>& out) override;

    bool IsOpen(const std::string& device) const { return open_.contains(device); }

  protected:
    // Whether the device exists and works (Open refuses the others).
    virtual bool CanOpen(const std::string& device) = 0;
    // Writes the next `count` samples of `device` at `frequency` Hz.
    virtual void Produce(const std::string& device, int frequency, float* out,
                         std::size_t count) = 0;

  private:
    std::map<std::string, SamplePacer> open_;
};

}  // namespace eng
