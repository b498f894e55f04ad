#pragma once
// The belly. A sleepy pet (sleep meter 10 or less) yawns when pressed. Rubbed for more than
// 0.3 s it swings and gets happier every frame; released within 0.5 s it is a poke that angers
// it (variants 1, 2, 0, ...), released later it shows its love. Pokes and rubs are hits.
#include "engine/core/Behaviour.h"

namespace eng {
class Animator;
}

class Play : public eng::Component<Play> {
  public:
    // The pet's state machine, taken from the player state at start.
    eng::Animator* _anim = nullptr;
    // Seconds the current press has been held (rubbed).
    float _cnt = 0.0f;
    // The variant of the last poke, 0 to 2.
    int Brojac = 0;

    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

    // Waits, then counts a frame of rubbing (bound to an animation event where used).
    eng::Sequence Waith(float vreme);

  private:
    bool Swinging() const;
    void Swing();
};
