#pragma once
// The scene numbers of the mini-games and the table every mini-game registers itself in: its
// scene builder, the counter the coin relay copies in its scene, and its part of the state dump.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace MiniGameScenes {
inline constexpr int ColourCircle = 2;
inline constexpr int TapAndJump = 3;
inline constexpr int MazeBalls = 4;
inline constexpr int CarDodge = 5;
inline constexpr int Archery = 6;
inline constexpr int CircleShooter = 7;
inline constexpr int Snake = 8;
inline constexpr int ClockLevels = 9;
}  // namespace MiniGameScenes

struct MiniGameEntry {
    int scene = 0;
    std::string name;  // for logs and the panel's label, e.g. "Colour circle"
    std::function<void(eng::Scene&)> build;
    // The game's coin counter of this visit, copied by the relay every frame (empty: the relay
    // leaves its value alone in this scene).
    std::function<std::int32_t()> coins;
    // Fills the game's part of "minigame" in the state dump: "state", "score", "coins",
    // "record" and the game's own figures ("scene" is added by the dump itself).
    std::function<void(const eng::Scene&, nlohmann::json&)> dump;
};

namespace MiniGameRegistry {
// Registers the scene builder with the scene manager and keeps the entry for the relay and the
// dump. Registering a scene again replaces its entry.
void Register(eng::SceneManager& scenes, MiniGameEntry entry);
// The entry of a mini-game scene; null for scenes that are not mini-games.
const MiniGameEntry* Find(int scene);
std::vector<int> Scenes();
}  // namespace MiniGameRegistry
