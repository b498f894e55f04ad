#pragma once
// The sound service: every frame, in the late phase (after LateUpdate), it plays all active,
// enabled AudioSources for exactly the frame's unscaled duration and queues the mix for a device.
//
//   auto& mixer = engine.AddSubsystem<eng::AudioMixer>();          // 44100 Hz stereo
//   mixer.SetFloat("MasterVolume", -3.9f);                         // decibels; -80 is silence
//   // a device, each frame on the main thread: mixer.output().Take(buffer, frames)
//
// Fractions of a sample carry over between frames, so the number of frames mixed only depends
// on the total time: 60 frames of 1/60 s at 44100 Hz are exactly 44100 frames. Sources are mixed
// in the order the scene holds them, so the same steps give the same samples, bit for bit.
// The queue carries the mix after the master volume, clipped to -1..1.
//
// What is mixed is kept as the blocks each source played (SourceBlock), and the samples are made
// when something reads them: a device taking the queue, a listener (made as each block is
// mixed), the latest output or its spectrum. A headless run whose speaker throws the queue away
// moves the voices on and mixes nothing; whoever reads gets the same values to the bit.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/OutputQueue.h"
#include "engine/audio/OutputTap.h"
#include "engine/audio/SamplePacer.h"
#include "engine/audio/SourceBlock.h"
#include "engine/audio/Spectrum.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AudioSource;
class Scene;

// A named bus under the master. Sources routed to it are scaled by its volume, then by the
// master volume. "Master" itself is the mixer's first group.
struct AudioMixerGroup {
    std::string name;
    std::string path;       // "Master" or "Master/<name>"
    float volumeDb = 0.0f;  // ignored for the master group, which follows "MasterVolume"
};

class AudioMixer : public Subsystem {
  public:
    static constexpr const char* kMasterVolume = "MasterVolume";

    struct Settings {
        int sampleRate = 44100;     // the game's clips and captures are 44100 Hz
        double queueSeconds = 1.0;  // the output queue holds at most this much
    };

    AudioMixer();
    explicit AudioMixer(Settings settings);
    // Stops the worker that makes deferred clips (started once the game has run a moment).
    ~AudioMixer() override;

    int sampleRate() const { return pacer_.rate(); }
    int channels() const { return 2; }

    // Exposed parameters, in decibels for volumes. "MasterVolume" exists from the start at 0 dB;
    // values are kept within -80..20 dB. Unknown names are logged and return false.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    std::optional<float> GetFloat(const std::string& name) const;
    // Puts a parameter back to the value it was exposed with.
    bool ClearFloat(const std::string& name);
    // Adds a parameter of our own (e.g. a group's volume read by game code).
    void ExposeParameter(const std::string& name, float initial);

    // Groups: "Master", plus any added. FindMatchingGroups gives, in creation order, the groups
    // whose path starts with `subPath` ("Master" matches all of them).
    AudioMixerGroup& masterGroup() { return groups_.front(); }
    AudioMixerGroup& AddGroup(const std::string& name);
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath);

    // The device side.
    OutputQueue& output() { return queue_; }
    // Called with each block of the master output as it is mixed (what the queue receives):
    // interleaved stereo frames. A file recorder listens here (AudioFileOutput).
    using OutputListener = std::function<void(const float* interleaved, int frames)>;
    void AddOutputListener(OutputListener listener) { listeners_.push_back(std::move(listener)); }
    // The device throws what it takes away unheard (a headless run's speaker).
    void SetOutputUnheard() { unheard_ = true; }
    // Whether what is mixed is heard or recorded as it plays, so that a sound played now needs
    // its samples at once (and is worth making ahead).
    bool heardAsPlayed() const { return !unheard_ || !listeners_.empty(); }
    // The sounds not made yet are made on a worker a moment into the game; given `inUse`, only
    // once it answers true as well (the player has done something): a game left alone makes only
    // the sounds it plays, and a sound played first makes its samples as it starts.
    void MakeClipsOnceInUse(std::function<bool()> inUse) { inUse_ = std::move(inUse); }
    // Frames mixed since the start.
    std::int64_t mixedFrames() const { return mixed_; }

    // The latest master output (after master volume), like a source's.
    bool GetOutputData(float* samples, int n, int channel) const;
    bool GetSpectrumData(float* spectrum, int n, int channel, FFTWindow window) const;

    // Mixes `frames` frames of every playing source of the scene now. LateFrame calls it with the
    // frames due for the frame's unscaled time.
    void Mix(Scene& scene, std::int64_t frames);

    void LateFrame(Engine& engine) override;

  private:
    // Time before the clip worker starts, both of the game (unscaled) and of the machine from
    // the first frame: a run that ends at once (a check, a screenshot, a headless run of a few
    // game minutes) never waits for a clip half made and makes only the sounds it plays, and the
    // first frames keep the machine.
    static constexpr double kClipWorkerDelaySeconds = 0.25;
    double untilClipWorker_ = kClipWorkerDelaySeconds;
    std::optional<std::chrono::steady_clock::time_point> firstFrame_;
    bool makingClips_ = false;
    std::function<bool()> inUse_;
    struct Parameter {
        float value;
        float initial;
    };
    float GroupGain(const AudioMixerGroup* group) const;

    // One block of the mix, its samples not made yet: what each heard source played, with the
    // source's group gain, in the order the sources were mixed.
    struct Part {
        std::shared_ptr<const SourceBlock> block;
        float gain;
    };
    struct Block {
        std::int64_t first;  // frame number of the block's first frame
        int frames;
        float masterGain;
        std::vector<Part> parts;
    };
    // Makes the samples of the blocks not written yet into the latest output and the queue.
    void WriteLatest() const;
    // Lets go of blocks neither the latest output nor the queue can be asked for any more.
    void LetGoOfUnread();
    bool Needed(const Block& b, std::int64_t framesAfter) const;

    SamplePacer pacer_;
    std::int64_t mixed_ = 0;
    std::map<std::string, Parameter> parameters_;
    std::deque<AudioMixerGroup> groups_;
    // Written when first read (WriteLatest), so they change under const readers.
    mutable OutputQueue queue_;
    std::vector<OutputListener> listeners_;
    bool unheard_ = false;
    mutable OutputTap masterTap_{2};
    std::vector<AudioSource*> sources_;
    mutable std::deque<Block> unwritten_;
    mutable std::int64_t unwrittenFrames_ = 0;
    mutable std::vector<std::vector<Part>> spareParts_;  // kept for their room
    mutable std::vector<float> scratch_;
    mutable std::vector<float> master_;
};

}  // namespace eng
