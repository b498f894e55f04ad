#pragma once
// The front of the toilet (bowl and seat rim), drawn in front of the pet while it sits on the
// toilet during a visit, so that it sits on the seat instead of standing before the toilet.
#include "engine/core/Behaviour.h"

class ToiletSeatFront : public eng::Component<ToiletSeatFront> {
  public:
    // The front's picture shows exactly while a toilet visit goes on.
    void LateUpdate() override;
    // Whether a visit goes on (the pet sits on the toilet in the shown bathroom).
    static bool PetSitsOnToilet();
};
