#pragma once
// The house interstitial's click and close button: the pager clicks on each page turn, and the
// close button closes the panel through the room manager.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace eng {
class AudioSource;
}

class zainter : public eng::Component<zainter> {
  public:
    // The last one created.
    static inline zainter* instance = nullptr;

    eng::AudioSource* Zvuk = nullptr;
    eng::ClipPtr Pesma;

    zainter();
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    void ZaKlike();
    void CloseInterstitial();
    int clicks() const { return clicks_; }

  private:
    int clicks_ = 0;
};
