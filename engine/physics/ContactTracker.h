#pragma once
// Which colliders touch, step after step, and the enter/exit hooks that follow from that.
// Shared by the 2D and the 3D world. Colliders are known by serial numbers that stay the same
// while a collider is registered, so rebuilding a body does not read as leaving and entering.
#include <compare>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"

namespace eng::physics {

enum class ContactKind { Trigger, Collision };

// One pair touching after a step. Normals point toward A (away from B).
struct Touch {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    ContactKind kind = ContactKind::Collision;
    ObjectRef objectA;
    ObjectRef objectB;
    std::vector<ContactPoint> contacts;
    glm::vec3 velocityOfBRelativeToA{0.0f};
};

class ContactTracker {
  public:
    explicit ContactTracker(bool twoD) : twoD_(twoD) {}

    // After each step: every pair that touches now (any order of a and b, duplicates allowed).
    void Report(Touch touch);
    // Compares the pairs reported since the last EndStep with the step before and queues the
    // enter and exit hooks.
    void EndStep();
    // A collider left the world: its pairs end and the other side hears an exit (resolved in one
    // pass before the next step's pairs are compared, so clearing a scene stays linear).
    void Forget(std::uint64_t serial);
    bool IsTouching(std::uint64_t a, std::uint64_t b, ContactKind kind) const;
    // Runs the queued hooks (on the main thread, each behind the exception boundary).
    void Dispatch();
    void Clear();
    std::size_t livePairs() const { return live_.size(); }

  private:
    struct Key {
        std::uint64_t a;
        std::uint64_t b;
        ContactKind kind;
        auto operator<=>(const Key&) const = default;
    };
    struct Live {
        Key key;
        ObjectRef objectA;
        ObjectRef objectB;
    };
    struct Event {
        bool enter;
        bool toA;  // deliver to A
        bool toB;  // deliver to B
        Touch touch;
    };
    static Key KeyOf(std::uint64_t a, std::uint64_t b, ContactKind kind);
    static Key KeyOf(const Touch& t) { return {t.a, t.b, t.kind}; }
    static Event Exit(const Live& l, bool toA, bool toB);
    void Deliver(const Event& e, bool toA) const;
    void EndForgotten();

    bool twoD_;
    std::unordered_set<std::uint64_t> forgotten_;
    std::vector<Live> live_;  // sorted by key
    std::vector<Touch> now_;  // as reported
    std::vector<Event> queue_;
};

}  // namespace eng::physics
