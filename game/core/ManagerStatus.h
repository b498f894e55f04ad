#pragma once
#include <cstdint>
#include <string>

enum class ManagerStatus : std::int32_t {
    Shutdown = 0,      // not started yet
    Initializing = 1,  // starting; no manager of this game reports it
    Started = 2,       // ready for use
};

std::string ToString(ManagerStatus status);
