#pragma once
#include "engine/core/Behaviour.h"

// The continuous microphone level monitor.
class AudioVisualizer : public eng::Component<AudioVisualizer> {
  public:
    // Loud speech was heard; a voice repeat is asked to start.
    static inline bool Record_can = false;
    static inline bool IsRecording = false;
};
