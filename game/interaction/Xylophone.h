#pragma once
#include "engine/core/Behaviour.h"

// The music mode: drums and xylophone.
class Xylophone : public eng::Component<Xylophone> {
  public:
    // The music mode is open.
    static inline bool IsOpenXyl = false;
};
