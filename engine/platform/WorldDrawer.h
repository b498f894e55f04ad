#pragma once
// The world as each camera sees it: cameras in depth order, each clearing its rectangle and
// drawing its renderers and particle effects by sorting order, then far to near, then creation
// order. Flat things (pictures, quads, sprites, 3D text) are drawn as the parallelogram their
// corners project to.
#include <vector>

#include "engine/platform/DrawStep.h"
#include "engine/platform/DrawTarget.h"

namespace eng {
class Scene;
}

namespace eng::platform {

void DrawWorld(DrawTarget& target, const Scene& scene);
// The same as a list of steps, one per camera's clear and one per thing drawn, in draw order.
void CollectWorld(DrawTarget& target, const Scene& scene, std::vector<DrawStep>& steps);

}  // namespace eng::platform
