#pragma once
#include <cstdint>

// The rooms of the home, by their stored value.
enum class Rooms : std::int32_t {
    LivingRoom = 0,
    Kitchen = 1,
    WC = 2,
    BedRoom = 3,
    Supermarket = 4
};
