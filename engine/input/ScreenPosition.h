#pragma once
// Where an object is on the screen, for pressing it by name ("tap <object>"): the centre of its
// interface rectangle; otherwise the main camera's screen point of its world centre: what the
// Input's WorldCenter tells (its collider), else the centre of its renderer's bounds, else its
// position. Null when there is no main camera or the point is behind the camera.
#include <glm/glm.hpp>
#include <optional>

namespace eng {

class GameObject;

std::optional<glm::vec2> ScreenPositionOf(const GameObject& object);

}  // namespace eng
