/*
 * Keeps delayed calls in one list, in the order asked for, plus an index from each owner to its
 * entries; the two must stay in step. RunDue makes a single pass over the list. While it runs,
 * cancelling only marks entries, since erasing one could invalidate the iterator or the end mark
 * of the pass; Sweep erases the marked ones afterwards.
 */
#include "engine/core/Invoker.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

namespace eng {

void Invoker::Invoke(Behaviour* owner, const std::string& name, double delay, double rate) {
    if (!owner->HasOperation(name)) return;  // an unregistered name does nothing
    // A negative delay counts as 0: at time 5, a delay of -2 is due at 5, not 3.
    calls_.push_back({owner, name, time_.time + std::max(0.0, delay), rate});
    byOwner_[owner].push_back(std::prev(calls_.end()));
}

void Invoker::Cancel(const Behaviour* owner) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    if (running_ > 0) {
        for (CallList::iterator it : owned->second)
            it->cancelled = true;
        return;
    }
    for (CallList::iterator it : owned->second)
        calls_.erase(it);
    byOwner_.erase(owned);
}

void Invoker::Cancel(const Behaviour* owner, const std::string& name) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    // Gathered first, because Drop edits owned->second and may erase the owner's whole entry.
    std::vector<CallList::iterator> matching;
    for (CallList::iterator it : owned->second)
        if (it->name == name) matching.push_back(it);
    for (CallList::iterator it : matching) {
        if (running_ > 0)
            it->cancelled = true;
        else
            Drop(it);
    }
}

bool Invoker::IsInvoking(const Behaviour* owner, const std::string& name) const {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return false;
    return std::any_of(owned->second.begin(), owned->second.end(),
                       [&](CallList::iterator it) { return !it->cancelled && it->name == name; });
}

void Invoker::RunDue() {
    if (calls_.empty()) return;
    ++running_;
    // Calls asked for during this pass wait for the next frame; nothing is erased meanwhile.
    const CallList::iterator last = std::prev(calls_.end());
    for (CallList::iterator it = calls_.begin();; ++it) {
        if (!it->cancelled && time_.time + 1e-6 >= it->due) {
            Behaviour* owner = it->owner;
            std::string name = it->name;
            // Updated before the operation runs. A repeating call advances one rate per pass: due
            // 1.0 with rate 0.5 at time 2.2 runs once and is next due at 1.5, so it catches up
            // over later frames.
            if (it->rate > 0)
                it->due += it->rate;
            else
                it->cancelled = true;
            // Delayed calls run even on disabled components, but not on inactive objects.
            if (owner->gameObject().activeInHierarchy())
                RunHook(*owner, name.c_str(), [&] { owner->CallOperation(name); });
        }
        if (it == last) break;
    }
    --running_;
    Sweep();
}

void Invoker::Sweep() {
    for (CallList::iterator it = calls_.begin(); it != calls_.end();) {
        CallList::iterator next = std::next(it);
        if (it->cancelled) Drop(it);
        it = next;
    }
}

void Invoker::Drop(CallList::iterator it) {
    auto owned = byOwner_.find(it->owner);
    if (owned != byOwner_.end()) {
        std::erase(owned->second, it);
        if (owned->second.empty()) byOwner_.erase(owned);
    }
    calls_.erase(it);
}

}  // namespace eng
