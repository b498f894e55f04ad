/*
 * Adds up to two independent parts to the dump, one for a registered mini-game scene and one where
 * a MiniGames component is found. The scene number is written first, so a game without a dump
 * function still reports it.
 */
#include "game/minigames/MiniGameDump.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/minigames/MiniGameScenes.h"
#include "game/minigames/MiniGames.h"

void DumpMiniGameState(eng::Engine& engine, nlohmann::json& out) {
    const int scene = engine.scenes().ActiveSceneNumber();
    if (const MiniGameEntry* game = MiniGameRegistry::Find(scene)) {
        nlohmann::json minigame = nlohmann::json::object();
        minigame["scene"] = scene;
        if (game->dump) game->dump(engine.scene(), minigame);
        out["minigame"] = std::move(minigame);
    }
    if (engine.scene().FindComponent<MiniGames>(true))
        out["hub"] = {{"OpenMini", MiniGames::OpenMini},
                      {"OpenMiniPanel", MiniGames::OpenMiniPanel}};
}
