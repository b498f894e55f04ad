#pragma once
// The physics worlds' record of each object that has a body or colliders: kept in the order the
// objects joined (stepping and hooks follow it) and found by object.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace eng::physics {

// Actor needs the fields `GameObject* object` and `ObjectRef ref`.
template <class Actor>
class ActorIndex {
  public:
    Actor* Find(const GameObject& o) const {
        auto it = byObject_.find(&o);
        return it == byObject_.end() ? nullptr : it->second;
    }
    // The object's actor, made (with its object and reference set) when it has none yet.
    Actor& GetOrAdd(GameObject& o) {
        if (Actor* a = Find(o)) return *a;
        auto a = std::make_unique<Actor>();
        a->object = &o;
        a->ref = ObjectRef(&o);
        Actor& ref = *a;
        byObject_[&o] = &ref;
        actors_.push_back(std::move(a));
        return ref;
    }
    void Erase(Actor& a) {
        byObject_.erase(a.object);
        std::erase_if(actors_, [&](const std::unique_ptr<Actor>& p) { return p.get() == &a; });
    }
    void Clear() {
        actors_.clear();
        byObject_.clear();
    }

    std::size_t size() const { return actors_.size(); }
    const std::unique_ptr<Actor>& operator[](std::size_t i) const { return actors_[i]; }
    auto begin() { return actors_.begin(); }
    auto end() { return actors_.end(); }
    auto begin() const { return actors_.begin(); }
    auto end() const { return actors_.end(); }

  private:
    std::vector<std::unique_ptr<Actor>> actors_;
    std::unordered_map<const GameObject*, Actor*> byObject_;
};

}  // namespace eng::physics
