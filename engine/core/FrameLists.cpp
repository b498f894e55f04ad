/*
 * Keeps one list per frame hook, sorted by attach serial, and updates it when a component's state
 * changes. The listed_ flag records the last outcome, so repeated refreshes cost nothing, and the
 * change counters tell a running ForEach to find its place again.
 */
#include "engine/core/FrameLists.h"

#include "engine/core/GameObject.h"

namespace eng {
namespace {
// Same order as IndexOf, because Refresh uses the position here as the index into lists_.
constexpr FrameHook kHooks[kFrameHookCount] = {kUpdateHook, kLateUpdateHook, kFixedUpdateHook};
}

bool FrameLists::Runs(const Behaviour& b) {
    return b.frameHooks_ != 0 && b.isActiveAndEnabled();
}

std::size_t FrameLists::UpperBound(const List& list, std::uint64_t serial) {
    auto it = std::upper_bound(list.items.begin(), list.items.end(), serial,
                               [](std::uint64_t s, const Behaviour* b) { return s < b->serial_; });
    return static_cast<std::size_t>(it - list.items.begin());
}

void FrameLists::Attached(Behaviour& b) {
    b.serial_ = nextSerial_++;
    b.frameHooks_ = b.FrameHooks() & kAllFrameHooks;
    b.listed_ = false;
    Refresh(b);
}

void FrameLists::Refresh(Behaviour& b) {
    if (b.serial_ == 0) return;  // not attached to a scene yet
    const bool runs = Runs(b);
    if (runs == b.listed_) return;
    b.listed_ = runs;
    for (int h = 0; h < kFrameHookCount; ++h) {
        if ((b.frameHooks_ & kHooks[h]) == 0) continue;
        List& list = lists_[h];
        // Serials are unique, so searching for serial - 1 finds the component itself or its
        // insertion place: with 2, 5, 9 listed, 7 goes in before 9.
        auto at = list.items.begin() + static_cast<std::ptrdiff_t>(UpperBound(list, b.serial_ - 1));
        if (runs) {
            list.items.insert(at, &b);
        } else if (at != list.items.end() && *at == &b) {
            list.items.erase(at);
        }
        ++list.changes;
    }
}

void FrameLists::RemoveDestroyed() {
    for (List& list : lists_) {
        const std::size_t before = list.items.size();
        // Tests destroyed_ rather than listed_, since a component with several hooks must leave
        // each list, and the first one already clears listed_.
        std::erase_if(list.items, [](Behaviour* b) {
            if (!b->destroyed_) return false;
            b->listed_ = false;
            return true;
        });
        if (list.items.size() != before) ++list.changes;
    }
}

}  // namespace eng
