#pragma once
// The circle shooter, scene 7: registers its builder, its coin counter (the score) for the
// relay and its part of the state dump. The layout constants are shared with its tests.
namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace circleshooter {

void RegisterCircleShooter(eng::SceneManager& scenes);
void BuildCircleShooterScene(eng::Scene& scene);

// World units; the camera shows y -5..5 and x -2.81..2.81.
inline constexpr float CircleY = 1.0f;       // the circle's centre (before any sway)
inline constexpr float WheelRadius = 1.9f;   // of the wheel's picture
inline constexpr float MarkRadius = 1.85f;   // where the marks sit on the rim
inline constexpr float CoreRadius = 1.8f;    // the catch inside the rim
inline constexpr float PocketRadius = 0.3f;  // a good mark's trigger
inline constexpr float SpikeRadius = 0.2f;   // a bad mark's trigger
inline constexpr float BallRadius = 0.2f;    // the ball's trigger
inline constexpr float LaunchY = -3.3f;      // the launch point
inline constexpr int MarkPairs = 4;          // good marks, each followed by a bad one

}  // namespace circleshooter
