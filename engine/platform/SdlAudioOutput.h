#pragma once
// Sound out through SDL: at the end of every frame, on the main thread, the mixer's queued
// output is handed to the playback device with SDL_QueueAudio (F32 stereo at the mixer's rate).
// The device queue is kept short (maxQueuedSeconds): what does not fit is dropped, so sound never
// lags behind the picture. Playback starts once startSeconds are queued.
//
// No usable device (SDL's audio does not start, or SDL_OpenAudioDevice fails) means the game runs
// silent: one line is logged and the mixer's output is thrown away each frame.
//
//   auto& out = eng::platform::AttachSdlAudioOutput(engine, mixer);  // after the mixer
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"

namespace eng {
class AudioMixer;
class Engine;
}  // namespace eng

namespace eng::platform {

class SdlAudioInit;

class SdlAudioOutput : public Subsystem {
  public:
    struct Settings {
        double maxQueuedSeconds = 0.1;
        double startSeconds = 0.05;
    };

    explicit SdlAudioOutput(AudioMixer& mixer);
    SdlAudioOutput(AudioMixer& mixer, Settings settings);
    ~SdlAudioOutput() override;

    // A device is open and playing (or about to).
    bool live() const { return device_ != 0; }

    // Moves the mixer's output into the device (EndFrame does this every frame).
    void Feed();
    void Close();

    // Frames handed to the device, and frames dropped (silent, or the device queue was full).
    std::int64_t deliveredFrames() const { return delivered_; }
    std::int64_t droppedFrames() const { return dropped_; }
    // Frames waiting in the device queue now (0 when silent).
    std::int64_t deviceQueuedFrames() const;

    void EndFrame(Engine&) override { Feed(); }
    void Shutdown(Engine&) override { Close(); }

  private:
    AudioMixer& mixer_;
    Settings settings_;
    std::unique_ptr<SdlAudioInit> sdl_;
    std::uint32_t device_ = 0;
    int rate_ = 0;
    bool playing_ = false;
    std::int64_t delivered_ = 0;
    std::int64_t dropped_ = 0;
    std::vector<float> buffer_;
};

// Adds the SDL output to the engine (after the mixer, so it runs after mixing).
SdlAudioOutput& AttachSdlAudioOutput(Engine& engine, AudioMixer& mixer);

}  // namespace eng::platform
