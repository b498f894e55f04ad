#pragma once
// The scene's renderers and particle effects in the order a walk of the scene meets them
// (objects in creation order, each object's components in order), destroyed and hidden objects
// included. Walking every component of the scene with a cast each frame is a good part of an idle
// frame, so the list is kept between frames and taken again only when a component was attached
// or removed since (Scene::componentsStamp); the drawer skips destroyed and hidden objects itself.
#include <cstdint>
#include <vector>

namespace eng {
class Scene;
class Renderer;
class ParticleEmitter;
}  // namespace eng

namespace eng::platform {

class WorldWalk {
  public:
    // Brings the lists up to date with the scene.
    void Take(const Scene& scene);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<ParticleEmitter*>& emitters() const { return emitters_; }
    // How many times the lists were taken from the scene (for tests).
    int walks() const { return walks_; }

  private:
    const Scene* scene_ = nullptr;
    std::uint64_t stamp_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleEmitter*> emitters_;
    int walks_ = 0;
};

}  // namespace eng::platform
