#pragma once
// Tap and jump, scene 3: registers its builder, its coin counter for the relay and its part of
// the state dump; the scene's values (world units; the camera shows 10 units of height).
namespace eng {
class GameObject;
class Scene;
class SceneManager;
}  // namespace eng

namespace tapjump {

void RegisterTapJump(eng::SceneManager& scenes);
void BuildTapJumpScene(eng::Scene& scene);
// The display (menus, tutorial, score, score board) on its own canvas.
void BuildTapJumpDisplay(eng::Scene& scene, eng::GameObject& controllers);

// The prefab path of a bar group.
inline constexpr const char* kBarGroupPrefab = "Prefabs/TapJump/BarGroup";

// The ball.
inline constexpr float BallRadius = 0.3f;
inline constexpr float BallStartY = -3.6f;  // resting on the ground
inline constexpr float PlayerUpwardsForce = 3.0f;
inline constexpr float BallGravityScale = 1.0f;
inline constexpr float BallDrag = 0.6f;
// The ground's top.
inline constexpr float GroundTop = -3.9f;

// A bar group: its origin at x = -3, so that the ball's line x = 0 is 3 in the group's space.
inline constexpr float BarLength = 4.5f;
inline constexpr float BarThickness = 0.4f;
inline constexpr float BarRestHalfGap = 0.8f;  // half the gap when the bars rest
inline constexpr float BarSpeed = 1.8f;
inline constexpr float BarDistanceDivider = 1.25f;  // the swing reaches 0.8 either way
inline constexpr float ScoreTriggerY = 0.6f;        // above the bars, in the group's space
inline constexpr float PlayerCheckY = 1.2f;         // the group's own trigger for the ball
// The groups: 6 units apart; the scene starts with four of them (y 0, 6, 12, 18), so the
// controller's next one is the fifth (index 4).
inline constexpr float DistanceBetweenBarGroups = 6.0f;
inline constexpr int FirstGroups = 4;

}  // namespace tapjump
