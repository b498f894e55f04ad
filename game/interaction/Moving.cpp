/*
 * Pushes the object's rigidbody down on creation and equally hard up a second later.
 */
#include "game/interaction/Moving.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

void Moving::Awake() {
    StartSequence("Nudge", Nudge());
}

eng::Sequence Moving::Nudge() {
    if (auto* body = gameObject().GetComponent<eng::Rigidbody>())
        body->AddForce({0.0f, -0.5f, 0.0f});
    co_await eng::WaitSeconds(1.0);
    // Looked up again, since the body may be gone after the wait.
    if (auto* body = gameObject().GetComponent<eng::Rigidbody>())
        body->AddForce({0.0f, 0.5f, 0.0f});
}
