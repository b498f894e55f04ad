#pragma once
// The home's customisation content: every piece of furniture made an item container, each
// room's arrangement canvas with a tap spot per container, the shared item panel and the
// early-purchase panel, the wardrobe furniture and canvas, the pet's outfit slots, the eyes that
// follow the finger, and the wiring of the arrangement and wardrobe managers.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class GameObject;
class Scene;
}  // namespace eng
class ArrangementManager;

// Builds it all; the rooms, the pet, the display and the activities must be built.
void BuildHomeCustomisation(eng::Scene& scene);

namespace home {
// The shared item panel and the early-purchase panel on the display canvas, wired to `manager`.
void BuildItemPanel(eng::Scene& scene, eng::GameObject& canvas, ArrangementManager& manager);
// A world point's place on the 540 x 960 display canvas (origin bottom-left).
glm::vec2 CanvasPointOf(glm::vec3 world);
}  // namespace home
