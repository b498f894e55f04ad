#pragma once
// What the desktop's simulated phone host does with each of the game's host methods.
#include "engine/host/SimulatedHostTable.h"

#include <functional>

// `hasMicrophone` tells, when the game asks, whether a capture device exists: the microphone
// check answers "1" when one does and "0" otherwise (always "1" without it).
eng::SimulatedHostTable SimulatedPhoneTable(std::function<bool()> hasMicrophone = nullptr);
