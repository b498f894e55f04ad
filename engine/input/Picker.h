#pragma once
// How the pointer finds objects in the world without input knowing about physics: the app
// registers pickers (backed by the 3D and 2D physics, or anything else) that look along the ray
// from the main camera through the pointer and report the object they hit and how far along the
// ray it is. The nearest hit of all pickers gets the press.
#include <functional>
#include <glm/glm.hpp>
#include <optional>

#include "engine/render/Ray.h"

namespace eng {

class GameObject;

struct PickHit {
    GameObject* object = nullptr;
    float distance = 0.0f;  // along the ray, world units
};

using Picker = std::function<std::optional<PickHit>(const Ray& ray, glm::vec2 screen)>;

}  // namespace eng
