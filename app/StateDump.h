#pragma once
// The JSON state written by --dump-state at exit.
#include <nlohmann/json_fwd.hpp>

namespace eng {
class Engine;
class PrefsStore;
}  // namespace eng

// What the scene shows; taken before the game is left (objects still exist).
void DumpSceneState(eng::Engine& engine, nlohmann::json& out);
// What the store holds; taken after leaving, so every save on the way out is in.
void DumpStore(const eng::PrefsStore& store, nlohmann::json& out);
