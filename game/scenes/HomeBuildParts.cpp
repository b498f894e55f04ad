/*
 * Builds the small pieces the home scene is assembled from: pictures in the world, boxes on a
 * canvas, and the images, texts, buttons and meter bars put on them. UiBox places a rectangle of
 * fixed size and UiFill covers its parent; IconButton and MeterBar combine these with AddImage.
 * The references returned are to objects and components created in the scene, so callers go on
 * adjusting them after the call.
 */
#include <stdexcept>

#include "engine/core/Scene.h"
#include "engine/render/PictureRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/HomeBuild.h"

namespace home {

eng::GameObject& WorldPicture(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                              eng::PicturePtr picture, glm::vec2 size, glm::vec3 position) {
    eng::GameObject& o = scene.CreateObject(name, parent);
    o.transform.localPosition = position;
    o.AddComponent<eng::PictureRenderer>(std::move(picture), size);
    return o;
}

// The search takes in inactive objects, so panels built hidden are found too. A missing name
// throws std::logic_error instead of handing back null, so callers can use the reference
// unchecked.
eng::GameObject& NeedObject(const eng::Scene& scene, const std::string& name) {
    eng::GameObject* o = scene.FindIncludingInactive(name);
    if (!o) throw std::logic_error("home scene: no object named \"" + name + "\"");
    return *o;
}

eng::GameObject& UiBox(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                       glm::vec2 anchor, glm::vec2 pivot, glm::vec2 offset, glm::vec2 size) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    auto* rect = o.GetComponent<eng::UiRect>();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and
    // sizeDelta is its full size: {88, 88} gives 88 by 88 canvas units.
    rect->anchorMin = anchor;
    rect->anchorMax = anchor;
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(offset);
    return o;
}

eng::GameObject& UiFill(eng::Scene& scene, const std::string& name, eng::GameObject* parent) {
    eng::GameObject& o = eng::CreateUiObject(scene, name, parent);
    o.GetComponent<eng::UiRect>()->StretchToParent();
    return o;
}

eng::Image& AddImage(eng::GameObject& object, eng::PicturePtr picture, eng::Color color) {
    auto& image = object.AddComponent<eng::Image>();
    // With no picture the image stays a plain rectangle of the given colour, which is how MeterBar
    // draws both of its parts.
    if (picture) {
        image.sprite = eng::Sprite::FromPicture(std::move(picture));
        image.preserveAspect = true;
    }
    image.color = color;
    return image;
}

eng::Text& AddText(eng::GameObject& object, const std::string& text, float fontSize,
                   eng::Color color) {
    auto& label = object.AddComponent<eng::Text>(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = true;
    label.wrap = false;
    return label;
}

eng::Button& IconButton(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                        eng::PicturePtr picture, glm::vec2 anchor, glm::vec2 offset,
                        glm::vec2 size) {
    eng::GameObject& o = UiBox(scene, name, parent, anchor, {0.5f, 0.5f}, offset, size);
    AddImage(o, std::move(picture));
    return o.AddComponent<eng::Button>();
}

eng::Slider& MeterBar(eng::Scene& scene, const std::string& name, eng::GameObject* parent,
                      glm::vec2 offset, glm::vec2 size, eng::Color fill, float maxValue) {
    eng::GameObject& bar = UiBox(scene, name, parent, {0, 1}, {0, 1}, offset, size);
    // A display, not a control: neither part catches the pointer.
    AddImage(bar, nullptr, eng::Color(0.29f, 0.2f, 0.16f, 0.35f)).raycastTarget = false;
    eng::GameObject& area = UiFill(scene, name + "FillArea", &bar);
    // The fill is a child of the stretched area, so its parent has the same rectangle as the whole
    // bar.
    eng::GameObject& fillObject = UiFill(scene, name + "Fill", &area);
    AddImage(fillObject, nullptr, fill).raycastTarget = false;
    auto& slider = bar.AddComponent<eng::Slider>();
    slider.SetFillRect(&fillObject);
    slider.SetMaxValue(maxValue);
    return slider;
}

}  // namespace home
