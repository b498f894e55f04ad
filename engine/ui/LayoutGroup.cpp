/*
 * Arranges child rectangles in one pass for both rows and columns. Arrange collects the children,
 * settles their sizes, spreads spare room, then writes anchors, size and position to each child.
 * The axes are indices into vectors (0 for x, 1 for y), so the subclasses differ only in
 * MainAxis(). Offsets are measured downwards from the top-left corner until the last step turns
 * them into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/UiRect.h"

namespace eng {

std::vector<UiRect*> LayoutGroup::LayoutChildren() const {
    std::vector<UiRect*> out;
    for (GameObject* child : gameObject().children()) {
        if (child->IsDestroyed() || !child->activeSelf()) continue;
        UiRect* r = child->GetComponent<UiRect>();
        if (!r) continue;
        LayoutElement* e = child->GetComponent<LayoutElement>();
        // ignoreLayout counts only while its LayoutElement is enabled.
        if (e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    if (reverseArrangement) std::reverse(out.begin(), out.end());
    return out;
}

void LayoutGroup::Arrange() {
    UiRect* own = gameObject().GetComponent<UiRect>();
    if (!own) return;
    const std::vector<UiRect*> kids = LayoutChildren();
    if (kids.empty()) return;
    const int main = MainAxis();
    const int cross = 1 - main;
    const Rect area = own->rect();
    // Inner box, measured from the group's top-left corner: x to the right, y downwards.
    const glm::vec2 inner{area.width - padding.left - padding.right,
                          area.height - padding.top - padding.bottom};
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};

    std::vector<glm::vec2> sizes;
    for (UiRect* r : kids) {
        glm::vec2 s = r->size();
        if (LayoutElement* e = r->gameObject().GetComponent<LayoutElement>()) {
            if (control[0] && e->preferredWidth >= 0) s.x = e->preferredWidth;
            if (control[1] && e->preferredHeight >= 0) s.y = e->preferredHeight;
        }
        // Across the row a child fills the inner box outright, replacing even its preferred size;
        // no space is shared on this axis.
        if (control[cross] && expand[cross]) s[cross] = inner[cross];
        sizes.push_back(s);
    }
    // There is one gap fewer than children. The early return for an empty list keeps size() - 1
    // from wrapping round.
    float used = spacing * static_cast<float>(kids.size() - 1);
    for (const glm::vec2& s : sizes)
        used += s[main];
    // Spare room is split equally on top of each size. Two children of 100 with spacing 20 in 300
    // use 220, so each gains 40. When they already overflow, nothing shrinks.
    if (control[main] && expand[main] && used < inner[main]) {
        const float share = (inner[main] - used) / static_cast<float>(kids.size());
        for (glm::vec2& s : sizes)
            s[main] += share;
        used = inner[main];
    }

    // Where the block starts along the row, and each child across it, by the alignment.
    const glm::vec2 frac = AnchorFractionFromTop(childAlignment);
    // The floor of 0 makes overflowing children start at the padding edge, whatever the alignment.
    // With 80 spare and a fraction of 0.5, the block starts 40 further in.
    const float startMain =
        (main == 0 ? padding.left : padding.top) + std::max(inner[main] - used, 0.0f) * frac[main];
    float cursor = startMain;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        UiRect* r = kids[i];
        const glm::vec2 s = sizes[i];
        glm::vec2 topLeft{0.0f};  // offset of the child's top-left from the group's, y downwards
        topLeft[main] = cursor;
        topLeft[cross] = (cross == 0 ? padding.left : padding.top) +
                         std::max(inner[cross] - s[cross], 0.0f) * frac[cross];
        cursor += s[main] + spacing;

        // Both anchors on one point make sizeDelta the child's whole size.
        r->anchorMin = {0.0f, 1.0f};
        r->anchorMax = {0.0f, 1.0f};
        r->sizeDelta = s;
        // Moves from the top-left corner to the pivot and flips y to point up. A 100x40 child with
        // a centre pivot and top-left at (10, 20) gets (60, -40).
        r->SetAnchoredPosition(
            {topLeft.x + r->pivot.x * s.x, -(topLeft.y + (1.0f - r->pivot.y) * s.y)});
    }
}

}  // namespace eng
