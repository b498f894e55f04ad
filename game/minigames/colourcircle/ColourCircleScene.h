#pragma once
// The colour circle, scene 2: registers its builder, its coin counter for the relay and its
// part of the state dump.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace colourcircle {

void RegisterColourCircle(eng::SceneManager& scenes);
void BuildColourCircleScene(eng::Scene& scene);

// The wheel's layout (world units; the camera shows y -5..5).
inline constexpr float WheelY = 0.4f;
inline constexpr float WheelRadius = 2.4f;  // of the picture; the sectors reach 2.1
inline constexpr float PointerY = WheelY - 2.75f;

}  // namespace colourcircle
