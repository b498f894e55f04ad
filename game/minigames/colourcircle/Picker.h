#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

// The colour circle's picker.
class Picker : public eng::Component<Picker> {
  public:
    // The colour circle's running coin count.
    static inline std::int32_t CoinsNumber = 0;
};
