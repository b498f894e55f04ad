#include "engine/ui/UiTree.h"

#include <algorithm>
#include <ranges>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRect.h"

namespace eng {
namespace {

bool IsRootCanvasObject(const GameObject& o) {
    GameObject* p = o.GetParent();
    return !(p && p->GetComponent<UiRect>());
}

// What a component is, as far as the walks below ask. A cast's answer depends on the
// component's type alone, so it is found once per type: the walks run over the whole interface
// every frame, and failing casts per component were a good part of an idle frame. The interface
// has a handful of kinds, so they are kept in a short list looked through in order.
struct Kinds {
    bool rect = false, layout = false, graphic = false, group = false, widget = false, mask = false;
};
Kinds KindsOf(const Behaviour& c) {
    thread_local std::vector<std::pair<const std::type_info*, Kinds>> known;
    const std::type_info* type = &typeid(c);
    for (const auto& [t, kinds] : known)
        if (t == type) return kinds;
    const Kinds kinds{dynamic_cast<const UiRect*>(&c) != nullptr,
                      dynamic_cast<const LayoutGroup*>(&c) != nullptr,
                      dynamic_cast<const Graphic*>(&c) != nullptr,
                      dynamic_cast<const CanvasGroup*>(&c) != nullptr,
                      dynamic_cast<const Selectable*>(&c) != nullptr,
                      dynamic_cast<const RectMask*>(&c) != nullptr};
    known.emplace_back(type, kinds);
    return kinds;
}

// The first component of each kind the draw list asks about, as GetComponent finds them, in one
// look through the object's components.
struct FirstOfKinds {
    CanvasGroup* group = nullptr;
    bool widget = false;
    RectMask* mask = nullptr;
    UiRect* rect = nullptr;
};
FirstOfKinds FindFirstOfKinds(const GameObject& o) {
    FirstOfKinds f;
    for (const auto& c : o.components()) {
        const Kinds k = KindsOf(*c);
        if (k.group && !f.group) f.group = static_cast<CanvasGroup*>(c.get());
        if (k.widget) f.widget = true;
        if (k.mask && !f.mask) f.mask = static_cast<RectMask*>(c.get());
        if (k.rect && !f.rect) f.rect = static_cast<UiRect*>(c.get());
    }
    return f;
}

// The layout pass's work on one component. The pass visits parents before children, and a
// rectangle's refresh reads only its parent's (a group's Arrange moves its children, never its own
// rectangle), so each rectangle is refreshed once, under a parent refreshed just before, instead
// of walking up its whole chain of parents again.
void LayOut(Behaviour& c, Kinds kinds) {
    if (kinds.rect) static_cast<UiRect*>(&c)->RefreshUnderFreshParent();
    if (kinds.layout) {
        auto* g = static_cast<LayoutGroup*>(&c);
        if (g->isActiveAndEnabled()) g->Arrange();
    }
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

namespace {

// What LayOutAndList's walk keeps of the objects above the one it visits, from the top down.
struct Above {
    std::vector<CanvasGroup*> groups;  // every object's canvas group (null when it has none)
    std::vector<GameObject*> widgets;  // the objects with a widget
    std::vector<Rect> masks;           // the screen rectangles of the enabled masks
    struct Pushed {
        bool widget = false, mask = false;
    };
    std::vector<UiTree::DrawnGraphic>* out = nullptr;

    // An object's group and widget count for its own graphics and those below; its mask only
    // for those below (pushed by PushMask after its own graphics).
    Pushed Push(const GameObject& o, const FirstOfKinds& f) {
        Pushed p;
        groups.push_back(f.group);
        if (f.widget) {
            widgets.push_back(const_cast<GameObject*>(&o));
            p.widget = true;
        }
        return p;
    }
    void PushMask(const FirstOfKinds& f, Pushed& p) {
        if (!f.mask || !f.mask->enabled() || !f.rect) return;
        masks.push_back(f.rect->ScreenRect());
        p.mask = true;
    }
    void Pop(const Pushed& p) {
        if (p.mask) masks.pop_back();
        if (p.widget) widgets.pop_back();
        groups.pop_back();
    }

    // The layout pass's work on the object comes first: its rectangle is then final (nothing
    // below moves it), so its mask's place can be taken for the objects below. Colours do not
    // depend on the layout.
    void Visit(GameObject& o) {
        if (o.IsDestroyed() || !o.activeInHierarchy()) return;
        const FirstOfKinds f = FindFirstOfKinds(o);
        Pushed p = Push(o, f);
        for (const auto& c : o.components()) {
            const Kinds kinds = KindsOf(*c);
            LayOut(*c, kinds);
            if (kinds.graphic) {
                auto* g = static_cast<Graphic*>(c.get());
                if (g->isActiveAndEnabled()) Add(*g);
            }
        }
        PushMask(f, p);
        // The children as they are now: nothing here adds any.
        for (GameObject* child : o.children())
            Visit(*child);
        Pop(p);
    }

    // The same values, taken in the same order, as Graphic::DrawColor and ClipRect find walking
    // up from the graphic: nearest object first.
    void Add(Graphic& g) {
        const GameObject* self = &g.gameObject();
        Selectable* widget = nullptr;
        for (auto o = widgets.rbegin(); o != widgets.rend() && !widget; ++o)
            widget = Selectable::OnObjectTargeting(**o, self);
        UiTree::DrawnGraphic d{
            &g, g.DrawColorWith(widget, Graphic::GroupAlpha(std::views::reverse(groups))),
            std::nullopt};
        for (auto m = masks.rbegin(); m != masks.rend(); ++m)
            d.clip = d.clip ? d.clip->Intersect(*m) : *m;
        out->push_back(d);
    }

    // A root canvas's own parents count as well (objects without a rectangle above it).
    void VisitRoot(GameObject& root) {
        std::vector<const GameObject*> chain;
        for (const GameObject* o = root.GetParent(); o; o = o->GetParent())
            chain.push_back(o);
        std::vector<Pushed> pushed;
        for (auto o = chain.rbegin(); o != chain.rend(); ++o) {
            const FirstOfKinds f = FindFirstOfKinds(**o);
            pushed.push_back(Push(**o, f));
            PushMask(f, pushed.back());
        }
        Visit(root);
        for (auto p = pushed.rbegin(); p != pushed.rend(); ++p)
            Pop(*p);
    }
};

}  // namespace

void UiTree::LayOutAndList(const Scene& scene, std::vector<DrawnGraphic>& out) {
    out.clear();
    thread_local Above above;  // its lists keep their room from frame to frame
    // Empty already, unless a walk was cut short by an exception.
    above.groups.clear();
    above.widgets.clear();
    above.masks.clear();
    above.out = &out;
    for (Canvas* c : RootCanvases(scene))
        above.VisitRoot(c->gameObject());
    above.out = nullptr;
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
    auto visit = [](GameObject& o) {
        for (const auto& c : o.components())
            LayOut(*c, KindsOf(*c));
    };
    for (Canvas* c : UiTree::RootCanvases(scene))
        Walk(c->gameObject(), visit);
}

}  // namespace eng
