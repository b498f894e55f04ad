/*
 * Moves a content rectangle behind a viewport by drag, glide, spring or a normalized position.
 * Drag handlers place the content from the pointer, and LateUpdate measures its speed meanwhile,
 * then uses that speed for the glide after release. Edge checks compare two boxes in the
 * viewport's own space through OffsetToFit. The moves all end in MoveContentTo, which applies the
 * axis locks and notifies listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/UiRect.h"

namespace eng {

UiRect* ScrollRect::content() const {
    GameObject* o = content_.get();
    return o ? o->GetComponent<UiRect>() : nullptr;
}

UiRect* ScrollRect::viewport() const {
    GameObject* o = viewport_.get();
    // Without a viewport object, this object's own rectangle serves as the viewport.
    return (o ? o : &gameObject())->GetComponent<UiRect>();
}

ScrollRect::Box ScrollRect::ViewBox() {
    const Rect r = viewport()->rect();
    return {r.min(), r.max()};
}

// Callers check content() first, since it is used here without a null test.
ScrollRect::Box ScrollRect::ContentBox() {
    UiRect* c = content();
    UiRect* v = viewport();
    // Corners of the content taken into the viewport's space through the screen.
    const Rect s = c->ScreenRect();
    Box b{v->ScreenToLocalPoint(s.min()), v->ScreenToLocalPoint(s.max())};
    const Box view = ViewBox();
    const glm::vec2 pivot = c->pivot;
    for (int i = 0; i < 2; ++i) {
        // A content 100 high in a view of 400 lacks 300. With pivot y = 1 all of it is added
        // below, so the top edge stays put.
        const float missing = (view.max[i] - view.min[i]) - (b.max[i] - b.min[i]);
        if (missing > 0) {
            // Small content counts as view-sized around its pivot, so it rests at one edge.
            b.min[i] -= missing * pivot[i];
            b.max[i] += missing * (1.0f - pivot[i]);
        }
    }
    return b;
}

// Gives the correction that, added after `delta`, makes the content cover the view again; zero
// means no gap. With the view at 0..400 and the content moved to 100..1100, the result is -100.
glm::vec2 ScrollRect::OffsetToFit(glm::vec2 delta) {
    glm::vec2 offset{0.0f};
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Box c = ContentBox();
    const Box v = ViewBox();
    for (int i = 0; i < 2; ++i) {
        // A locked axis reports no offset, so it neither springs nor clamps.
        if ((i == 0 && !horizontal) || (i == 1 && !vertical)) continue;
        const float lo = c.min[i] + delta[i], hi = c.max[i] + delta[i];
        if (lo > v.min[i])
            offset[i] = v.min[i] - lo;
        else if (hi < v.max[i])
            offset[i] = v.max[i] - hi;
    }
    return offset;
}

void ScrollRect::MoveContentTo(glm::vec2 position) {
    UiRect* c = content();
    const glm::vec2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // LateUpdate calls this every frame, so without this test listeners would be called while
    // nothing moves.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
    if (!content() || !isActiveAndEnabled()) return;
    dragging_ = true;
    // Taking hold of the content stops a running glide.
    velocity_ = glm::vec2(0.0f);
    pointerStart_ = viewport()->ScreenToLocalPoint(e.position);
    contentStart_ = content()->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
    if (!dragging_ || !content()) return;
    const glm::vec2 pointer = viewport()->ScreenToLocalPoint(e.position);
    // Measured from the start of the drag, not from the last event, so resistance at an edge does
    // not build up and the content meets the pointer again on the way back.
    glm::vec2 target = contentStart_ + (pointer - pointerStart_);
    const glm::vec2 now = content()->anchoredPosition();
    // An elastic drag aimed 100 past an edge gets an offset of -100 and ends 50 past it; a clamped
    // one stops at the edge.
    const glm::vec2 offset = OffsetToFit(target - now);
    if (movementType == ScrollMovement::Clamped) {
        target += offset;
    } else if (movementType == ScrollMovement::Elastic) {
        // Past an edge the content follows the finger only half way.
        target += offset * 0.5f;
    }
    MoveContentTo(target);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    // velocity_ is kept, and LateUpdate carries it on as the glide.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = glm::vec2(0.0f);
    // Forgetting the previous position keeps a move made while disabled from being measured as
    // speed.
    havePrevious_ = false;
}

void ScrollRect::LateUpdate() {
    UiRect* c = content();
    if (!c) return;
    // Unscaled time keeps scrolling independent of the game's time scale. The check below also
    // protects the division by dt.
    const float dt = static_cast<float>(time().unscaledDeltaTime);
    if (dt <= 0) return;
    glm::vec2 position = c->anchoredPosition();
    if (!dragging_) {
        const glm::vec2 offset = OffsetToFit(glm::vec2(0.0f));
        glm::vec2 next = position;
        for (int i = 0; i < 2; ++i) {
            if (movementType == ScrollMovement::Elastic && offset[i] != 0.0f) {
                // Spring back towards the edge; the glide ends there.
                const float k = 1.0f - std::exp(-dt / std::max(elasticity, 1e-3f));
                next[i] += offset[i] * k;
                velocity_[i] = 0.0f;
            } else if (inertia && velocity_[i] != 0.0f) {
                // decelerationRate is the share of speed left after one second, so two half-second
                // steps slow it as much as one full step. Below 1 unit per second the glide stops.
                velocity_[i] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[i]) < 1.0f) velocity_[i] = 0.0f;
                next[i] += velocity_[i] * dt;
            } else {
                velocity_[i] = 0.0f;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            // Checks the planned position before it is applied, so the content never shows past an
            // edge, and ends the glide on the axis that hit it.
            const glm::vec2 fix = OffsetToFit(next - position);
            for (int i = 0; i < 2; ++i)
                if (fix[i] != 0.0f) velocity_[i] = 0.0f;
            next += fix;
        }
        MoveContentTo(next);
        // Read back because a locked axis may have refused part of the move.
        position = c->anchoredPosition();
    } else if (inertia && havePrevious_) {
        // While dragged, the velocity follows how fast the content moves.
        const glm::vec2 measured = (position - previousPosition_) / dt;
        // Blends in the new speed to smooth out jitter: a 0.02 s frame takes 20% of the
        // difference, and 0.1 s or longer takes all of it.
        velocity_ += (measured - velocity_) * std::min(dt * 10.0f, 1.0f);
    }
    previousPosition_ = position;
    havePrevious_ = true;
}

glm::vec2 ScrollRect::normalizedPosition() {
    if (!content()) return glm::vec2(0.0f);
    const Box c = ContentBox();
    const Box v = ViewBox();
    glm::vec2 out{0.0f};
    for (int i = 0; i < 2; ++i) {
        const float room = (c.max[i] - c.min[i]) - (v.max[i] - v.min[i]);
        // Content 1000 wide in a view of 400 has 600 of room; with its low edge 150 before the
        // view's, the result is 0.25. Without room, the answer is 0 or 1.
        out[i] = room > 0.0f ? (v.min[i] - c.min[i]) / room : (v.min[i] > c.min[i] ? 1.0f : 0.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content()) return;
    const Box c = ContentBox();
    const Box v = ViewBox();
    glm::vec2 delta{0.0f};
    for (int i = 0; i < 2; ++i) {
        const float room = (c.max[i] - c.min[i]) - (v.max[i] - v.min[i]);
        if (room <= 0.0f) continue;
        // Inverts normalizedPosition: 0.25 with 600 of room puts the low edge 150 before the
        // view's. The input is not clamped here, and an axis without room stays where it is.
        const float wantMin = v.min[i] - position[i] * room;
        delta[i] = wantMin - c.min[i];
    }
    MoveContentTo(content()->anchoredPosition() + delta);
    // Ends any glide, which would otherwise carry the content away from the position just set.
    velocity_ = glm::vec2(0.0f);
}

}  // namespace eng
