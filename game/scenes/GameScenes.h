#pragma once
// Registers the builder of every scene of the game by its number.
namespace eng {
class SceneManager;
class Scene;
}  // namespace eng

namespace SceneNumbers {
inline constexpr int Start = 0;
inline constexpr int Home = 1;
// The art kit's gallery: a development scene that no part of the game opens.
inline constexpr int Gallery = 99;
}  // namespace SceneNumbers

void RegisterGameScenes(eng::SceneManager& scenes);
void BuildHomeScene(eng::Scene& scene);
void BuildStartScene(eng::Scene& scene);
// The advert controller on "Ads", made by the first scene of the run and kept across loads.
void BuildAdvertController(eng::Scene& scene);
