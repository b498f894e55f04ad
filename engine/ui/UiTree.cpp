#include "engine/ui/UiTree.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

bool IsRootCanvasObject(const GameObject& o) {
    GameObject* p = o.GetParent();
    return !(p && p->GetComponent<UiRect>());
}

// What a component is, as far as the walks below ask. A cast's answer depends on the
// component's type alone, so it is found once per type: the walks run over the whole interface
// every frame, and two failing casts per component were a good part of an idle frame.
struct Kinds {
    bool rect = false, layout = false, graphic = false;
};
const Kinds& KindsOf(const Behaviour& c) {
    thread_local std::unordered_map<const std::type_info*, Kinds> known;
    auto [it, added] = known.try_emplace(&typeid(c));
    if (added)
        it->second = {dynamic_cast<const UiRect*>(&c) != nullptr,
                      dynamic_cast<const LayoutGroup*>(&c) != nullptr,
                      dynamic_cast<const Graphic*>(&c) != nullptr};
    return it->second;
}

template <class F>
void WalkFrom(GameObject& o, F& f, std::vector<GameObject*>& kept) {
    if (o.IsDestroyed() || !o.activeInHierarchy()) return;
    f(o);
    // The children as they were before the visit: a visitor may add children (a dropdown list
    // opening). They are kept on one list shared by the whole walk, each level on top of its
    // parent's, rather than copied into a list of their own at every object.
    const std::size_t from = kept.size();
    kept.insert(kept.end(), o.children().begin(), o.children().end());
    const std::size_t to = kept.size();
    for (std::size_t i = from; i < to; ++i)
        WalkFrom(*kept[i], f, kept);
    kept.resize(from);
}

template <class F>
void Walk(GameObject& o, F& f) {
    thread_local std::vector<GameObject*> kept;
    const std::size_t from = kept.size();  // a walk started from inside a visit goes on top
    WalkFrom(o, f, kept);
    kept.resize(from);
}

}  // namespace

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Canvas::EnabledCanvases())
        if (&c->scene() == &scene && c->isActiveAndEnabled() && !c->gameObject().IsDestroyed() &&
            IsRootCanvasObject(c->gameObject()))
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

std::vector<Graphic*> UiTree::DrawOrder(const Scene& scene) {
    std::vector<Graphic*> out;
    auto visit = [&out](GameObject& o) {
        for (const auto& c : o.components())
            if (KindsOf(*c).graphic) {
                auto* g = static_cast<Graphic*>(c.get());
                if (g->isActiveAndEnabled()) out.push_back(g);
            }
    };
    for (Canvas* c : RootCanvases(scene))
        Walk(c->gameObject(), visit);
    return out;
}

std::vector<Graphic*> UiTree::RaycastAll(const Scene& scene, glm::vec2 screen) {
    std::vector<Graphic*> order = DrawOrder(scene);
    std::vector<Graphic*> out;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->HitTest(screen)) out.push_back(*it);
    return out;
}

GameObject* UiTree::Raycast(const Scene& scene, glm::vec2 screen) {
    std::vector<Graphic*> order = DrawOrder(scene);
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->HitTest(screen)) return &(*it)->gameObject();
    return nullptr;
}

void UiLayout::Update(const Scene& scene) {
    // The walk visits parents before children, and a rectangle's refresh reads only its parent's
    // (a group's Arrange moves its children, never its own rectangle), so each rectangle is
    // refreshed once, under a parent refreshed just before, instead of walking up its whole chain
    // of parents again.
    auto visit = [](GameObject& o) {
        for (const auto& c : o.components()) {
            const Kinds& kinds = KindsOf(*c);
            if (kinds.rect) static_cast<UiRect*>(c.get())->RefreshUnderFreshParent();
            if (kinds.layout) {
                auto* g = static_cast<LayoutGroup*>(c.get());
                if (g->isActiveAndEnabled()) g->Arrange();
            }
        }
    };
    for (Canvas* c : UiTree::RootCanvases(scene))
        Walk(c->gameObject(), visit);
}

}  // namespace eng
