#pragma once
// What the desktop's simulated phone host does with each of the game's host methods.
#include "engine/host/SimulatedHostTable.h"

eng::SimulatedHostTable SimulatedPhoneTable();
