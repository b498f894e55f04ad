#pragma once
// The small components around the house interstitial (the game's own full-screen promotion
// panel) and the banner: the panel silences the game while it is up, GasiBaner hides the banner
// in screens that must show none, sakrijvidi slides the banner out and in by message.
#include "engine/core/Behaviour.h"

namespace eng {
class AudioMixer;
}

class InterStitial : public eng::Component<InterStitial> {
  public:
    eng::AudioMixer* mixer = nullptr;
    // When the panel first starts: silence, and no banner.
    void Start() override;
};

class GasiBaner : public eng::Component<GasiBaner> {
  public:
    void Start() override;
};

class sakrijvidi : public eng::Component<sakrijvidi> {
  public:
    sakrijvidi() {
        Expose("SakrijBaner", &sakrijvidi::SakrijBaner);
        Expose("PrikaziBaner", &sakrijvidi::PrikaziBaner);
    }
    void SakrijBaner();
    void PrikaziBaner();
};
