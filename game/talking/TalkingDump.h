#pragma once
// The talking's part of the --dump-state JSON: "talking".
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpTalkingState(eng::Engine& engine, nlohmann::json& out);
