#pragma once
#include "engine/core/Behaviour.h"

// The voice repeat: the pet listens, records and plays back what it heard.
class MikControl : public eng::Component<MikControl> {
  public:
    // The pet was hit recently; the voice repeat holds off.
    static inline bool udarac = false;
    // A voice-repeat cycle is running.
    static inline bool isSpeaking = false;
    // The voice repeat is enabled.
    static inline bool MicControlIcon = false;

    MikControl() { Expose("stopzasobe", &MikControl::stopzasobe); }

    // Resets the voice repeat at once.
    void stopzasobe();
    int resets() const { return resets_; }

  private:
    int resets_ = 0;
};
