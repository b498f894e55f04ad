/*
 * Moves a transform in a straight line at constant speed, one physics step at a time.
 */
#include "game/interaction/MoveFromTo.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace bath {

eng::Sequence MoveFromTo(eng::Transform* transform, glm::vec3 from, glm::vec3 to, float speed,
                         double t0) {
    const float distance = glm::distance(from, to);
    // Dividing by a zero distance is avoided: a step of 2 takes t past 1 at once, so the glide
    // ends on the first physics step.
    const double step = distance > 0.0f ? speed / distance * eng::Time::kFixedDeltaTime : 2.0;
    double t = t0;
    while (true) {
        co_await eng::NextFixedStep();
        t += step;
        if (t > 1.0) break;
        transform->SetPosition(from + (to - from) * static_cast<float>(t));
    }
    transform->SetPosition(to);
}

}  // namespace bath
