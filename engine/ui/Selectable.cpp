#include "engine/ui/Selectable.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const {
    if (!interactable_ || !isActiveAndEnabled()) return false;
    for (const GameObject* o = &gameObject(); o; o = o->GetParent())
        if (CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable)
            return false;
    return true;
}

GameObject* Selectable::targetGraphicObject() const {
    GameObject* named = targetGraphic_.get();
    return named ? named : &gameObject();
}

Graphic* Selectable::targetGraphic() const {
    GameObject* o = targetGraphicObject();
    return o ? o->GetComponent<Graphic>() : nullptr;
}

Selectable* Selectable::ForTargetGraphic(const Graphic& graphic) {
    const GameObject* self = &graphic.gameObject();
    // Asked for every graphic every frame it is drawn: objects without a selectable are passed
    // by one lookup, and the others' components are looked at in place, without gathering them
    // into a list first.
    for (const GameObject* o = self; o; o = o->GetParent())
        if (o->GetComponent<Selectable>())
            if (Selectable* s = OnObjectTargeting(*o, self)) return s;
    return nullptr;
}

Selectable* Selectable::OnObjectTargeting(const GameObject& o, const GameObject* graphic) {
    // Asked for every graphic under a widget every frame: whether a kind of component is a
    // widget is found once per kind (a failing cast across the pointer-handler base is dear).
    thread_local std::unordered_map<const std::type_info*, bool> widgetKinds;
    for (const auto& c : o.components()) {
        auto [kind, added] = widgetKinds.try_emplace(&typeid(*c));
        if (added) kind->second = dynamic_cast<const Selectable*>(c.get()) != nullptr;
        if (!kind->second) continue;
        auto* s = static_cast<Selectable*>(c.get());
        if (s->targetGraphicObject() == graphic) return s;
    }
    return nullptr;
}

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return isPressed() ? SelectionState::Pressed : SelectionState::Normal;
}

Color Selectable::StateTint() const {
    switch (state()) {
        case SelectionState::Pressed:
            return colors.pressed;
        case SelectionState::Disabled:
            return colors.disabled;
        default:
            return colors.normal;
    }
}

void Selectable::OnUiPointerDown(const PointerEvent&) {
    pressed_ = inside_ = true;
}
void Selectable::OnUiPointerUp(const PointerEvent&) {
    pressed_ = inside_ = false;
}

}  // namespace eng
