#pragma once
// The components of one kind that a scene holds, kept up to date as components are attached and
// removed, so that code visiting a kind every frame (the mixer's audio sources, the drawers'
// renderers) walks a short list instead of casting every behaviour of the scene.
//
//   for (AudioSource* s : scene.ComponentsOfType<AudioSource>())
//       if (s->isActiveAndEnabled()) ...
//
// A kind's list is built the first time it is asked for (one scan), then kept: each attached
// component is offered to every list once, and removed components leave them. Lists hold the
// components in the order they were attached; the caller checks isActiveAndEnabled().
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class ComponentRegistries {
  public:
    template <class T>
    const std::vector<T*>& Of(const std::vector<Behaviour*>& all) {
        auto [it, added] = lists_.try_emplace(std::type_index(typeid(T)));
        if (added) {
            auto list = std::make_unique<List<T>>();
            for (Behaviour* b : all)
                list->Offer(b);
            it->second = std::move(list);
        }
        return static_cast<List<T>*>(it->second.get())->items;
    }
    void Attached(Behaviour* b) {
        stamp_ = NextStamp();
        for (auto& [type, list] : lists_)
            list->Offer(b);
    }
    // Drops every component that the predicate names (the removed ones).
    template <class Pred>
    void RemoveIf(Pred removed) {
        stamp_ = NextStamp();
        for (auto& [type, list] : lists_)
            list->RemoveIf([&](Behaviour* b) { return removed(b); });
    }

    // Changes whenever a component is attached or removed, and is never the same for two
    // registries: a drawer that keeps what it found in the scene checks it to know the scene's
    // components are the ones it saw.
    std::uint64_t stamp() const { return stamp_; }

  private:
    static std::uint64_t NextStamp() {
        static std::atomic<std::uint64_t> next{0};
        return ++next;
    }
    std::uint64_t stamp_ = NextStamp();
    struct ListBase {
        virtual ~ListBase() = default;
        virtual void Offer(Behaviour* b) = 0;
        virtual void RemoveIf(const std::function<bool(Behaviour*)>& removed) = 0;
    };
    template <class T>
    struct List final : ListBase {
        std::vector<T*> items;
        void Offer(Behaviour* b) override {
            if (auto* t = dynamic_cast<T*>(b)) items.push_back(t);
        }
        void RemoveIf(const std::function<bool(Behaviour*)>& removed) override {
            std::erase_if(items, [&](T* t) { return removed(t); });
        }
    };
    std::unordered_map<std::type_index, std::unique_ptr<ListBase>> lists_;
};

}  // namespace eng
