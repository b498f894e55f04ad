#pragma once
// The microphone service: records a capture device into a clip, in the first phase of every
// frame (before Update), at the pace of unscaled game time.
//
//   auto& mic =
//   engine.AddSubsystem<eng::Microphone>(std::make_unique<eng::WavFileMicrophone>(path));
//   eng::ClipPtr clip = mic.Start("", true, 10, 44100);   // "" is the default (first) device
//   ... mic.GetPosition("") moves on by 44100 samples per second of game time ...
//   mic.End("");
//
// Readers: several parts of a game may record the same device at once, each into a clip of its
// own, from one capture of the device (opened once, closed when its last reader ends). Each reader
// has a name; the plain calls (Start, End, GetPosition) use the reader "". Start by a reader that
// is recording the device ends that reader's capture (its clip keeps what it holds but gets
// nothing more) and starts a new one; the other readers go on hearing. All readers of a device
// record at the rate it was opened with; a reader asking for another rate is refused (logged).
// "" and the default device's own name are the same device. A looping capture writes round and
// round its clip; one that does not loop ends by itself when the clip is full. A device that cannot
// record (none, unknown, dead) makes Start log why and return null, and IsRecording stays false.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"
#include "engine/core/Subsystem.h"

namespace eng {

class Microphone : public Subsystem {
  public:
    static constexpr int kMaxLengthSeconds = 3600;

    // A null backend means no microphone at all.
    explicit Microphone(std::unique_ptr<MicrophoneBackend> backend = nullptr);

    MicrophoneBackend& backend() { return *backend_; }
    // Ends every capture and switches to another backend.
    void SetBackend(std::unique_ptr<MicrophoneBackend> backend);

    std::vector<std::string> devices() const;

    // A new mono clip of lengthSec * frequency samples that the capture writes into, or null.
    ClipPtr Start(const std::string& device, bool loop, int lengthSec, int frequency) {
        return StartReader("", device, loop, lengthSec, frequency);
    }
    ClipPtr StartReader(const std::string& reader, const std::string& device, bool loop,
                        int lengthSec, int frequency);
    // Ends the reader's capture; the device closes when no reader is left.
    void End(const std::string& device) { EndReader("", device); }
    void EndReader(const std::string& reader, const std::string& device);
    void EndAll();
    // Some reader records the device.
    bool IsRecording(const std::string& device) const;
    bool IsReaderRecording(const std::string& reader, const std::string& device) const;
    // The next sample of the reader's clip the capture will write (0 when not recording).
    std::int64_t GetPosition(const std::string& device) const {
        return GetReaderPosition("", device);
    }
    std::int64_t GetReaderPosition(const std::string& reader, const std::string& device) const;
    // Readers recording the device now.
    int readerCount(const std::string& device) const;

    // Captures `seconds` of every recording device (BeginFrame does this every frame).
    void Advance(double seconds);

    void BeginFrame(Engine& engine) override;
    void Shutdown(Engine&) override { EndAll(); }

  private:
    struct Recording {
        ClipPtr clip;
        bool loop;
        std::int64_t position = 0;
    };
    // One open device and the readers it feeds.
    struct Capture {
        int frequency = 0;
        std::map<std::string, Recording> readers;
    };
    const Recording* FindReader(const std::string& reader, const std::string& device) const;
    // The device a name stands for ("" is the first); empty when there is none.
    std::string Resolve(const std::string& device) const;
    // The name a capture is kept under ("" is the first device, listed or not).
    std::string Key(const std::string& device) const;
    void Write(Recording& rec, const std::vector<float>& samples, bool& full);

    std::unique_ptr<MicrophoneBackend> backend_;
    std::map<std::string, Capture> captures_;
    std::vector<float> buffer_;
};

}  // namespace eng
