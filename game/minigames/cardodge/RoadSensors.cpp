/*
 * Turns trigger entries into a request for the next car or the removal of an old one; the tag test
 * ignores "+1" markers, so a car does not count twice.
 */
#include "game/minigames/cardodge/RoadSensors.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace cardodge {

bool IsTraffic(const eng::GameObject& object) {
    return object.CompareTag("protivnik") || object.CompareTag("novac");
}

void Udarac::OnTriggerEnter2D(const eng::Collision& collision) {
    if (collision.other && IsTraffic(*collision.other))
        scene().SendMessage("MainManager", "Create");
}

void Unisti1::OnTriggerEnter2D(const eng::Collision& collision) {
    if (collision.other && IsTraffic(*collision.other)) scene().Destroy(collision.other);
}

}  // namespace cardodge
