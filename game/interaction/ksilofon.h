#pragma once
// The xylophone's eight bars, C5 to C6: each plays its note on the instrument's source at half
// volume while the pet strikes with one stick or the other.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class ksilofon : public eng::Component<ksilofon> {
  public:
    eng::ClipPtr C5, D5, E5, F5, G5, A5, H5, C6;
    eng::AudioSource* Ksilofon = nullptr;

    ksilofon();

    void C5_func();
    void D5_func();
    void E5_func();
    void F5_func();
    void G5_func();
    void A5_func();
    void H5_func();
    void C6_func();

  private:
    void Strike(const eng::ClipPtr& note, const char* petState);
};
