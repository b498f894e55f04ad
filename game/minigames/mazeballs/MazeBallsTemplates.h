#pragma once
// The obstacles' templates, kept inactive in the scene and copied by the controller: the maze
// pieces (rows of blocks with gaps to roll through) and the enemy ball.
#include <vector>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace mazeballs {

std::vector<eng::GameObject*> BuildMazeTemplates(eng::Scene& scene);
eng::GameObject& BuildEnemyBallTemplate(eng::Scene& scene);

// A drawn ball facing the camera with its shadow on the floor, as children of `ball` (whose
// centre is BallHeight above the floor); returns the drawn ball.
eng::GameObject& AddBallLook(eng::Scene& scene, eng::GameObject& ball, bool player);

// The camera's downward tilt, which the balls' pictures share to face it.
inline constexpr float CameraPitch = 63.0f;

}  // namespace mazeballs
