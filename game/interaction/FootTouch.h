#pragma once
// The feet: a touch makes the pet flinch with the next of three variants (1, 2, 0, ...), each
// foot counting its own; every touch is a hit. `foottouchl` is on the left foot, `touchFoot` on
// the right one; they differ only in the state they play.
#include "engine/core/Behaviour.h"
#include "engine/render/ComponentOf.h"

class FootTouchBase : public eng::Behaviour {
  public:
    FootTouchBase();
    // The variant of the last touch, 0 to 2.
    int brojac = 0;

    void OnPointerDown() override;
    // Moves to the next variant, then plays it 0.1 s later and counts the touch as a hit.
    eng::Sequence Broji();

  protected:
    virtual const char* State() const = 0;
};

class foottouchl : public eng::ComponentOf<foottouchl, FootTouchBase> {
  protected:
    const char* State() const override;
};

class touchFoot : public eng::ComponentOf<touchFoot, FootTouchBase> {
  protected:
    const char* State() const override;
};
