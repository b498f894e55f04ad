#pragma once
// The colour circle's sound player: a looping music source and an effects source made on its
// own object, both into the mixer's "Master" group, with the game-wide music and sound
// switches of GlobalValue.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioMixer;
class AudioSource;
}  // namespace eng

namespace colourcircle {

struct GlobalValue {
    static inline bool isMusic = true;
    static inline bool isSound = true;
};

class SoundManager : public eng::Component<SoundManager> {
  public:
    std::vector<eng::ClipPtr> musics;
    std::vector<eng::ClipPtr> sounds;  // looked up by clip name
    eng::AudioMixer* mix = nullptr;
    eng::AudioSource* musicAudio = nullptr;
    eng::AudioSource* soundFx = nullptr;

    static inline SoundManager* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Once on the effects source (nothing without a SoundManager or a clip).
    static void PlaySfx(const eng::ClipPtr& clip, float volume = 1.0f);
    static void PlaySfx(const std::string& name);
    static void PlayMusic(const std::string& name);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static float SoundVolume();
    static void SetSoundVolume(float value);

  private:
    static eng::ClipPtr Named(const std::vector<eng::ClipPtr>& clips, const std::string& name);
};

}  // namespace colourcircle
