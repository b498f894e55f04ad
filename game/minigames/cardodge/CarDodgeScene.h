#pragma once
// The car dodge, scene 5: registers its builder, its coin counter for the relay and its part of
// the state dump. The layout below is in world units; the camera shows y -1.5 .. 8.5 and
// x -2.81 .. 2.81 (portrait).
#include <array>

namespace eng {
class GameObject;
class Scene;
class SceneManager;
}  // namespace eng

namespace cardodge {

class CarControl;

void RegisterCarDodge(eng::SceneManager& scenes);
void BuildCarDodgeScene(eng::Scene& scene);

inline constexpr float CameraY = 3.5f;
inline constexpr float ViewHalfHeight = 5.0f;
inline constexpr std::array<float, 3> LaneX = {-1.39f, 0.0f, 1.39f};
inline constexpr float PlayerY = 1.0f;
inline constexpr float SpawnY = 9.5f;
inline constexpr float NextCarSensorY = 2.5f;  // `Udarac`
inline constexpr float RemoveSensorY = -3.3f;  // `Unisti1`, below the screen
inline constexpr float MarkerAboveCar = 1.3f;  // the "+1" marker rides behind each car
inline constexpr float CarWidth = 1.0f;
inline constexpr float CarLength = 1.7f;

// The display: buttons, score, coins and the game-over panel (CarDodgeDisplay.cpp).
void BuildCarDodgeDisplay(eng::Scene& scene, CarControl& game, eng::GameObject& manager);

}  // namespace cardodge
