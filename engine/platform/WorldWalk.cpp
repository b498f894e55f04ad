#include "engine/platform/WorldWalk.h"

#include "engine/core/Scene.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace eng::platform {

void WorldWalk::Take(const Scene& scene) {
    if (scene_ == &scene && stamp_ == scene.componentsStamp() && walks_ > 0) return;
    scene_ = &scene;
    stamp_ = scene.componentsStamp();
    renderers_ = scene.FindComponents<Renderer>(true);
    emitters_ = scene.FindComponents<ParticleEmitter>(true);
    ++walks_;
}

}  // namespace eng::platform
