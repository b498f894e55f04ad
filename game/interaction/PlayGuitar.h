#pragma once
#include "engine/core/Behaviour.h"

// The guitar show on the stage.
class PlayGuitar : public eng::Component<PlayGuitar> {
  public:
    // The guitar show is running.
    static inline bool isOpen = false;
};
