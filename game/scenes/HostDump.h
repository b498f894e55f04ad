#pragma once
// The state dump's sections of the panels, adverts, pager, reminders and the start scene.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpHostState(eng::Engine& engine, nlohmann::json& out);
