#pragma once
// What a trigger or collision hook learns about the other collider.
#include <glm/glm.hpp>
#include <vector>

namespace eng {

class GameObject;

struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
};

struct Collision {
    GameObject* other = nullptr;  // the object of the other collider
    std::vector<ContactPoint> contacts;
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace eng
