#pragma once
// The glide back of the shower head and the soap: at every physics step the share t of the way
// grows by speed / distance times the step, and the object is put at from + (to - from) * t; at
// the first step after t has passed 1 it is put exactly at `to` and the glide ends. A glide may
// start part of the way (t0): the soap jumps half way home at once.
#include <glm/vec3.hpp>

#include "engine/core/Sequence.h"

namespace eng {
class Transform;
}

namespace bath {

// Started by the component whose transform it moves, so it ends with that component's object.
eng::Sequence MoveFromTo(eng::Transform* transform, glm::vec3 from, glm::vec3 to, float speed,
                         double t0);

}  // namespace bath
