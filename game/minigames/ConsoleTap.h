#pragma once
// The console's picture in the living room: a tap on it is a tap on "Konzola2d", the object
// that carries the panel (it stays active in every room, so the back key can always close it).
#include "engine/core/Behaviour.h"

class ConsoleTap : public eng::Component<ConsoleTap> {
  public:
    void OnPointerDown() override;
};
