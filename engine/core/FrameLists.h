#pragma once
// The components the frame loop calls: for each of Update, LateUpdate and FixedUpdate, the
// components that override it and are active and enabled right now, in the order they were
// attached. The scene keeps the lists as components are attached, enabled, disabled, activated,
// deactivated and removed, so a frame walks only what runs, not every component of the scene.
//
// A walk (ForEach) keeps the order of a walk over every component checking each one at its turn:
// a component enabled or activated during the walk is called when its turn comes, one disabled,
// deactivated or destroyed before its turn is not, and components attached during the walk wait
// for the next one.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FrameHooks.h"

namespace eng {

class FrameLists {
  public:
    // Gives a newly attached component its place in the attach order and lists it if it runs.
    void Attached(Behaviour& b);
    // Lists or unlists a component after its enabled flag or its object's activity changed.
    void Refresh(Behaviour& b);
    // Unlists the components that have been destroyed.
    void RemoveDestroyed();

    // Calls f(Behaviour*) for each listed component of `hook`, as described above.
    template <class F>
    void ForEach(FrameHook hook, F&& f) {
        const List& list = lists_[IndexOf(hook)];
        const std::uint64_t end = nextSerial_;
        std::uint64_t changes = list.changes;
        std::uint64_t last = 0;  // serial of the component called last
        std::size_t i = 0;
        for (;;) {
            if (list.changes != changes) {  // the list moved under us: find our place again
                changes = list.changes;
                i = UpperBound(list, last);
            }
            if (i >= list.items.size()) return;
            Behaviour* b = list.items[i++];
            if (b->serial_ >= end) return;
            last = b->serial_;
            f(b);
        }
    }

    // How many components `hook` lists now (for tests and benchmarks).
    std::size_t Count(FrameHook hook) const { return lists_[IndexOf(hook)].items.size(); }

  private:
    struct List {
        std::vector<Behaviour*> items;  // by serial
        std::uint64_t changes = 0;      // bumped by every insertion and removal
    };
    static constexpr int IndexOf(FrameHook hook) {
        return hook == kUpdateHook ? 0 : hook == kLateUpdateHook ? 1 : 2;
    }
    static std::size_t UpperBound(const List& list, std::uint64_t serial);
    static bool Runs(const Behaviour& b);

    List lists_[kFrameHookCount];
    std::uint64_t nextSerial_ = 1;
};

}  // namespace eng
