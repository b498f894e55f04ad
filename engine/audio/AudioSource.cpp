/*
 * Turns a source's main clip and one-shots into blocks of stereo output, and remembers that output
 * so it can be read back as samples or as a spectrum. Play and PlayOneShot only set up voices;
 * Advance moves them on, hands the block to its caller and shares it with Keep, which queues it in
 * unwritten_. The readers call WriteLatest first, since the tap lags behind until the queue is
 * written into it. Blocks then go through Recycle to spare_, where FreshBlock picks them up again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/PitchShift.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// The list is written out by hand, so a new setting has to be added here to be copied. Voices,
// queue and tap are left out and start from their defaults.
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
    // Setting the same clip again must not interrupt it, so this returns before Stop.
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
    // The shifted clip goes only into the voice. clip_ stays as set, so a later Play shifts from
    // the original again, and main_.clip can differ from clip().
    if (clip_ && pitchShift != 1.0f) played = PitchShiftedClip(clip_, pitchShift);
    main_ = Voice{std::move(played), 0.0, loop, 1.0f};
    // With no clip set this stays false, which keeps Advance away from main_.clip, used there
    // without a null check.
    playing_ = clip_ != nullptr;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
}

void AudioSource::Pause() {
    // Pausing an idle source is ignored. PlayOneShot does not clear paused_, so otherwise the next
    // one-shot would be held until UnPause or Play.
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
    // New voices are added at the back, so the front is the oldest: with 32 playing, the 33rd
    // drops the first.
    if (static_cast<int>(oneShots_.size()) >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    // A negative scale becomes silence instead of inverted sound; there is no upper limit.
    oneShots_.push_back(Voice{std::move(clip), 0.0, false, std::max(0.0f, volumeScale)});
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

double AudioSource::time() const {
    return main_.clip ? main_.position / main_.clip->frequency() : 0.0;
}

void AudioSource::SetTime(double seconds) {
    // The fraction is cut off: 0.5 s into a 44100 Hz clip is sample 22050.
    if (main_.clip) SetTimeSamples(static_cast<std::int64_t>(seconds * main_.clip->frequency()));
}

std::int64_t AudioSource::timeSamples() const {
    return static_cast<std::int64_t>(main_.position);
}

void AudioSource::SetTimeSamples(std::int64_t samples) {
    if (!main_.clip) return;
    // Clamped to the last sample, not the end: in a clip of 1000 samples, asking for 1500 gives
    // 999.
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
        // The caller's buffer is cleared even on a bad channel, so old values are not taken for
        // output.
        if (samples && n > 0) std::fill_n(samples, n, 0.0f);
        return false;
    }
    WriteLatest();
    tap_.Latest(channel, samples, n);
    return true;
}

bool AudioSource::OutputIsSilent(int n) const {
    WriteLatest();
    return tap_.LatestAreSilent(n);
}

bool AudioSource::GetSpectrumData(float* spectrum, int n, int channel, FFTWindow window) const {
    // The message naming the source is only made for a request that is refused.
    const bool fine = IsValidSpectrumSize(n) && channel >= 0 && channel < tap_.channels();
    if (!fine && !CheckSpectrumRequest("audio source '" + gameObject().name + "': GetSpectrumData",
                                       spectrum, n, channel, tap_.channels()))
        return false;
    WriteLatest();
    if (tap_.LatestAreSilent(2 * n)) {  // the spectrum of silence: nothing to transform
        std::fill_n(spectrum, n, 0.0f);
        return true;
    }
    // A spectrum of n values is computed from twice as many samples: 512 values read the latest
    // 1024.
    std::vector<float> samples(2 * n);
    tap_.Latest(channel, samples.data(), 2 * n);
    ComputeSpectrum(samples.data(), n, window, spectrum);
    return true;
}

float AudioSource::Gain() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

namespace {
bool Narrow(const Voice& v) {
    return v.clip && v.clip->format() == SampleFormat::Int16;
}
// A clip whose length was known before it was made, and that is not made yet, is kept instead
// of its samples, which are made when the block is read. (Asking another deferred clip its length
// makes it.)
VoiceCall CallOf(const Voice& v, double step, float gain) {
    // Asked before made(), because asking can itself make a deferred clip, and the answer below
    // must take that into account.
    const std::int64_t length = v.clip->samples();
    const bool made = v.clip->made();
    return {made ? v.clip->sharedPcm16() : nullptr,
            made ? nullptr : v.clip,
            length,
            v.clip->channels(),
            v.loop,
            v.position,
            step,
            gain};
}
}  // namespace

std::shared_ptr<const SourceBlock> AudioSource::Advance(int frames, int outputRate) {
    // While paused the voices keep their positions, but the silence is still recorded, so the
    // output history goes on in step with the frames.
    if (paused_ || (!playing_ && oneShots_.empty())) {
        Keep(nullptr, frames);
        return nullptr;
    }
    const float gain = Gain();
    // A pitch that is not finite counts as 1, 5 becomes 3 and -1 becomes 0. Multiplied by a clip's
    // frequency, this gives the clip frames to move per output frame: pitch 2 with a 22050 Hz clip
    // at 44100 Hz output gives a step of 1.
    const double rate = std::clamp(std::isfinite(pitch) ? pitch : 1.0f, 0.0f, kMaxPitch) /
                        static_cast<double>(outputRate);
    // Copied from the setting every time, so changing loop takes effect while the clip plays.
    if (playing_) main_.loop = loop;
    // Heard: what is played is kept, as voices to play again when every clip is 16-bit (those
    // samples never change), else as the values themselves.
    std::shared_ptr<SourceBlock> block;
    // At gain 0 there is no block, yet the voices below still move on, so unmuting resumes further
    // into the clip.
    if (gain != 0.0f) {
        block = FreshBlock();
        block->frames = frames;
        block->kept =
            (playing_ && !Narrow(main_)) || std::any_of(oneShots_.begin(), oneShots_.end(),
                                                        [](const Voice& v) { return !Narrow(v); });
        if (block->kept) block->samples.assign(2 * static_cast<std::size_t>(frames), 0.0f);
    }
    // Each voice is mixed, recorded or only moved on, the main clip first, as the mix adds them.
    auto play = [&](Voice& v, double step, float g) {
        if (block && block->kept)
            v.MixInto(block->samples.data(), frames, step, g);
        else {
            // The call records the voice's position, so it has to be made before Advance moves it.
            if (block && v.clip) block->calls.push_back(CallOf(v, step, g));
            v.Advance(frames, step);
        }
    };
    if (playing_) {
        play(main_, rate * main_.clip->frequency(), gain);
        if (main_.Finished()) {
            playing_ = false;
            main_.position = 0.0;
        }
    }
    for (Voice& v : oneShots_)
        play(v, rate * v.clip->frequency(), gain * v.volumeScale);
    // Removed only after all have played, so a voice that ends in this block still has its last
    // samples in it.
    std::erase_if(oneShots_, [](const Voice& v) { return v.Finished(); });
    Keep(block, frames);
    return block;
}

bool AudioSource::Render(float* out, int frames, int outputRate) {
    const std::shared_ptr<const SourceBlock> block = Advance(frames, outputRate);
    if (!block) return false;
    const float* played = block->Samples(out);
    // Samples may return a buffer other than the one offered, and only then is a copy needed.
    if (played != out) std::copy_n(played, 2 * frames, out);
    return true;
}

std::shared_ptr<SourceBlock> AudioSource::FreshBlock() {
    // A count of 1 means that only spare_ still holds the block; reusing one the mixer still reads
    // would change its sound. Clearing the vectors keeps their memory, and frames is left for
    // Advance to set.
    for (auto it = spare_.begin(); it != spare_.end(); ++it)
        if (it->use_count() == 1) {
            std::shared_ptr<SourceBlock> block = std::move(*it);
            spare_.erase(it);
            block->calls.clear();
            block->samples.clear();
            block->kept = false;
            return block;
        }
    return std::make_shared<SourceBlock>();
}

void AudioSource::Recycle(std::shared_ptr<SourceBlock> block) const {
    constexpr std::size_t kMaxSpare = 4;
    if (!block) return;
    // With four spares already there, the oldest is dropped to make room.
    if (spare_.size() >= kMaxSpare) spare_.erase(spare_.begin());
    spare_.push_back(std::move(block));
}

void AudioSource::Keep(std::shared_ptr<SourceBlock> block, int frames) {
    if (frames <= 0) return;
    if (!block && unwritten_.empty()) {  // silence after silence: the tap takes it at once
        tap_.WriteSilence(frames);
        return;
    }
    // Silence following silence extends the last entry, so a long pause does not grow the queue.
    if (!block && !unwritten_.back().block)
        unwritten_.back().frames += frames;
    else
        unwritten_.push_back({std::move(block), frames});
    unwrittenFrames_ += frames;
    // The front goes only when the entries after it fill the tap on their own. With a capacity of
    // 16384 and blocks of 1024, the 17th block makes 17408 frames; without the front 16384 remain,
    // so it is let go and 16 stay.
    while (unwrittenFrames_ - unwritten_.front().frames >= tap_.capacity()) {
        unwrittenFrames_ -= unwritten_.front().frames;
        Recycle(std::move(unwritten_.front().block));
        unwritten_.pop_front();
    }
    if (unwritten_.size() == 1 && !unwritten_.front().block) WriteLatest();  // only silence left
}

void AudioSource::WriteLatest() const {
    if (unwritten_.empty()) return;
    static std::vector<float> scratch;  // main thread only, like every source
    // Written oldest first, so the newest output ends up last in the tap.
    for (const Unwritten& u : unwritten_) {
        if (!u.block) {
            tap_.WriteSilence(u.frames);
            continue;
        }
        // The buffer only grows, so differing block lengths do not shrink and refill it.
        scratch.resize(std::max(scratch.size(), 2 * static_cast<std::size_t>(u.frames)));
        tap_.Write(u.block->Samples(scratch.data()), u.frames);
    }
    for (Unwritten& u : unwritten_)
        Recycle(std::move(u.block));
    unwritten_.clear();
    unwrittenFrames_ = 0;
}

void AudioSource::OnEnable() {
    // Play checks isActiveAndEnabled itself, so the source must already count as enabled when this
    // runs.
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    main_.position = 0.0;
    oneShots_.clear();
    unwritten_.clear();
    // Has to be reset together with the queue, since Keep uses this sum to decide what to drop.
    unwrittenFrames_ = 0;
    tap_.Clear();
}

}  // namespace eng
