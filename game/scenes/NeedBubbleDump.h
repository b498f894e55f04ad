#pragma once
// The state dump's "needBubble": the need the pet's thought bubble shows ("food", "play",
// "toilet", "bed"), or null when it shows none.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpNeedBubble(eng::Engine& engine, nlohmann::json& out);
