#pragma once
// Hearing a run from outside: everything the mixer plays (after "MasterVolume") is also written
// to a WAV file as it is mixed, in the mixer's rate and channels, and the file is closed when
// the engine shuts down. Headless and windowed runs alike (`--audio-out FILE.wav`).
//
//   auto writer = eng::WavStreamWriter::Open(path, mixer.sampleRate(), mixer.channels(), &error);
//   engine.AddSubsystem<eng::AudioFileOutput>(mixer, std::move(writer));
#include <memory>

#include "engine/audio/WavStream.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AudioMixer;

class AudioFileOutput : public Subsystem {
  public:
    // The mixer keeps a share of the writer, so either may go first at exit.
    AudioFileOutput(AudioMixer& mixer, std::unique_ptr<WavStreamWriter> writer);

    const WavStreamWriter& writer() const { return *writer_; }
    void Shutdown(Engine&) override;

  private:
    std::shared_ptr<WavStreamWriter> writer_;
};

}  // namespace eng
