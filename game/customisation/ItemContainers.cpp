/*
 * Narrows a scene's containers to those created and carrying the given tag; the scene keeps
 * ownership, so the returned pointers are only borrowed.
 */
#include "game/customisation/ItemContainers.h"

#include "engine/core/Scene.h"
#include "game/customisation/InstantiateItems.h"

namespace customisation {

std::vector<InstantiateItems*> Containers(const eng::Scene& scene, const char* tag) {
    std::vector<InstantiateItems*> out;
    for (InstantiateItems* c : scene.FindComponents<InstantiateItems>(true))
        if (c->created() && c->gameObject().CompareTag(tag)) out.push_back(c);
    return out;
}

}  // namespace customisation
