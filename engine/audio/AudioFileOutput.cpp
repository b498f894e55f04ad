/*
 * Registers the writer with the mixer through a shared pointer copied into the listener, so blocks
 * reach it without touching this object.
 */
#include "engine/audio/AudioFileOutput.h"

#include "engine/audio/AudioMixer.h"

namespace eng {

AudioFileOutput::AudioFileOutput(AudioMixer& mixer, std::unique_ptr<WavStreamWriter> writer)
    : writer_(std::move(writer)) {
    mixer.AddOutputListener(
        [w = writer_](const float* interleaved, int frames) { w->Write(interleaved, frames); });
}

void AudioFileOutput::Shutdown(Engine&) {
    writer_->Close();
}

}  // namespace eng
