#include "engine/ui/UiTree.h"

#include <algorithm>
#include <ranges>
#include <typeinfo>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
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

namespace {

// The root canvases into a list that keeps its room (the walks ask every frame). A stable sort
// by sortingOrder: lower first, equal ones in creation order. There are a handful of canvases, so
// they are sorted in place, one at a time, with no buffer; the result is the one order that is
// sorted and keeps equal ones in creation order.
void RootCanvasesInto(const Scene& scene, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Canvas::EnabledCanvases())
        if (&c->scene() == &scene && c->isActiveAndEnabled() && !c->gameObject().IsDestroyed() &&
            IsRootCanvasObject(c->gameObject()))
            out.push_back(c);
    for (std::size_t i = 1; i < out.size(); ++i)
        for (std::size_t j = i; j > 0 && out[j]->sortingOrder < out[j - 1]->sortingOrder; --j)
            std::swap(out[j], out[j - 1]);
}

}  // namespace

std::vector<Canvas*> UiTree::RootCanvases(const Scene& scene) {
    std::vector<Canvas*> out;
    RootCanvasesInto(scene, out);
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

// What a walk of the interface finds, in walk order, kept while the scene's tree and components
// stay as they were (Scene::treeStamp, componentsStamp) and the root canvases are the same: the
// interface is walked every frame, and finding the same objects and the kinds of their
// components again was a good part of an idle frame. What can change without either stamp (the
// rectangles, enabled flags, alphas, the widgets' targets) is read at each walk.
struct Plan {
    struct Part {  // a component the walk works on
        Behaviour* component;
        Kinds kinds;
    };
    struct Widgets {  // an object's widgets in selectables, in the order of its components
        std::size_t first = 0, end = 0;
    };
    struct Object {  // an object visited (active, not destroyed), before its children
        GameObject* object;
        FirstOfKinds first;
        Widgets widgets;
        std::size_t firstPart, endPart;  // its components in parts
        std::size_t end;                 // past its subtree in objects
    };
    struct Above {  // an object above a root canvas
        FirstOfKinds first;
        Widgets widgets;
    };
    struct Root {
        std::size_t object;                // in objects
        std::size_t firstAbove, endAbove;  // its parents in above, from the top down
    };
    const Scene* scene = nullptr;
    std::uint64_t tree = 0, components = 0;
    std::vector<Canvas*> canvases;
    std::vector<Root> roots;
    std::vector<Object> objects;
    std::vector<Part> parts;
    std::vector<Above> above;
    std::vector<Selectable*> selectables;

    bool Fits(const Scene& s, const std::vector<Canvas*>& now) const {
        return scene == &s && tree == s.treeStamp() && components == s.componentsStamp() &&
               canvases == now;
    }
    void Take(const Scene& s, const std::vector<Canvas*>& now) {
        scene = &s;
        tree = s.treeStamp();
        components = s.componentsStamp();
        canvases = now;
        roots.clear();
        objects.clear();
        parts.clear();
        above.clear();
        selectables.clear();
        for (Canvas* c : now) {
            Root r{objects.size(), above.size(), 0};
            std::vector<const GameObject*> chain;
            for (const GameObject* o = c->gameObject().GetParent(); o; o = o->GetParent())
                chain.push_back(o);
            for (auto o = chain.rbegin(); o != chain.rend(); ++o)
                above.push_back({FindFirstOfKinds(**o), WidgetsOf(**o)});
            r.endAbove = above.size();
            roots.push_back(r);
            TakeFrom(c->gameObject());
        }
    }
    void TakeFrom(GameObject& o) {
        if (o.IsDestroyed() || !o.activeInHierarchy()) return;
        const std::size_t at = objects.size();
        objects.push_back({&o, FindFirstOfKinds(o), WidgetsOf(o), parts.size(), 0, 0});
        for (const auto& c : o.components()) {
            const Kinds k = KindsOf(*c);
            if (k.rect || k.layout || k.graphic) parts.push_back({c.get(), k});
        }
        objects[at].endPart = parts.size();
        for (GameObject* child : o.children())
            TakeFrom(*child);
        objects[at].end = objects.size();
    }
    Widgets WidgetsOf(const GameObject& o) {
        Widgets w{selectables.size(), 0};
        for (const auto& c : o.components())
            if (KindsOf(*c).widget) selectables.push_back(static_cast<Selectable*>(c.get()));
        w.end = selectables.size();
        return w;
    }
    // The widget among these whose target is the object `graphic`, as
    // Selectable::OnObjectTargeting finds it on their object.
    Selectable* Targeting(const Widgets& w, const GameObject* graphic) const {
        for (std::size_t i = w.first; i < w.end; ++i)
            if (selectables[i]->targetGraphicObject() == graphic) return selectables[i];
        return nullptr;
    }
};

// What LayOutAndList's walk keeps of the objects above the one it visits, from the top down.
struct Above {
    std::vector<CanvasGroup*> groups;    // every object's canvas group (null when it has none)
    std::vector<Plan::Widgets> widgets;  // of the objects with a widget
    const Plan* plan = nullptr;
    std::vector<Rect> masks;  // the screen rectangles of the enabled masks
    struct Pushed {
        bool widget = false, mask = false;
    };
    std::vector<UiTree::DrawnGraphic>* out = nullptr;

    // An object's group and widget count for its own graphics and those below; its mask only
    // for those below (pushed by PushMask after its own graphics).
    Pushed Push(const FirstOfKinds& f, const Plan::Widgets& w) {
        Pushed p;
        groups.push_back(f.group);
        if (f.widget) {
            widgets.push_back(w);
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
    // below moves it), so its mask's place can be taken for the objects below, and so is its
    // transform, whose world matrix is taken for its graphics under the parent's taken just
    // before. Colours do not depend on the layout.
    void Visit(const Plan& plan, std::size_t at, bool root) {
        const Plan::Object& o = plan.objects[at];
        Pushed p = Push(o.first, o.widgets);
        const std::size_t listed = out->size();
        for (std::size_t i = o.firstPart; i < o.endPart; ++i) {
            const Plan::Part& c = plan.parts[i];
            LayOut(*c.component, c.kinds);
            if (c.kinds.graphic) {
                auto* g = static_cast<Graphic*>(c.component);
                if (g->isActiveAndEnabled()) Add(*g);
            }
        }
        const Transform& t = o.object->transform;
        // A root canvas's parents are no part of the walk: its whole chain is asked.
        const glm::mat4 world = root ? t.WorldMatrix() : t.WorldMatrixUnderFreshParent();
        for (std::size_t i = listed; i < out->size(); ++i)
            (*out)[i].world = world;
        PushMask(o.first, p);
        for (std::size_t child = at + 1; child < o.end; child = plan.objects[child].end)
            Visit(plan, child, false);
        Pop(p);
    }

    // The same values, taken in the same order, as Graphic::DrawColor and ClipRect find walking
    // up from the graphic: nearest object first.
    void Add(Graphic& g) {
        const GameObject* self = &g.gameObject();
        Selectable* widget = nullptr;
        for (auto o = widgets.rbegin(); o != widgets.rend() && !widget; ++o)
            widget = plan->Targeting(*o, self);
        UiTree::DrawnGraphic d{
            &g, g.DrawColorWith(widget, Graphic::GroupAlpha(std::views::reverse(groups))),
            std::nullopt};
        for (auto m = masks.rbegin(); m != masks.rend(); ++m)
            d.clip = d.clip ? d.clip->Intersect(*m) : *m;
        out->push_back(d);
    }

    // A root canvas's own parents count as well (objects without a rectangle above it).
    void VisitRoot(const Plan& plan, const Plan::Root& root) {
        const std::size_t from = pushed.size();
        for (std::size_t i = root.firstAbove; i < root.endAbove; ++i) {
            const Plan::Above& a = plan.above[i];
            pushed.push_back(Push(a.first, a.widgets));
            PushMask(a.first, pushed.back());
        }
        Visit(plan, root.object, true);
        while (pushed.size() > from) {
            Pop(pushed.back());
            pushed.pop_back();
        }
    }
    std::vector<Pushed> pushed;  // for the objects above the root canvases
};

}  // namespace

void UiTree::LayOutAndList(const Scene& scene, std::vector<DrawnGraphic>& out) {
    out.clear();
    thread_local Above above;  // its lists keep their room from frame to frame
    // Empty already, unless a walk was cut short by an exception.
    above.groups.clear();
    above.widgets.clear();
    above.masks.clear();
    above.pushed.clear();
    above.out = &out;
    thread_local Plan plan;
    thread_local std::vector<Canvas*> canvases;
    RootCanvasesInto(scene, canvases);
    if (!plan.Fits(scene, canvases)) plan.Take(scene, canvases);
    above.plan = &plan;
    for (const Plan::Root& root : plan.roots)
        above.VisitRoot(plan, root);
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
