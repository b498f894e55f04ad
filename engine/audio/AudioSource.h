#pragma once
// A sound player on a scene object. The mixer (AudioMixer) plays every active, enabled source
// once per frame; a source on an engine without a mixer stays where it is.
//
// A source has one main clip (Play / Stop / Pause) and any number of overlapping one-shots
// (PlayOneShot). One-shots keep playing when the main clip restarts or stops; Pause holds both.
// Disabling the source or its object stops everything and clears its output.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/OutputTap.h"
#include "engine/audio/SourceBlock.h"
#include "engine/audio/Spectrum.h"
#include "engine/audio/Voice.h"
#include "engine/core/Behaviour.h"

namespace eng {

struct AudioMixerGroup;

class AudioSource : public Component<AudioSource> {
  public:
    static constexpr float kMaxPitch = 3.0f;
    // The oldest one-shot makes way for a new one beyond this many.
    static constexpr int kMaxOneShots = 32;

    AudioSource() = default;
    // A copied source takes the settings and clip, not what was playing.
    AudioSource(const AudioSource& other);

    // Settings, read every frame while mixing.
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback rate by resampling, 0..kMaxPitch; 2 plays twice as fast
    // Pitch factor that keeps the length (a voice sounds higher, its words take as long): the
    // main clip is shifted when Play starts it (PitchShift.h); one-shots are not. 1: none.
    float pitchShift = 1.0f;
    bool loop = false;
    bool mute = false;         // keeps playing, silently
    bool playOnAwake = false;  // plays the clip each time the source is enabled
    AudioMixerGroup* outputAudioMixerGroup = nullptr;  // null: straight into the master

    const ClipPtr& clip() const { return clip_; }
    // Switching to a different clip stops the main clip (one-shots go on).
    void SetClip(ClipPtr clip);

    // Plays the clip from its start (restarting it if it was playing or paused), shifted by
    // pitchShift as it is at this moment.
    void Play();
    // Stops the main clip and rewinds it; one-shots go on.
    void Stop();
    // Holds the main clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume * volumeScale.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);

    // The main clip is playing (not stopped, paused or finished).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

    // Play position of the main clip, in seconds and in sample frames of the clip.
    double time() const;
    void SetTime(double seconds);
    std::int64_t timeSamples() const;
    void SetTimeSamples(std::int64_t samples);

    // The latest n samples this source produced on `channel` (0 left, 1 right), after its volume
    // and before the mixer's group and master volume; oldest first. n may be 1 to 16384. On a
    // bad n or channel: logged, `samples` zero-filled, false.
    bool GetOutputData(float* samples, int n, int channel) const;
    // The spectrum of that output (see Spectrum.h for bins and scale).
    bool GetSpectrumData(float* spectrum, int n, int channel, FFTWindow window) const;
    // The latest n samples of its output are silence on every channel, which GetOutputData and
    // GetSpectrumData would give as zeros: for callers that can skip their own work then.
    bool OutputIsSilent(int n) const;

    // Mixer side: plays the next `frames` stereo frames (the voices move on) and keeps them as
    // this source's latest output. Gives what it played, whose samples are made when asked for;
    // null when it played only silence (nothing playing, paused, muted or at volume 0).
    std::shared_ptr<const SourceBlock> Advance(int frames, int outputRate);
    // The same, with the samples made at once into `out` (2 * frames values, overwritten); false,
    // `out` left as it was, when it played only silence.
    bool Render(float* out, int frames, int outputRate);

    void OnEnable() override;
    void OnDisable() override;

  private:
    bool CanPlay(const char* what) const;
    float Gain() const;
    // The latest output is kept as the blocks played; the tap is brought up to date with their
    // samples when it is read. Blocks the tap would overwrite whole are let go.
    void Keep(std::shared_ptr<SourceBlock> block, int frames);
    void WriteLatest() const;
    struct Unwritten {
        std::shared_ptr<SourceBlock> block;  // null: silence
        int frames;
    };
    // Blocks let go of are used again once the mixer has let go of them too (no allocation
    // each frame).
    std::shared_ptr<SourceBlock> FreshBlock();
    void Recycle(std::shared_ptr<SourceBlock> block) const;

    ClipPtr clip_;
    Voice main_;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<Voice> oneShots_;
    mutable std::deque<Unwritten> unwritten_;
    mutable std::int64_t unwrittenFrames_ = 0;
    mutable std::vector<std::shared_ptr<SourceBlock>> spare_;
    mutable OutputTap tap_{2};
};

}  // namespace eng
