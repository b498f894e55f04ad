/*
 * Manages the material a renderer draws with, and derives its colour and world box. The material
 * starts out shared and is replaced by a private copy on the first call to material().
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"

namespace eng {

Renderer::Renderer(const Renderer& other)
    : Behaviour(other),
      Fadable(other),
      color(other.color),
      sortingOrder(other.sortingOrder),
      material_(other.material_),
      ownsMaterial_(false) {}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    material_ = std::move(material);
    ownsMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsMaterial_) {
        material_ = material_ ? std::make_shared<Material>(*material_)
                              : Material::Create(gameObject().name + " (material)");
        ownsMaterial_ = true;
    }
    return *material_;
}

Color Renderer::EffectiveColor() const {
    return material_ ? material_->color * color : color;
}

Bounds Renderer::WorldBounds() const {
    const Bounds local = LocalBounds();
    const glm::mat4 m = transform().WorldMatrix();
    const glm::vec3 lo = local.min(), hi = local.max();
    Bounds out{glm::vec3(m * glm::vec4(lo, 1.0f)), glm::vec3(0.0f)};
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: i = 5 gives hi.x, lo.y, hi.z. Under rotation any of the
        // eight can be the extreme one.
        glm::vec3 corner{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        out.Encapsulate(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

}  // namespace eng
