#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/PitchShift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

AudioSource::AudioSource(const AudioSource& other)
    : Component<AudioSource>(other),
      volume(other.volume),
      pitch(other.pitch),
      pitchShift(other.pitchShift),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      outputAudioMixerGroup(other.outputAudioMixerGroup),
      clip_(other.clip_) {}

void AudioSource::SetClip(ClipPtr clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    Stop();
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    LogWarning(std::string("audio source '") + gameObject().name + "': " + what +
               " on a disabled source does nothing");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    paused_ = false;
    ClipPtr played = clip_;
    if (clip_ && pitchShift != 1.0f) played = PitchShiftedClip(clip_, pitchShift);
    main_ = Voice{std::move(played), 0.0, loop, 1.0f};
    playing_ = clip_ != nullptr;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
}

void AudioSource::Pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!clip) {
        LogWarning("audio source '" + gameObject().name + "': PlayOneShot without a clip");
        return;
    }
    if (!CanPlay("PlayOneShot")) return;
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Voice{std::move(clip), 0.0, false, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

double AudioSource::time() const {
    return main_.clip ? main_.position / main_.clip->frequency() : 0.0;
}

void AudioSource::SetTime(double seconds) {
    if (main_.clip) SetTimeSamples(static_cast<std::int64_t>(seconds * main_.clip->frequency()));
}

std::int64_t AudioSource::timeSamples() const {
    return static_cast<std::int64_t>(main_.position);
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
    if (!main_.clip) return;
    main_.position =
        static_cast<double>(std::clamp<std::int64_t>(samples, 0, main_.clip->samples() - 1));
}

bool AudioSource::GetOutputData(float* samples, int n, int channel) const {
    std::string problem;
    if (n <= 0 || n > tap_.capacity())
        problem = "output length " + std::to_string(n) + " is not 1 to " +
                  std::to_string(tap_.capacity());
    else if (channel < 0 || channel >= tap_.channels())
        problem = "channel " + std::to_string(channel) + " does not exist";
    if (!problem.empty()) {
        LogWarning("audio source '" + gameObject().name + "': GetOutputData: " + problem);
        if (samples && n > 0) std::fill_n(samples, n, 0.0f);
        return false;
    }
    tap_.Latest(channel, samples, n);
    return true;
}

bool AudioSource::GetSpectrumData(float* spectrum, int n, int channel, FFTWindow window) const {
    if (!CheckSpectrumRequest("audio source '" + gameObject().name + "': GetSpectrumData", spectrum,
                              n, channel, tap_.channels()))
        return false;
    if (tap_.LatestAreSilent(2 * n)) {  // the spectrum of silence: nothing to transform
        std::fill_n(spectrum, n, 0.0f);
        return true;
    }
    std::vector<float> samples(2 * n);
    tap_.Latest(channel, samples.data(), 2 * n);
    ComputeSpectrum(samples.data(), n, window, spectrum);
    return true;
}

float AudioSource::Gain() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::Render(float* out, int frames, int outputRate) {
    if (paused_ || (!playing_ && oneShots_.empty())) {
        tap_.WriteSilence(frames);
        return false;
    }
    std::fill_n(out, 2 * frames, 0.0f);
    const float gain = Gain();
    const double rate = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.0f, kMaxPitch) /
                        static_cast<double>(outputRate);
    if (playing_) {
        main_.loop = loop;
        main_.MixInto(out, frames, rate * main_.clip->frequency(), gain);
        if (main_.Finished()) {
            playing_ = false;
            main_.position = 0.0;
        }
    }
    for (Voice& v : oneShots_)
        v.MixInto(out, frames, rate * v.clip->frequency(), gain * v.volumeScale);
    std::erase_if(oneShots_, [](const Voice& v) { return v.Finished(); });
    if (gain == 0.0f) {
        tap_.WriteSilence(frames);
        return false;
    }
    tap_.Write(out, frames);
    return true;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
    oneShots_.clear();
    tap_.Clear();
}

}  // namespace eng
