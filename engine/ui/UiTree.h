#pragma once
// Walking the interface of a scene: root canvases in draw order, graphics in draw order (what the
// platform paints, back to front), the widget under a screen point, and the layout pass.
//
// Draw order: root canvases by sortingOrder (lower first; equal ones in creation order); inside a
// canvas, depth first: a parent before its children, children in sibling order. So the topmost
// graphic at a point is the last one drawn there: a later sibling covers an earlier one.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class Graphic;
class Scene;

namespace UiTree {

std::vector<Canvas*> RootCanvases(const Scene& scene);
// Graphics that are drawn (enabled, active, on a canvas), back to front.
std::vector<Graphic*> DrawOrder(const Scene& scene);

// A graphic of the draw order with the colour and clip it is drawn with: the same values as its
// DrawColor() and ClipRect() give at that moment.
struct DrawnGraphic {
    Graphic* graphic = nullptr;
    Color color;
    std::optional<Rect> clip;
    glm::mat4 world{1.0f};  // its transform's world matrix, as WorldMatrix() gives it
};
// The layout pass (UiLayout::Update) and the draw order with each graphic's colour and clip, in
// one walk, for drawing right after it. The walk keeps the canvas groups, widgets and masks above
// each object on its way down, so no graphic walks up its parents for them, and the objects it
// visits from one walk to the next while the scene's tree and components are unchanged.
void LayOutAndList(const Scene& scene, std::vector<DrawnGraphic>& out);
// Graphics that catch the pointer at the point, topmost first.
std::vector<Graphic*> RaycastAll(const Scene& scene, glm::vec2 screen);
// The object of the topmost graphic at the point, or null.
GameObject* Raycast(const Scene& scene, glm::vec2 screen);

}  // namespace UiTree

namespace UiLayout {
// Runs the layout groups (parents before children) and brings every rectangle and interface
// transform up to date. Cheap enough to call before each hit test and each drawing.
void Update(const Scene& scene);
}  // namespace UiLayout

}  // namespace eng
