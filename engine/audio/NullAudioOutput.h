#pragma once
// The device of a run without sound: at the end of every frame it takes everything the mixer
// queued, as a device would, and keeps the latest `keepFrames` so tests can read what was heard.
// Add it after the mixer: engine.AddSubsystem<NullAudioOutput>(mixer). With keepFrames 0 it
// keeps nothing and throws the queue away unread, so the mix is never made (a headless game run,
// where nobody listens to this speaker).
#include <cstdint>
#include <vector>

#include "engine/audio/OutputTap.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AudioMixer;

class NullAudioOutput : public Subsystem {
  public:
    explicit NullAudioOutput(AudioMixer& mixer, int keepFrames = OutputTap::kDefaultCapacity);

    // Frames consumed since the start.
    std::int64_t consumedFrames() const { return consumed_; }
    // The latest n consumed samples of `channel`, oldest first (n up to keepFrames; nothing when
    // it keeps none).
    std::vector<float> Latest(int channel, int n) const;

    // Takes what is queued now (EndFrame does this every frame).
    void Consume();
    void EndFrame(Engine&) override { Consume(); }

  private:
    AudioMixer& mixer_;
    int keepFrames_;
    OutputTap kept_;
    std::vector<float> buffer_;
    std::int64_t consumed_ = 0;
};

}  // namespace eng
