/*
 * Holds no state of its own: each LateFrame lays out whatever scene the engine then returns.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiTree.h"

namespace eng {

void UiSystem::LateFrame(Engine& engine) {
    UiLayout::Update(engine.scene());
}

}  // namespace eng
