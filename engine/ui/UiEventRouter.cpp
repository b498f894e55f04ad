/*
 * Follows one pointer from press to release and chooses the objects that hear of it. PointerDown
 * fixes a press target and a drag target by walking up from the object hit; PointerMove and
 * PointerUp then work with those two, and do nothing unless a press has landed. BeginDrag may end
 * the press early, when the two targets differ. Calls to handlers go through Deliver with an event
 * that Event() fills from the current state.
 */
#include "engine/ui/UiEventRouter.h"

#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

// Disabled components do not count, so the upward walk passes them and may settle on a parent.
template <class Handler>
bool HasHandler(const GameObject& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return true;
    return false;
}

// The first object from `hit` upwards with a live component implementing Handler.
template <class Handler>
GameObject* FindReceiver(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->GetParent())
        if (HasHandler<Handler>(*o)) return o;
    return nullptr;
}

template <class Handler, class F>
void Deliver(GameObject* target, const char* step, F&& f) {
    if (!target || target->IsDestroyed()) return;
    // The components are listed before any handler runs, so a handler that adds one does not
    // disturb the loop.
    std::vector<Behaviour*> list;
    for (const auto& c : target->components())
        list.push_back(c.get());
    for (Behaviour* b : list) {
        // Asked just before each call, because an earlier handler may have disabled this
        // component.
        if (!b->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(b))
            RunGuarded(b->DescribeForLog(), step, [&] { f(*h); });
    }
}

}  // namespace

PointerEvent UiEventRouter::Event() const {
    PointerEvent e;
    e.position = last_;
    e.pressPosition = pressPosition_;
    e.delta = delta_;
    e.pressTarget = pressTarget_.get();
    e.dragTarget = dragTarget_.get();
    e.dragging = dragging_;
    return e;
}

bool UiEventRouter::PointerDown(Scene& scene, glm::vec2 position) {
    // A press still under way is dropped here, and its targets hear neither a release nor an end
    // of drag.
    Cancel();
    UiLayout::Update(scene);
    GameObject* hit = UiTree::Raycast(scene, position);
    // After the Cancel above, a miss leaves the router inactive, so the moves and release that
    // follow are ignored.
    if (!hit) return false;
    active_ = true;
    pressPosition_ = last_ = position;
    delta_ = glm::vec2(0.0f);
    // Either target may be null, as for a plain picture with no handler above it; the press still
    // counts as the interface's.
    pressTarget_ = ObjectRef(FindReceiver<UiPointerHandler>(hit));
    dragTarget_ = ObjectRef(FindReceiver<UiDragHandler>(hit));
    eligibleForClick_ = pressTarget_.get() != nullptr;
    inside_ = true;
    const PointerEvent e = Event();
    Deliver<UiPointerHandler>(pressTarget_.get(), "OnUiPointerDown",
                              [&](UiPointerHandler& h) { h.OnUiPointerDown(e); });
    // Sliders follow the finger from the press on.
    bool immediate = false;
    Deliver<UiDragHandler>(dragTarget_.get(), "UsesDragThreshold", [&](UiDragHandler& h) {
        immediate = immediate || !h.UsesDragThreshold();
    });
    if (immediate) BeginDrag(scene);
    return true;
}

void UiEventRouter::BeginDrag(Scene&) {
    dragging_ = true;
    GameObject* press = pressTarget_.get();
    GameObject* drag = dragTarget_.get();
    // A slider is both targets, so it keeps its press while dragged.
    if (press && drag != press) {
        // The drag belongs to another receiver (a scroll view under a button): the press ends.
        eligibleForClick_ = false;
        const PointerEvent up = Event();
        Deliver<UiPointerHandler>(press, "OnUiPointerUp",
                                  [&](UiPointerHandler& h) { h.OnUiPointerUp(up); });
        // Without this, PointerUp would send the same receiver a second OnUiPointerUp.
        pressTarget_ = ObjectRef();
    }
    const PointerEvent e = Event();
    Deliver<UiDragHandler>(drag, "OnBeginDrag", [&](UiDragHandler& h) { h.OnBeginDrag(e); });
}

void UiEventRouter::PointerMove(Scene& scene, glm::vec2 position) {
    if (!active_ || position == last_) return;
    delta_ = position - last_;
    last_ = position;
    if (GameObject* press = pressTarget_.get()) {
        UiLayout::Update(scene);
        // Receivers are compared, not the graphics hit, so moving onto a child graphic without a
        // handler of its own still counts as inside.
        const bool over = FindReceiver<UiPointerHandler>(UiTree::Raycast(scene, position)) == press;
        if (over != inside_) {
            inside_ = over;
            const PointerEvent e = Event();
            Deliver<UiPointerHandler>(
                press, over ? "OnUiPointerEnter" : "OnUiPointerExit",
                [&](UiPointerHandler& h) { over ? h.OnUiPointerEnter(e) : h.OnUiPointerExit(e); });
        }
    }
    // The straight distance from the press counts, not the path travelled: with a threshold of 10,
    // a move of (6, 8) is exactly enough.
    if (!dragging_ && dragTarget_.get() && glm::length(position - pressPosition_) >= dragThreshold)
        BeginDrag(scene);
    // Not an alternative to the step above: the move that starts a drag also sends its first
    // OnDrag.
    if (dragging_) {
        const PointerEvent e = Event();
        Deliver<UiDragHandler>(dragTarget_.get(), "OnDrag", [&](UiDragHandler& h) { h.OnDrag(e); });
    }
}

void UiEventRouter::PointerUp(Scene& scene, glm::vec2 position) {
    if (!active_) return;
    // The release point is handled as a last move, so enter, exit and drag handlers hear of it
    // before the release.
    PointerMove(scene, position);
    delta_ = glm::vec2(0.0f);
    if (GameObject* press = pressTarget_.get()) {
        const PointerEvent e = Event();
        Deliver<UiPointerHandler>(press, "OnUiPointerUp",
                                  [&](UiPointerHandler& h) { h.OnUiPointerUp(e); });
        // The release handlers may have changed the interface, so the layout is renewed before
        // asking what lies under the pointer.
        UiLayout::Update(scene);
        if (eligibleForClick_ &&
            FindReceiver<UiPointerHandler>(UiTree::Raycast(scene, position)) == press)
            Deliver<UiPointerHandler>(pressTarget_.get(), "OnUiPointerClick",
                                      [&](UiPointerHandler& h) { h.OnUiPointerClick(e); });
    }
    if (dragging_) {
        const PointerEvent e = Event();
        Deliver<UiDragHandler>(dragTarget_.get(), "OnEndDrag",
                               [&](UiDragHandler& h) { h.OnEndDrag(e); });
    }
    Cancel();
}

// The last and press positions keep their old values, which is harmless as PointerDown sets both
// before they are read again.
void UiEventRouter::Cancel() {
    active_ = dragging_ = eligibleForClick_ = inside_ = false;
    pressTarget_ = ObjectRef();
    dragTarget_ = ObjectRef();
    delta_ = glm::vec2(0.0f);
}

}  // namespace eng
