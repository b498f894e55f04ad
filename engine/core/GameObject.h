#pragma once
// A scene object: name, tag, active flag, place in the hierarchy, transform and components.
// Objects belong to their Scene; they are removed at the end of the frame they are destroyed in.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Tag.h"
#include "engine/core/Transform.h"

namespace eng {

class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    Tag tag{*this};
    int layer = 0;
    Transform transform;

    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    GameObject* GetParent() const { return parent_; }
    // Re-parents; keeps the world placement unless worldPositionStays is false.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    const std::vector<GameObject*>& children() const { return children_; }
    // Direct child by name, or a path "a/b/c" below this object (inactive ones included).
    GameObject* FindChild(const std::string& path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Marked for removal at the end of the frame (or already removed).
    bool IsDestroyed() const { return destroyed_; }
    // A token that expires when the object is removed; see ObjectRef.
    std::weak_ptr<void> AliveToken() const { return alive_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    void AddClonedComponent(std::unique_ptr<Behaviour> c) { Attach(std::move(c)); }

    // The first component of kind T (or derived from it). Asked every frame by many
    // components, so the answer is kept per kind until a component is added.
    template <class T>
    T* GetComponent() const {
        const std::type_info* kind = &typeid(T);
        for (const auto& [k, found] : found_)
            if (k == kind) return static_cast<T*>(found);
        T* first = nullptr;
        for (auto& c : components_)
            if ((first = dynamic_cast<T*>(c.get()))) break;
        found_.emplace_back(kind, const_cast<void*>(static_cast<const void*>(first)));
        return first;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (GameObject* ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }

  private:
    friend class Scene;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* ch : children_)
            ch->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Behaviour> c);
    void RefreshActive(bool parentActive);

    Scene* scene_;
    std::uint64_t serial_ = 0;  // creation order in the scene
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    // GetComponent's answers by kind (null ones too); components are only ever added, and
    // adding one clears them.
    mutable std::vector<std::pair<const std::type_info*, void*>> found_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool removed_ = false;       // being removed right now (Scene::RemoveNow)
    bool awaitingWake_ = false;  // listed to be woken when the current build ends
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// A reference to an object that reads as null once the object has been removed.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(GameObject* o) : ptr_(o), alive_(o ? o->AliveToken() : std::weak_ptr<void>()) {}
    GameObject* get() const { return alive_.expired() ? nullptr : ptr_; }
    GameObject* operator->() const { return get(); }
    GameObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const GameObject* o) const { return get() == o; }

  private:
    GameObject* ptr_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace eng
