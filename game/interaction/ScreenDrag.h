#pragma once
// Dragging an object at a fixed screen depth, as the shower head, the soap and the shower curtain
// are dragged: at the press the object's world position is projected to the screen and that point
// kept; the finger's screen position at the kept depth, turned back into a world point, then
// follows the finger, and the object keeps the offset it had from that point at the press.
#include <glm/vec3.hpp>

namespace eng {
class Behaviour;
}

namespace bath {

// The finger in the world at a screen depth; false without a main camera or input.
bool FingerAt(const eng::Behaviour& b, float depth, glm::vec3& world);
// The object's screen point and its offset from the finger, taken at a press.
void TakeDragPoint(const eng::Behaviour& b, glm::vec3& screenPoint, glm::vec3& offset);

}  // namespace bath
