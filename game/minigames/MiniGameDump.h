#pragma once
// The mini-games' part of the state dump: "minigame" ({"scene", "state", "score", "coins",
// "record", plus the game's own figures}) in any mini-game scene, and "hub" ({"OpenMini",
// "OpenMiniPanel"}) in the home scene.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
}

void DumpMiniGameState(eng::Engine& engine, nlohmann::json& out);
