#pragma once
// A sound in memory: interleaved PCM with a name, a sample rate and a channel count.
// Clips are shared: sources and the microphone hold them by ClipPtr, and a capture writes into
// the same clip that a source may be playing.
//
// Samples are floats, or 16-bit integers for a clip made once and only played (the game's
// synthesised sounds): half the memory, and 16 bits is as fine as the sound card's own output.
// Voices and GetData read either; the first call to data() or SetData on a 16-bit clip turns it
// into floats for good, so whoever writes into or inspects a whole buffer sees plain floats.
//
// A clip can also be made later than it is created (CreateDeferredClip): its samples come from a
// maker that runs the first time anything asks about the clip's length or data, so a game that
// synthesises its sounds pays for each one when it is first played, not at start. Once the game
// runs, MakeDeferredClipsInBackground makes the rest on a worker thread, so that memory settles
// early and a first play does not wait (a clip asked for while the worker makes it waits for it).
// A deferred clip can also be given its length in advance (a tune's bars): then playing it, or
// moving a voice on through it, needs no samples, and they are made only when something reads
// what is played (a speaker, a recording, a level meter).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace eng {

enum class SampleFormat { Float32, Int16 };

// The float a 16-bit sample stands for, and back (clamped to -1..1, rounded to the nearest step).
inline constexpr float kInt16Scale = 1.0f / 32767.0f;
std::int16_t ToInt16Sample(float value);

class AudioClip {
  public:
    // `lengthSamples` is the length in sample frames (one frame holds one value per channel).
    AudioClip(std::string name, std::int64_t lengthSamples, int channels, int frequency);
    // Interleaved samples made on first use; none at all gives one silent frame. `storage` is how
    // the made samples are kept.
    using Maker = std::function<std::vector<float>()>;
    AudioClip(std::string name, int channels, int frequency, Maker maker,
              SampleFormat storage = SampleFormat::Float32);
    // A deferred clip of `knownFrames` frames (positive): its length is known before the samples
    // are made, and what the maker gives is cut or padded with silence to that length.
    AudioClip(std::string name, int channels, int frequency, Maker maker, SampleFormat storage,
              std::int64_t knownFrames);
    // A copy holds the samples (made first if they were deferred).
    AudioClip(const AudioClip& other);
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Length in sample frames (known without making the samples when it was given in advance).
    std::int64_t samples() const {
        if (!lengthKnown_) Ready();
        return frames_;
    }
    // Length in seconds.
    double length() const { return static_cast<double>(samples()) / frequency_; }
    // The samples are there (made, or never deferred).
    bool made() const { return ready_.load(std::memory_order_acquire); }
    // Makes a deferred clip's samples now (waiting if another thread is making them).
    void MakeNow() const { Ready(); }
    // How the samples are kept: the clip's storage until data() turns 16-bit samples into floats
    // (asking does not make a deferred clip: making never changes it).
    SampleFormat format() const { return format_; }
    // How the clip keeps the samples its maker gives: 16-bit for the game's synthesised sounds,
    // even once data() has turned them into floats; floats for every other clip.
    SampleFormat storage() const { return storage_; }
    // The samples of a 16-bit clip (made first if deferred); empty for a float clip.
    std::span<const std::int16_t> pcm16() const {
        Ready();
        return pcm16_ ? std::span<const std::int16_t>(*pcm16_) : std::span<const std::int16_t>();
    }
    // The same samples, shared: they never change, and whoever holds them keeps them after the
    // clip turns into floats (a source's recorded output plays them again when it is read).
    std::shared_ptr<const std::vector<std::int16_t>> sharedPcm16() const {
        Ready();
        return pcm16_;
    }
    // The 16-bit samples as made, even after data() turned the clip into floats, for a clip whose
    // length was known in advance (a block that played it before its samples were made reads
    // them later); otherwise what sharedPcm16() gives.
    std::shared_ptr<const std::vector<std::int16_t>> pcm16AsMade() const {
        Ready();
        return pcm16_ ? pcm16_ : keptPcm16_;
    }
    // Bytes of samples held.
    std::size_t sampleBytes() const {
        return data_.size() * sizeof(float) + (pcm16_ ? pcm16_->size() * sizeof(std::int16_t) : 0) +
               (keptPcm16_ ? keptPcm16_->size() * sizeof(std::int16_t) : 0);
    }

    // Copies data.size() interleaved values starting at frame `offsetSamples`. Reading runs on
    // from the clip's start when it passes the end, as in a looping buffer. False (and nothing
    // copied) for a negative offset.
    bool GetData(std::span<float> data, std::int64_t offsetSamples) const;
    // Writes interleaved values starting at frame `offsetSamples`, wrapping past the end the
    // same way (a capture writes into its clip like this). False for a negative offset.
    bool SetData(std::span<const float> data, std::int64_t offsetSamples);

    // The whole buffer as floats, interleaved (samples() * channels() values); a 16-bit clip
    // becomes a float one (main thread only, like every other use of a clip's samples).
    std::span<const float> data() const {
        Ready();
        if (format_ != SampleFormat::Float32) Widen();
        return data_;
    }
    std::span<float> data() {
        Ready();
        if (format_ != SampleFormat::Float32) Widen();
        return data_;
    }

  private:
    void Ready() const {
        if (!ready_.load(std::memory_order_acquire)) Make();
    }
    void Make() const;
    void Widen() const;

    std::string name_;
    mutable std::int64_t frames_;
    int channels_;
    int frequency_;
    SampleFormat storage_ = SampleFormat::Float32;
    mutable SampleFormat format_ = SampleFormat::Float32;
    mutable std::vector<float> data_;
    mutable std::shared_ptr<const std::vector<std::int16_t>> pcm16_;  // null for a float clip
    // A known-length clip's 16-bit samples once data() widened it (see pcm16AsMade).
    mutable std::shared_ptr<const std::vector<std::int16_t>> keptPcm16_;
    mutable Maker maker_;
    mutable std::once_flag once_;
    mutable std::atomic<bool> ready_{true};
    bool lengthKnown_ = false;  // frames_ was given in advance and never changes
};

using ClipPtr = std::shared_ptr<AudioClip>;

// A silent clip; null (and logged) when the length, channel count or rate is not positive.
ClipPtr CreateClip(const std::string& name, std::int64_t lengthSamples, int channels,
                   int frequency);
// A clip whose samples the maker gives the first time they are needed (main thread only), kept
// as `storage` says; null (and logged) for a channel count or rate that is not positive or a
// missing maker.
ClipPtr CreateDeferredClip(const std::string& name, int channels, int frequency,
                           AudioClip::Maker maker, SampleFormat storage = SampleFormat::Float32);
// The same with the clip's length in frames given in advance (see AudioClip); null (and logged)
// also for a length that is not positive.
ClipPtr CreateDeferredClip(const std::string& name, int channels, int frequency,
                           AudioClip::Maker maker, SampleFormat storage, std::int64_t knownFrames);

// Makes every deferred clip not made yet, one after the other, on a worker thread (started once;
// clips deferred later are picked up while it runs). Stop waits for the clip being made and ends
// the worker; the mixer starts it a moment into the game and stops it when it goes.
void MakeDeferredClipsInBackground();
void StopMakingDeferredClips();
// Makes a deferred clip on the worker before any other (starting the worker if need be): for a
// clip a scene will play as soon as it starts, made while the scene is still being built. One
// played before the worker is done with it waits for it; a made or null clip is left alone.
void MakeClipSoon(const ClipPtr& clip);

}  // namespace eng
