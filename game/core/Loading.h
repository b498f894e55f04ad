#pragma once
#include "engine/core/Behaviour.h"

// The start scene's loading controller.
class Loading : public eng::Component<Loading> {
  public:
    // Set when the loading controller is created; stays set for the life of the process.
    static inline bool isFocus1 = false;

    void Awake() override { isFocus1 = true; }
};
