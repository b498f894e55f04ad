/*
 * Turns the pairs reported in a step into enter and exit hooks by comparing them with the pairs
 * that were live before. Report puts each pair into one fixed order and collects it, EndStep
 * merges the collected list with the live list and queues events, and Dispatch delivers them.
 * Colliders that leave are only noted at first; their pairs are ended at the start of the next
 * EndStep or Dispatch. Both lists must be sorted by the same key for the merge and for the lookup
 * in IsTouching.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/Behaviour.h"

namespace eng::physics {
namespace {

using Hook = void (Behaviour::*)(const Collision&);

struct HookInfo {
    Hook hook;
    const char* name;
};

HookInfo HookFor(bool twoD, ContactKind kind, bool enter) {
    if (kind == ContactKind::Trigger) {
        if (twoD)
            return enter ? HookInfo{&Behaviour::OnTriggerEnter2D, "OnTriggerEnter2D"}
                         : HookInfo{&Behaviour::OnTriggerExit2D, "OnTriggerExit2D"};
        return enter ? HookInfo{&Behaviour::OnTriggerEnter, "OnTriggerEnter"}
                     : HookInfo{&Behaviour::OnTriggerExit, "OnTriggerExit"};
    }
    if (twoD)
        return enter ? HookInfo{&Behaviour::OnCollisionEnter2D, "OnCollisionEnter2D"}
                     : HookInfo{&Behaviour::OnCollisionExit2D, "OnCollisionExit2D"};
    return enter ? HookInfo{&Behaviour::OnCollisionEnter, "OnCollisionEnter"}
                 : HookInfo{&Behaviour::OnCollisionExit, "OnCollisionExit"};
}

// A receiver hears hooks while it is active and not destroyed; the other side must still
// exist (a removed object is never handed to a hook) and not be on its way out.
bool CanReceive(const ObjectRef& ref) {
    GameObject* o = ref.get();
    return o && !o->IsDestroyed() && o->activeInHierarchy();
}
bool CanBeNamed(const ObjectRef& ref) {
    GameObject* o = ref.get();
    return o && !o->IsDestroyed();
}

}  // namespace

// The smaller serial goes first, so (7, 3) and (3, 7) give the same key. The kind is part of the
// key: a pair going from trigger to collision reads as one exit and one enter.
ContactTracker::Key ContactTracker::KeyOf(std::uint64_t a, std::uint64_t b, ContactKind kind) {
    return a < b ? Key{a, b, kind} : Key{b, a, kind};
}

void ContactTracker::Report(Touch touch) {
    // Two shapes of the same collider do not make a pair.
    if (touch.a == touch.b) return;
    // Normals and velocity are stated relative to A, so swapping the sides must negate both. A
    // pair reported as (7, 3) with normal (0, 1, 0) is stored as (3, 7) with normal (0, -1, 0).
    if (touch.a > touch.b) {
        std::swap(touch.a, touch.b);
        std::swap(touch.objectA, touch.objectB);
        for (ContactPoint& p : touch.contacts)
            p.normal = -p.normal;
        touch.velocityOfBRelativeToA = -touch.velocityOfBRelativeToA;
    }
    now_.push_back(std::move(touch));
}

ContactTracker::Event ContactTracker::Exit(const Live& l, bool toA, bool toB) {
    Touch t;
    t.a = l.key.a;
    t.b = l.key.b;
    t.kind = l.key.kind;
    t.objectA = l.objectA;
    t.objectB = l.objectB;
    return {false, toA, toB, std::move(t)};
}

void ContactTracker::EndStep() {
    // Must come before the merge, which would otherwise end the same pairs with an exit to both
    // sides.
    EndForgotten();
    // Sorted vectors rather than maps: a pile of bodies reports many pairs every step.
    std::stable_sort(now_.begin(), now_.end(),
                     [](const Touch& x, const Touch& y) { return KeyOf(x) < KeyOf(y); });
    // Duplicates are neighbours after the sort, and since it is stable the first one reported is
    // kept, with its contacts.
    now_.erase(std::unique(now_.begin(), now_.end(),
                           [](const Touch& x, const Touch& y) { return KeyOf(x) == KeyOf(y); }),
               now_.end());
    // Pairs that ended, then pairs that began, each in serial order (deterministic).
    std::vector<Live> next;
    next.reserve(now_.size());
    std::vector<Event> begun;
    std::size_t i = 0;
    // Walks both sorted lists at once. With 1-2 and 3-4 live and 1-2 and 5-6 reported, 1-2 carries
    // over silently, 3-4 is passed on the way to 5-6 and gets an exit, and 5-6 becomes an enter.
    for (Touch& t : now_) {
        Key key = KeyOf(t);
        while (i < live_.size() && live_[i].key < key)
            queue_.push_back(Exit(live_[i++], true, true));
        if (i < live_.size() && live_[i].key == key) {
            next.push_back(std::move(live_[i++]));
            continue;
        }
        next.push_back({key, t.objectA, t.objectB});
        begun.push_back({true, true, true, std::move(t)});
    }
    // Live pairs beyond the last reported key have ended too; with nothing reported this ends them
    // all.
    while (i < live_.size())
        queue_.push_back(Exit(live_[i++], true, true));
    for (Event& e : begun)
        queue_.push_back(std::move(e));
    // Built in the order of the sorted reports, so the live list stays sorted by key.
    live_ = std::move(next);
    now_.clear();
}

void ContactTracker::Forget(std::uint64_t serial) {
    forgotten_.insert(serial);
}

void ContactTracker::EndForgotten() {
    if (forgotten_.empty()) return;
    // The erase keeps the order of the remaining pairs, so the list needs no new sort. If both
    // sides left, the queued event has no receiver and delivers nothing.
    std::erase_if(live_, [&](const Live& l) {
        bool aLeft = forgotten_.count(l.key.a) > 0;
        bool bLeft = forgotten_.count(l.key.b) > 0;
        if (!aLeft && !bLeft) return false;
        // Only a side that stays hears about it.
        queue_.push_back(Exit(l, !aLeft, !bLeft));
        return true;
    });
    forgotten_.clear();
}

// Answers from the live list: a new pair shows up after EndStep, and a pair of a forgotten
// collider counts until EndForgotten has run.
bool ContactTracker::IsTouching(std::uint64_t a, std::uint64_t b, ContactKind kind) const {
    Key key = KeyOf(a, b, kind);
    auto it = std::lower_bound(live_.begin(), live_.end(), key,
                               [](const Live& l, const Key& k) { return l.key < k; });
    return it != live_.end() && it->key == key;
}

void ContactTracker::Dispatch() {
    // Picks up colliders forgotten since EndStep, so their exits go out in this round.
    EndForgotten();
    // Taking the queue first means that whatever hooks cause to be queued waits for a later call
    // and cannot disturb this loop.
    std::vector<Event> events = std::move(queue_);
    queue_.clear();
    for (const Event& e : events) {
        if (e.toA) Deliver(e, true);
        if (e.toB) Deliver(e, false);
    }
}

void ContactTracker::Deliver(const Event& e, bool toA) const {
    const ObjectRef& self = toA ? e.touch.objectA : e.touch.objectB;
    const ObjectRef& other = toA ? e.touch.objectB : e.touch.objectA;
    if (!CanReceive(self) || !CanBeNamed(other)) return;
    Collision c;
    c.other = other.get();
    c.contacts = e.touch.contacts;
    c.relativeVelocity = e.touch.velocityOfBRelativeToA;
    // The touch is stored as A sees it, so B gets the opposite signs. If A rests and B moves at
    // (0, -3, 0), A hears (0, -3, 0) and B hears (0, 3, 0).
    if (!toA) {
        for (ContactPoint& p : c.contacts)
            p.normal = -p.normal;
        c.relativeVelocity = -c.relativeVelocity;
    }
    HookInfo hook = HookFor(twoD_, e.touch.kind, e.enter);
    // Hooks may add components, destroy either object or switch it off: look again each time.
    for (std::size_t i = 0;; ++i) {
        if (!CanReceive(self) || !CanBeNamed(other)) return;
        GameObject* o = self.get();
        // The size is read again on each pass, so a component appended by a hook is reached in
        // this same delivery.
        if (i >= o->components().size()) return;
        Behaviour* b = o->components()[i].get();
        if (!b->isActiveAndEnabled()) continue;
        RunHook(*b, hook.name, [&] { (b->*hook.hook)(c); });
    }
}

void ContactTracker::Clear() {
    forgotten_.clear();
    live_.clear();
    now_.clear();
    queue_.clear();
}

}  // namespace eng::physics
