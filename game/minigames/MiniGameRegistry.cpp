/*
 * Keeps the mini-games in one map by scene number, built on first use, so it exists whenever the
 * first Register call comes.
 */
#include <map>

#include "engine/core/SceneManager.h"
#include "game/minigames/MiniGameScenes.h"

namespace {
std::map<int, MiniGameEntry>& Table() {
    static std::map<int, MiniGameEntry> table;
    return table;
}
}  // namespace

namespace MiniGameRegistry {

void Register(eng::SceneManager& scenes, MiniGameEntry entry) {
    scenes.Register(entry.scene, entry.build);
    const int scene = entry.scene;
    Table()[scene] = std::move(entry);
}

// The pointer stays valid as other scenes are added; registering this scene again changes the
// entry behind it.
const MiniGameEntry* Find(int scene) {
    auto it = Table().find(scene);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<int> Scenes() {
    std::vector<int> out;
    for (const auto& [scene, entry] : Table())
        out.push_back(scene);
    return out;
}

}  // namespace MiniGameRegistry
