#pragma once
// Scene 6, archery: a bow on the left, a target that moves after every hit, the ground that
// catches the misses, clouds and hills, and the game's screens. Seen side-on, in landscape.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace archery {

void BuildArcheryScene(eng::Scene& scene);
void RegisterArchery(eng::SceneManager& scenes);

}  // namespace archery
