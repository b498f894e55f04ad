#pragma once
// The game's part of the --dump-state JSON.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpGameState(eng::Engine& engine, nlohmann::json& out);
