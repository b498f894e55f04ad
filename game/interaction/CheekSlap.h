#pragma once
// The cheeks: a finger dragged over one slaps the pet, every frame of the drag (no hit pause).
#include "engine/core/Behaviour.h"

class DesniSamar : public eng::Component<DesniSamar> {
  public:
    void OnPointerDrag() override;
};

class LeviSamar : public eng::Component<LeviSamar> {
  public:
    void OnPointerDrag() override;
};
