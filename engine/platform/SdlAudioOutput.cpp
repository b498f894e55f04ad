/*
 * Moves mixed sound from the mixer's queue to an SDL device, once per Feed. The constructor opens
 * the device, or leaves device_ at 0, which the other methods take as silent. Feed empties the
 * mixer's queue whether or not a device is there, and counts each frame as delivered or dropped.
 */
#include "engine/platform/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlAudioInit.h"

namespace eng::platform {

namespace {
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));
}  // namespace

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer) : SdlAudioOutput(mixer, Settings{}) {}

SdlAudioOutput::SdlAudioOutput(AudioMixer& mixer, Settings settings)
    : mixer_(mixer), settings_(settings), sdl_(std::make_unique<SdlAudioInit>()) {
    if (!sdl_->ok()) {
        LogWarning("sound: no audio device (" + sdl_->error() + "); the game runs silent");
        return;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = nullptr;  // queued from the main thread
    SDL_AudioSpec have{};
    // No changes are allowed, so SDL converts where the hardware differs and the stereo float
    // layout assumed by kBytesPerFrame holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        LogWarning(std::string("sound: no audio device (") + SDL_GetError() +
                   "); the game runs silent");
        return;
    }
    rate_ = have.freq;
}

SdlAudioOutput::~SdlAudioOutput() {
    Close();
}

// Can run twice, from Shutdown and the destructor: the zeroed device_ makes the second call do
// nothing. sdl_ is released after the destructor's body, so the device closes before the audio
// subsystem.
void SdlAudioOutput::Close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    playing_ = false;
}

std::int64_t SdlAudioOutput::deviceQueuedFrames() const {
    if (device_ == 0) return 0;
    return SDL_GetQueuedAudioSize(device_) / kBytesPerFrame;
}

void SdlAudioOutput::Feed() {
    OutputQueue& queue = mixer_.output();
    const std::int64_t waiting = queue.queuedFrames();
    if (waiting == 0) return;
    if (device_ == 0) {
        queue.Clear();
        dropped_ += waiting;
        return;
    }
    // At 48000 Hz and 0.1 s this is 4800 frames; with 4000 queued, room is 800.
    const auto maxFrames = static_cast<std::int64_t>(settings_.maxQueuedSeconds * rate_);
    const std::int64_t room = std::max<std::int64_t>(0, maxFrames - deviceQueuedFrames());
    const std::int64_t take = std::min(room, waiting);
    if (take > 0) {
        buffer_.resize(static_cast<std::size_t>(take) * kChannels);
        const std::int64_t got = queue.Take(buffer_.data(), take);
        if (SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(got * kBytesPerFrame)) == 0)
            delivered_ += got;
        else
            dropped_ += got;
    }
    // Anything left would only make the sound late.
    dropped_ += queue.queuedFrames();
    queue.Clear();
    const auto startFrames = static_cast<std::int64_t>(settings_.startSeconds * rate_);
    // A paused device does not drain, so startSeconds must not exceed maxQueuedSeconds or playback
    // would never begin.
    if (!playing_ && deviceQueuedFrames() >= startFrames) {
        SDL_PauseAudioDevice(device_, 0);
        playing_ = true;
    }
}

SdlAudioOutput& AttachSdlAudioOutput(Engine& engine, AudioMixer& mixer) {
    return engine.AddSubsystem<SdlAudioOutput>(mixer);
}

}  // namespace eng::platform
