#pragma once
// Small helpers between transforms (glm) and the planar pose of 2D bodies.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng::physics {

inline constexpr float kPi = 3.14159265358979f;

inline float WrapAngle(float radians) {
    float a = std::remainder(radians, 2.0f * kPi);
    return a <= -kPi ? a + 2.0f * kPi : a;
}

// The rotation about world z contained in q (its twist), in radians within (-pi, pi]. A flip
// about y (180 degrees) has no twist, so mirrored 2D objects keep their shape's angle.
inline float TwistAngleZ(const glm::quat& q) {
    return WrapAngle(2.0f * std::atan2(q.z, q.w));
}

// q turned by `radians` about world z; its twist grows by exactly that angle.
inline glm::quat TurnAboutZ(const glm::quat& q, float radians) {
    return glm::angleAxis(radians, glm::vec3(0.0f, 0.0f, 1.0f)) * q;
}

}  // namespace eng::physics
