#pragma once
// The root of a piece of interface drawn over the cameras. It covers the whole screen; its units
// ("canvas units") are pixels of the reference resolution, scaled to the real screen by
// ScaleFactor(): a log blend of width ratio and height ratio, set by matchWidthOrHeight
// (0 = follow the width, 1 = follow the height, 0.5 = halfway, the default). With the default
// 1080x1920 reference, a 540x960 window has scale 0.5.
//
// Canvases draw in sortingOrder (higher on top; equal ones in creation order). A canvas must be a
// root object: its object gets a UiRect that the canvas sizes to the screen, and its transform is
// kept at the screen centre with the scale factor, so the world position of any interface object
// is its pivot in screen pixels.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/CreationSerial.h"

namespace eng {

class Canvas : public Component<Canvas> {
  public:
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;

    float ScaleFactor() const;
    // The canvas size in canvas units (the screen divided by the scale factor).
    glm::vec2 size() const;

    // Every enabled canvas of every scene, in creation order (scenes are told apart by the
    // caller), so the interface is found without searching the whole scene.
    static const std::vector<Canvas*>& EnabledCanvases();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The scale is worked out again only when the screen or the settings change.
    mutable float cachedScale_ = 1.0f;
    mutable int cachedScreen_ = -1;
    mutable glm::vec3 cachedSettings_{-1.0f};
    CreationSerial serial_;
};

}  // namespace eng
