#pragma once
// The touch reactions' part of the --dump-state JSON: "touch".
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpTouchState(eng::Engine& engine, nlohmann::json& out);
