#pragma once
// The head: each touch knocks the pet about with the next of four variants, and outside the
// kitchen, the bedroom and the toilet room every fourth touch makes it fall. Every touch is a hit.
#include "engine/core/Behaviour.h"

class HeadTouch : public eng::Component<HeadTouch> {
  public:
    HeadTouch();

    // Head touches since the last fall, and the touch that makes the pet fall.
    int _cnt = 0;
    int _cntMax = 3;
    // The variant of the last touch, 0 to 3.
    int brojac = 0;

    void Start() override;
    void Update() override;
    void OnPointerDown() override;

    // Moves to the next variant, then plays it 0.1 s later.
    eng::Sequence Broji();
};
