#pragma once
// Maze balls, scene 4: registers its builder, its coin counter for the relay and its part of
// the state dump.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace mazeballs {

void RegisterMazeBalls(eng::SceneManager& scenes);
void BuildMazeBallsScene(eng::Scene& scene);

// The lane (world units): the player's ball rolls at depth PlayerZ, its centre within
// +-LaneHalfWidth (where the enemy balls come too); the kerbs stand at +-KerbX.
inline constexpr float PlayerZ = -2.0f;
inline constexpr float BallHeight = 0.5f;
inline constexpr float LaneHalfWidth = 3.2f;
inline constexpr float KerbX = 3.75f;

}  // namespace mazeballs
