/*
 * Turns a press into a by-name call on the target, passing no argument; an unset target only logs.
 */
#include "game/economy/ShelfArrow.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

void ShelfArrow::OnPointerDown() {
    eng::GameObject* to = target.get();
    if (!to) {
        eng::LogWarning("Arrow " + gameObject().name + " has nothing to call " + operation + " on");
        return;
    }
    scene().SendMessageTo(*to, operation, nullptr);
}
