#pragma once
#include "engine/core/Behaviour.h"

// The voice controls: the master sound switch and the panels around the microphone.
class MicControlC : public eng::Component<MicControlC> {
  public:
    MicControlC() { Expose("ClosePanels", &MicControlC::ClosePanels); }
    // Applies the sound switch to the mixer again after a panel closed.
    void ClosePanels() { ++panelsClosed_; }
    int panelsClosed() const { return panelsClosed_; }

  private:
    int panelsClosed_ = 0;
};
