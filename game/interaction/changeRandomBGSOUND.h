#pragma once
// The home's background music: when the object starts, one of its tunes, drawn at random, plays
// on the object's audio source (only where there is no microphone: the pet would repeat it).
#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class changeRandomBGSOUND : public eng::Component<changeRandomBGSOUND> {
  public:
    std::vector<eng::ClipPtr> bgMusics;
    // Where a pet listens (the home), the tunes stay off while there is a microphone; scenes
    // where nothing listens turn this off.
    bool onlyWithoutMicrophone = true;

    void Start() override;

    // Has the tune of `tunes` the next start will draw made on the sound worker now, while the
    // scene is still being built, so that its first frame does not wait for it. Not where nothing
    // hears the music as it plays (the mixer says so): there the tune is made only when read.
    static void MakeNextTuneSoon(const std::vector<eng::ClipPtr>& tunes);

    // The tune for a draw u in [0, 1): every tune has the same chance, the last one included
    // (-1 with no tunes).
    static int PickIndex(std::size_t count, float u);
    // The draws of successive starts (seeded, so a session replays the same).
    static inline std::uint64_t seed = 7;
};

// Components that carry no behaviour: the drum set's tone marker, the television's animation
// marker, a turning decoration and an animation holder.
class BubnjeviTon : public eng::Component<BubnjeviTon> {};
class ANIMACIJATELEVIZOR : public eng::Component<ANIMACIJATELEVIZOR> {};
class Vrti : public eng::Component<Vrti> {};
class Animm : public eng::Component<Animm> {};
