#pragma once
#include <cstdint>

#include "engine/core/Behaviour.h"

// The relay of coins earned in mini-game scenes.
class Moneyyy : public eng::Component<Moneyyy> {
  public:
    // Coins earned in the last mini-game visit.
    static inline std::int32_t Money = 0;
};
