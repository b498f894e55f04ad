#pragma once
// The scene's renderers and particle effects in the order a walk of the scene meets them
// (objects in creation order, each object's components in order), destroyed and hidden objects
// included. Walking every component of the scene with a cast each frame is a good part of an idle
// frame, so the list is kept between frames and taken again only when a component was attached
// or removed since (Scene::componentsStamp). Of those, the ones on objects neither destroyed nor
// hidden are kept too, each with its place among them, until the tree of objects changes
// (Scene::treeStamp): the drawer visits only those.
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {
class Camera;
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
    // The renderers and then the effects on objects neither destroyed nor hidden, each with its
    // place in that walk (counted from 1, renderers first).
    const std::vector<std::pair<Renderer*, std::size_t>>& shownRenderers() const {
        return shownRenderers_;
    }
    const std::vector<std::pair<ParticleEmitter*, std::size_t>>& shownEmitters() const {
        return shownEmitters_;
    }
    // How many times the lists were taken from the scene (for tests).
    int walks() const { return walks_; }
    // The order a camera's pieces were sorted into last time (their places in the list as
    // collected), for the drawer to try first: pieces rarely change places from frame to frame.
    std::vector<std::uint32_t>& LastOrderOf(const Camera* camera);

  private:
    const Scene* scene_ = nullptr;
    std::uint64_t stamp_ = 0, treeStamp_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<ParticleEmitter*> emitters_;
    std::vector<std::pair<Renderer*, std::size_t>> shownRenderers_;
    std::vector<std::pair<ParticleEmitter*, std::size_t>> shownEmitters_;
    std::vector<std::pair<const Camera*, std::vector<std::uint32_t>>> orders_;
    int walks_ = 0;
};

}  // namespace eng::platform
