#pragma once
// The clock levels, scene 9 (played in landscape): registers its builder, its coin counter for
// the relay and its part of the state dump.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace clocklevels {

void RegisterClockLevels(eng::SceneManager& scenes);
void BuildClockLevelsScene(eng::Scene& scene);

}  // namespace clocklevels
