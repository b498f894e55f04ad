#pragma once
// Scene 8, the snake: the fenced field with the head, the food and the tail's template, the
// display (score, timer, best, coins, the exit and the restart panel) and the four steering
// buttons; its registration as a mini-game (relay entry and state dump).
#include <glm/vec2.hpp>

namespace eng {
class Scene;
class SceneManager;
}  // namespace eng

namespace snake {

// The field in world units: the inner faces of the four fences (the borders' own places), the
// grid of the head's steps and where the head starts.
namespace layout {
inline constexpr float kLeft = -1.5f;
inline constexpr float kRight = 1.5f;
inline constexpr float kBottom = -0.7f;
inline constexpr float kTop = 1.9f;
inline constexpr int kColumns = 15;  // head places across: x = -1.4 ... 1.4
inline constexpr int kRows = 13;     // head places up: y = -0.6 ... 1.8
inline constexpr glm::vec2 kHeadStart{0.0f, 0.6f};
// Collider sizes: the head's and a segment's boxes are well apart one step away from each other
// or from a fence; the food's box is met from the grid place nearest to it, wherever it lies
// (at most 0.1 away on each axis; the physics adds a skin of 0.01 to every box).
inline constexpr float kHeadBox = 0.14f;
inline constexpr float kFoodBox = 0.14f;
}  // namespace layout

void BuildSnakeScene(eng::Scene& scene);
void RegisterSnake(eng::SceneManager& scenes);

}  // namespace snake
