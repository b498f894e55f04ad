#pragma once
// What every drawn component shares. A renderer can be hidden on its own (SetVisible) while its
// object stays active: hiding is the component's enabled flag, so a hidden renderer's object keeps
// running its other components. The drawn colour is the material colour times the tint `color`,
// whose alpha is what fades (Fadable).
//
// Draw order, for the platform: cameras by depth; within a camera, renderers by sortingOrder, then
// far to near (depth from the camera), then creation order.
#include "engine/core/Behaviour.h"
#include "engine/core/Fadable.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color.h"
#include "engine/render/ComponentOf.h"
#include "engine/render/Material.h"

namespace eng {

class Renderer : public Behaviour, public Fadable {
  public:
    Renderer() = default;
    // A copy shares the original's material until it asks for its own.
    Renderer(const Renderer& other);

    bool visible() const { return enabled(); }
    void SetVisible(bool value) { SetEnabled(value); }
    // Visible, and its object active in the hierarchy.
    bool IsDrawn() const { return isActiveAndEnabled(); }

    Color color = Color::White();  // tint
    int sortingOrder = 0;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // The material as shared with other renderers (may be null).
    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own material: on first use the shared one is copied (or a plain one made),
    // so changes here touch no other renderer.
    Material& material();

    // Material colour times tint.
    Color EffectiveColor() const;

    // The drawn area in the object's own space, and around it in world space.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const;

  private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

}  // namespace eng
