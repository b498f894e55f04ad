/*
 * Holds clip samples and makes the deferred ones, either on the first read or on one worker thread
 * shared by the program. CreateDeferredClip puts a clip in the worker's pending list, which is
 * worked through only after MakeDeferredClipsInBackground; MakeClipSoon uses a second list that
 * goes first. Worker and readers alike end in Make, where a once flag guards the maker and ready_
 * publishes the result. After that the samples sit in pcm16_ or in data_, and Widen moves them
 * from the first to the second for good.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <thread>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The deferred clips not made yet, and the worker that makes them: the ones wanted soon first,
// then, once asked to, all the others.
class DeferredClipWorker {
  public:
    ~DeferredClipWorker() { Stop(); }
    // The lists hold weak pointers, so waiting here does not keep a clip alive. No thread is
    // started: until MakeAll is called the clip just waits.
    void Add(const ClipPtr& clip) {
        std::lock_guard lock(mutex_);
        pending_.push_back(clip);
        wake_.notify_one();
    }
    // The clip stays in pending_ too; when its turn comes there, MakeNow finds it made and returns
    // at once.
    void MakeSoon(const ClipPtr& clip) {
        std::lock_guard lock(mutex_);
        soon_.push_back(clip);
        EnsureThread();
        wake_.notify_one();
    }
    void MakeAll() {
        std::lock_guard lock(mutex_);
        all_ = true;
        EnsureThread();
        wake_.notify_one();
    }
    // Joins with the mutex released, since Run has to take it again before it can see stop_ and
    // leave. pending_ is kept, so a later MakeAll carries on with the clips left over.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (!worker_.joinable()) return;
            stop_ = true;
            wake_.notify_one();
        }
        worker_.join();
        std::lock_guard lock(mutex_);
        soon_.clear();
        all_ = false;
    }

  private:
    // Starts the thread if it is not running (the mutex held).
    void EnsureThread() {
        if (worker_.joinable()) return;
        // Stop leaves this true, and a new thread would otherwise end before its first clip.
        stop_ = false;
        worker_ = std::thread([this] { Run(); });
    }
    bool HasWork() const { return !soon_.empty() || (all_ && !pending_.empty()); }
    void Run() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            if (!HasWork()) {
                wake_.wait(lock, [this] { return stop_ || HasWork(); });
                continue;
            }
            // HasWork has just held under this same lock, so the list picked here is not empty.
            std::deque<std::weak_ptr<AudioClip>>& from = soon_.empty() ? pending_ : soon_;
            std::weak_ptr<AudioClip> next = from.front();
            from.pop_front();
            // A maker may run long, so it runs unlocked and other threads can queue clips
            // meanwhile. The reference into the lists is not used past this point, as they may
            // change.
            lock.unlock();
            if (ClipPtr clip = next.lock()) clip->MakeNow();  // (once)
            lock.lock();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::weak_ptr<AudioClip>> pending_;
    std::deque<std::weak_ptr<AudioClip>> soon_;
    std::thread worker_;
    bool stop_ = false;
    bool all_ = false;
};

DeferredClipWorker& DeferredClips() {
    static DeferredClipWorker worker;
    return worker;
}

}  // namespace

AudioClip::AudioClip(std::string name, std::int64_t lengthSamples, int channels, int frequency)
    : name_(std::move(name)),
      frames_(std::max<std::int64_t>(1, lengthSamples)),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      data_(static_cast<std::size_t>(frames_ * channels_), 0.0f) {}

// frames_ is 1 only until Make sets the real count; ready_ being false is what sends readers
// there.
AudioClip::AudioClip(std::string name, int channels, int frequency, Maker maker,
                     SampleFormat storage)
    : name_(std::move(name)),
      frames_(1),
      channels_(std::max(1, channels)),
      frequency_(std::max(1, frequency)),
      storage_(storage),
      format_(storage),
      maker_(std::move(maker)),
      ready_(false) {}

AudioClip::AudioClip(std::string name, int channels, int frequency, Maker maker,
                     SampleFormat storage, std::int64_t knownFrames)
    : AudioClip(std::move(name), channels, frequency, std::move(maker), storage) {
    frames_ = std::max<std::int64_t>(1, knownFrames);
    lengthKnown_ = true;
}

// frames_ is declared before format_, data_ and pcm16_, so the comma expression makes the other
// clip's samples before any of those is copied. The copy has no maker and starts out ready.
AudioClip::AudioClip(const AudioClip& other)
    : name_(other.name_),
      frames_((other.MakeNow(), other.frames_)),
      channels_(other.channels_),
      frequency_(other.frequency_),
      storage_(other.storage_),
      format_(other.format_),
      data_(other.data_),
      pcm16_(other.pcm16_) {}

std::int16_t ToInt16Sample(float value) {
    const float v = std::isnan(value) ? 0.0f : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    // Rounded half away from zero, inline (lrint is a call into libm for every sample).
    return static_cast<std::int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));
}

void AudioClip::Make() const {
    // A second thread arriving here waits for the first. If the maker throws, the flag stays unset
    // and the next caller runs it again.
    std::call_once(once_, [this] {
        std::vector<float> made = maker_();
        const auto channels = static_cast<std::size_t>(channels_);
        if (lengthKnown_) {
            // Voices have played the clip at the length it was given: the samples keep to it.
            // (Not logged: this may run on the worker, and the log is the main thread's.)
            made.resize(static_cast<std::size_t>(frames_) * channels, 0.0f);
        } else {
            // Rounds up to whole frames: 5 values in 2 channels become (5 + 1) / 2 = 3 frames, the
            // sixth value being 0. No values at all become one frame.
            made.resize(
                std::max<std::size_t>(1, (made.size() + channels - 1) / channels) * channels, 0.0f);
            frames_ = static_cast<std::int64_t>(made.size() / channels);
        }
        if (format_ == SampleFormat::Int16) {
            auto pcm = std::make_shared<std::vector<std::int16_t>>(made.size());
            std::transform(made.begin(), made.end(), pcm->begin(), ToInt16Sample);
            pcm16_ = std::move(pcm);
        } else {
            data_ = std::move(made);
        }
        maker_ = nullptr;
        // Stored last, so a thread that reads true also sees the samples and frames_ written
        // above.
        ready_.store(true, std::memory_order_release);
    });
}

// Needs a made clip still in 16 bits, as pcm16_ is read unchecked. Only the clip's own share is
// dropped, so holders of sharedPcm16() keep their samples.
void AudioClip::Widen() const {
    data_.resize(pcm16_->size());
    std::transform(pcm16_->begin(), pcm16_->end(), data_.begin(),
                   [](std::int16_t v) { return static_cast<float>(v) * kInt16Scale; });
    if (lengthKnown_) keptPcm16_ = pcm16_;
    pcm16_.reset();
    format_ = SampleFormat::Float32;
}

bool AudioClip::GetData(std::span<float> data, std::int64_t offsetSamples) const {
    if (offsetSamples < 0) return false;
    Ready();
    const bool narrow = format_ == SampleFormat::Int16;
    const std::size_t total = narrow ? pcm16_->size() : data_.size();
    // The copy goes in runs up to the buffer's end, then on from 0. With 4 mono frames, offset 7
    // and 6 values, at is 3 and the runs are 1, 4 and 1 long.
    std::size_t at = static_cast<std::size_t>(offsetSamples % frames_) * channels_;
    std::size_t done = 0;
    while (done < data.size()) {
        std::size_t n = std::min(data.size() - done, total - at);
        if (narrow)
            std::transform(pcm16_->begin() + at, pcm16_->begin() + at + n, data.begin() + done,
                           [](std::int16_t v) { return static_cast<float>(v) * kInt16Scale; });
        else
            std::copy_n(data_.begin() + at, n, data.begin() + done);
        done += n;
        at = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, std::int64_t offsetSamples) {
    if (offsetSamples < 0) return false;
    Ready();
    if (format_ != SampleFormat::Float32) Widen();
    const std::size_t total = data_.size();
    // Only the last lap of an over-long write survives; skip straight to it.
    std::size_t skip = data.size() > total ? data.size() - total : 0;
    // For a mono clip with total 4, offset 1 and 10 values, skip is 6 and at is (1 + 6) % 4 = 3.
    // The last 4 values land at 3, 0, 1 and 2, just where a full write would have left them.
    std::size_t at = static_cast<std::size_t>((offsetSamples % frames_) * channels_ + skip) % total;
    std::size_t done = skip;
    while (done < data.size()) {
        std::size_t n = std::min(data.size() - done, total - at);
        std::copy_n(data.begin() + done, n, data_.begin() + at);
        done += n;
        at = 0;
    }
    return true;
}

ClipPtr CreateClip(const std::string& name, std::int64_t lengthSamples, int channels,
                   int frequency) {
    // Checked here because the constructor would quietly raise such values to 1.
    if (lengthSamples <= 0 || channels <= 0 || frequency <= 0) {
        LogError("cannot create clip '" + name + "': length " + std::to_string(lengthSamples) +
                 ", channels " + std::to_string(channels) + ", frequency " +
                 std::to_string(frequency) + " (each must be positive)");
        return nullptr;
    }
    return std::make_shared<AudioClip>(name, lengthSamples, channels, frequency);
}

ClipPtr CreateDeferredClip(const std::string& name, int channels, int frequency,
                           AudioClip::Maker maker, SampleFormat storage) {
    if (channels <= 0 || frequency <= 0 || !maker) {
        LogError("cannot create clip '" + name + "': channels " + std::to_string(channels) +
                 ", frequency " + std::to_string(frequency) + (maker ? "" : ", no maker"));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, channels, frequency, std::move(maker), storage);
    DeferredClips().Add(clip);
    return clip;
}

ClipPtr CreateDeferredClip(const std::string& name, int channels, int frequency,
                           AudioClip::Maker maker, SampleFormat storage, std::int64_t knownFrames) {
    if (channels <= 0 || frequency <= 0 || !maker || knownFrames <= 0) {
        LogError("cannot create clip '" + name + "': channels " + std::to_string(channels) +
                 ", frequency " + std::to_string(frequency) + ", length " +
                 std::to_string(knownFrames) + (maker ? "" : ", no maker"));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(name, channels, frequency, std::move(maker), storage,
                                            knownFrames);
    DeferredClips().Add(clip);
    return clip;
}

void MakeDeferredClipsInBackground() {
    DeferredClips().MakeAll();
}

void MakeClipSoon(const ClipPtr& clip) {
    // A clip that gets made between this check and the worker's turn does no harm, as its maker
    // does not run again.
    if (clip && !clip->made()) DeferredClips().MakeSoon(clip);
}

void StopMakingDeferredClips() {
    DeferredClips().Stop();
}

}  // namespace eng
