/*
 * Keeps two levels of cached lists: a new component stamp or scene rebuilds everything, while a
 * new tree stamp alone only filters the kept lists again for visible objects.
 */
#include "engine/platform/WorldWalk.h"

#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace eng::platform {

namespace {
// Objects a walk of the scene skips: destroyed (until removed at the end of the frame) or hidden.
bool Skipped(const GameObject& o) {
    return o.IsDestroyed() || !o.activeInHierarchy();
}
}  // namespace

void WorldWalk::Take(const Scene& scene) {
    const bool sameComponents = scene_ == &scene && stamp_ == scene.componentsStamp() && walks_ > 0;
    if (sameComponents && treeStamp_ == scene.treeStamp()) return;
    if (!sameComponents) {
        scene_ = &scene;
        stamp_ = scene.componentsStamp();
        renderers_ = scene.FindComponents<Renderer>(true);
        emitters_ = scene.FindComponents<ParticleEmitter>(true);
        // Saved orders hold places in the old lists and are keyed by camera address, so they can't
        // outlive a component change.
        orders_.clear();
        ++walks_;
    }
    treeStamp_ = scene.treeStamp();
    shownRenderers_.clear();
    shownEmitters_.clear();
    // One counter runs through both loops: after two shown renderers, the first shown emitter gets
    // place 3.
    std::size_t place = 0;
    for (Renderer* r : renderers_)
        if (!Skipped(r->gameObject())) shownRenderers_.emplace_back(r, ++place);
    for (ParticleEmitter* e : emitters_)
        if (!Skipped(e->gameObject())) shownEmitters_.emplace_back(e, ++place);
}

// Adding a new camera may reallocate the storage and invalidate references returned earlier.
std::vector<std::uint32_t>& WorldWalk::LastOrderOf(const Camera* camera) {
    for (auto& [c, order] : orders_)
        if (c == camera) return order;
    return orders_.emplace_back(camera, std::vector<std::uint32_t>{}).second;
}

}  // namespace eng::platform
