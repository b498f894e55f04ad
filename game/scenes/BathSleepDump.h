#pragma once
// The state dump's "bath" and "sleep" sections.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Scene;
}

// bath: bubbles (live foam), shower {attached, position}, curtainX, dirt; sleep: lampOn,
// ambient, rising, falling, zLetters, potionPanel. Only while the home scene is loaded.
void DumpBathAndSleepState(const eng::Scene& scene, nlohmann::json& out);
