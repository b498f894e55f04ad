/*
 * Keeps the mix as a list of blocks of what the sources played, and turns them into samples when
 * somebody reads. LateFrame asks the pacer how many frames are due, and Mix advances the sources
 * and appends to unwritten_. The queue's filler, GetOutputData, GetSpectrumData and the listener
 * path go through WriteLatest, which empties that list into the queue and masterTap_. Gains are
 * stored with each block, so a volume changed later leaves blocks already mixed as they were.
 * Without listeners, blocks that can no longer be read are dropped unmade.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace eng {
namespace {
// Sources are rendered in blocks so a long frame needs no large buffers.
constexpr int kBlockFrames = 2048;
constexpr float kMaxDecibels = 20.0f;
}  // namespace

AudioMixer::AudioMixer() : AudioMixer(Settings{}) {}

// pacer_ is declared before queue_, so its rate can size the queue: 1.0 s at 44100 Hz is 44100
// frames.
AudioMixer::AudioMixer(Settings settings)
    : pacer_(std::max(1, settings.sampleRate)),
      queue_(2, std::max<std::int64_t>(
                    1, static_cast<std::int64_t>(settings.queueSeconds * pacer_.rate()))) {
    parameters_[kMasterVolume] = {0.0f, 0.0f};
    groups_.push_back({"Master", "Master", 0.0f});
    scratch_.resize(2 * kBlockFrames);
    master_.resize(2 * kBlockFrames);
    queue_.SetFiller([this] { WriteLatest(); });
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        LogWarning("audio mixer: no exposed parameter '" + name + "'");
        return false;
    }
    // std::clamp passes NaN on, and it would then reach the gain; the old value stays instead.
    if (std::isnan(value)) return false;
    it->second.value = std::clamp(value, kSilentDecibels, kMaxDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    float v;
    if (!GetFloat(name, v)) return std::nullopt;
    return v;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) return false;
    it->second.value = it->second.initial;
    return true;
}

void AudioMixer::ExposeParameter(const std::string& name, float initial) {
    initial = std::clamp(initial, kSilentDecibels, kMaxDecibels);
    parameters_[name] = {initial, initial};
}

AudioMixerGroup& AudioMixer::AddGroup(const std::string& name) {
    // A deque keeps references to its elements when one is added at the end, so group pointers
    // held by sources stay good.
    groups_.push_back({name, "Master/" + name, 0.0f});
    return groups_.back();
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_)
        if (g.path.starts_with(subPath)) out.push_back(&g);
    return out;
}

bool AudioMixer::GetOutputData(float* samples, int n, int channel) const {
    if (n <= 0 || n > masterTap_.capacity() || channel < 0 || channel >= channels()) {
        LogWarning("audio mixer: GetOutputData of " + std::to_string(n) + " samples on channel " +
                   std::to_string(channel) + " is out of range");
        // The buffer is silenced, so a refused request does not leave old values in it.
        if (samples && n > 0) std::fill_n(samples, n, 0.0f);
        return false;
    }
    WriteLatest();
    masterTap_.Latest(channel, samples, n);
    return true;
}

bool AudioMixer::GetSpectrumData(float* spectrum, int n, int channel, FFTWindow window) const {
    if (!CheckSpectrumRequest("audio mixer: GetSpectrumData", spectrum, n, channel, channels()))
        return false;
    WriteLatest();
    if (masterTap_.LatestAreSilent(2 * n)) {
        std::fill_n(spectrum, n, 0.0f);
        return true;
    }
    std::vector<float> samples(2 * n);
    masterTap_.Latest(channel, samples.data(), 2 * n);
    ComputeSpectrum(samples.data(), n, window, spectrum);
    return true;
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    // The master volume is applied once to the whole sum, so a source routed to the master group
    // gets no gain of its own here.
    if (!group || group == &groups_.front()) return 1.0f;
    return DecibelsToGain(group->volumeDb);
}

void AudioMixer::Mix(Scene& scene, std::int64_t frames) {
    sources_.clear();
    for (AudioSource* s : scene.ComponentsOfType<AudioSource>())
        if (s->isActiveAndEnabled()) sources_.push_back(s);
    const float masterGain = DecibelsToGain(parameters_.at(kMasterVolume).value);

    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(frames, kBlockFrames));
        frames -= n;
        Block block{mixed_, n, masterGain, {}};
        if (!spareParts_.empty()) {
            block.parts = std::move(spareParts_.back());
            spareParts_.pop_back();
        }
        mixed_ += n;
        for (AudioSource* s : sources_)
            if (auto played = s->Advance(n, sampleRate()))
                block.parts.push_back({std::move(played), GroupGain(s->outputAudioMixerGroup)});
        unwritten_.push_back(std::move(block));
        unwrittenFrames_ += n;
        // Comes before LetGoOfUnread, which compares the blocks with the queue's oldest frame.
        queue_.PushUnwritten(n);
        if (listeners_.empty()) {
            LetGoOfUnread();
            continue;
        }
        WriteLatest();  // leaves this block's samples in master_
        for (const OutputListener& listener : listeners_)
            listener(master_.data(), n);
    }
}

// framesAfter is the number of frames mixed after this block. A block of 2048 frames starting at
// 2048 ends at 4096, so the queue still wants it while its oldest frame is 4095 or less.
bool AudioMixer::Needed(const Block& b, std::int64_t framesAfter) const {
    return framesAfter < masterTap_.capacity() || b.first + b.frames > queue_.oldestFrame();
}

// Stops at the first block still needed: later ones end further on and have fewer frames after
// them, so they are needed too.
void AudioMixer::LetGoOfUnread() {
    while (!unwritten_.empty() &&
           !Needed(unwritten_.front(), unwrittenFrames_ - unwritten_.front().frames)) {
        Block& b = unwritten_.front();
        unwrittenFrames_ -= b.frames;
        b.parts.clear();
        spareParts_.push_back(std::move(b.parts));
        unwritten_.pop_front();
    }
}

void AudioMixer::WriteLatest() const {
    std::int64_t after = unwrittenFrames_;
    // Goes oldest first, so the tap gets frames in playing order and master_ ends up with the
    // newest block, which Mix hands to the listeners.
    for (Block& b : unwritten_) {
        after -= b.frames;
        const int n = b.frames;
        if (Needed(b, after)) {
            std::fill_n(master_.begin(), 2 * n, 0.0f);
            for (const Part& part : b.parts) {
                const float* played = part.block->Samples(scratch_.data());
                const float g = part.gain;
                for (int i = 0; i < 2 * n; ++i)
                    master_[i] += played[i] * g;
            }
            for (int i = 0; i < 2 * n; ++i)
                master_[i] = std::clamp(master_[i] * b.masterGain, -1.0f, 1.0f);
            masterTap_.Write(master_.data(), n);
            queue_.Fill(b.first, master_.data(), n);
        }
        b.parts.clear();
        spareParts_.push_back(std::move(b.parts));
    }
    unwritten_.clear();
    unwrittenFrames_ = 0;
}

AudioMixer::~AudioMixer() {
    // Also ends a worker started early for a clip wanted soon.
    StopMakingDeferredClips();
}

void AudioMixer::LateFrame(Engine& engine) {
    Mix(engine.scene(), pacer_.Advance(engine.time().unscaledDeltaTime));
    // The game is under way: the sounds not needed yet are made meanwhile, off this thread.
    if (makingClips_) return;
    const auto now = std::chrono::steady_clock::now();
    if (!firstFrame_) firstFrame_ = now;
    untilClipWorker_ -= engine.time().unscaledDeltaTime;
    // Both clocks must pass 0.25 s: a headless run may step game time far faster than the
    // machine's, and one long frame can use up the game's share at once. inUse_ is asked last,
    // only after both have passed.
    if (untilClipWorker_ <= 0.0 &&
        now - *firstFrame_ >= std::chrono::duration<double>(kClipWorkerDelaySeconds) &&
        (!inUse_ || inUse_())) {
        makingClips_ = true;
        MakeDeferredClipsInBackground();
    }
}

}  // namespace eng
