#pragma once
// The objects of the running game. Loading a scene (SceneManager) replaces the objects that are
// not kept alive across loads.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameLists.h"
#include "engine/core/GameObject.h"

namespace eng {

class Engine;

// Thrown (after logging) by a scene message to a missing object or operation; it ends the
// sending step at the nearest exception boundary.
class SceneMessageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Scene {
  public:
    explicit Scene(Engine& engine) : engine_(engine) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }

    GameObject& CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Copies an object with its children and components; the copy is placed under `parent`
    // (the original's parent when null) at the original's local placement.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Removed at the end of this frame (after `delay` seconds of scaled time when given).
    void Destroy(GameObject* object, double delay = 0.0);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);
    bool IsKeptAcrossLoads(const GameObject* object) const;

    // Lookups. Find and FindWithTag see only objects active in the hierarchy.
    GameObject* Find(const std::string& name) const;
    GameObject* FindIncludingInactive(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
    // The same, hidden objects included (destroyed ones are not).
    GameObject* FindWithTagIncludingInactive(const std::string& tag) const;
    std::vector<GameObject*> FindAllWithTagIncludingInactive(const std::string& tag) const;
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->IsDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (T* t : o->GetComponents<T>())
                out.push_back(t);
        }
        return out;
    }

    // Every attached component of kind T (destroyed ones excluded), in the order they were
    // attached, from a list the scene keeps up to date (ComponentRegistry.h): for code that visits
    // a kind every frame. Check isActiveAndEnabled() on each.
    template <class T>
    const std::vector<T*>& ComponentsOfType() const {
        return registries_.template Of<T>(behaviours_);
    }
    // A number that changes whenever a component is attached or removed (objects made with
    // components or destroyed included), unique across scenes.
    std::uint64_t componentsStamp() const { return registries_.stamp(); }
    // A number that changes whenever the tree of objects changes: an object made, re-parented,
    // shown or hidden in the hierarchy, destroyed or removed; unique across scenes. With
    // componentsStamp, a walk of the tree that keeps what it found knows it would find the same.
    std::uint64_t treeStamp() const { return treeStamp_; }
    void TreeChanged() { treeStamp_ = NextTreeStamp(); }

    // Scene messages: calls the operation on every component of the named (active) object that
    // exposes it. A missing object or operation is logged and throws SceneMessageError.
    void SendMessage(const std::string& objectName, const std::string& operation);
    void SendMessage(const std::string& objectName, const std::string& operation,
                     const std::string& argument);
    // The same, on an object already at hand.
    void SendMessageTo(GameObject& object, const std::string& operation,
                       const std::string* argument);

    // Every live object in creation order (destroyed ones excluded).
    std::vector<GameObject*> Objects() const;
    std::vector<GameObject*> Roots() const;
    std::size_t ObjectCount() const { return objects_.size(); }

    // --- engine side ---
    // While building, components are not woken until EndBuild().
    void BeginBuild();
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    // Destroys every object not kept across loads, at once.
    void ClearForLoad();
    void ClearAll();
    void ProcessDestroyed();
    void TickDelayedDestroys(double time);
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
    // The components each per-frame hook calls (FrameLists.h).
    FrameLists& frameLists() { return frameLists_; }
    // A component's enabled flag or its object's activity changed.
    void ComponentStateChanged(Behaviour& b) { frameLists_.Refresh(b); }
    void OnComponentAttached(Behaviour* b);
    void WakeObject(GameObject& object);
    void WakeComponent(Behaviour& component);
    // Start() of every component that is active and enabled and not started yet. The list of
    // components not started yet is only walked again after something could have made one of
    // them eligible (a component attached or enabled, an object activated): MarkStartsDue.
    void RunPendingStarts();
    void MarkStartsDue() { startsDue_ = true; }
    void NotifyActivated(GameObject& object);
    // An object's tag was set to something else (Tag.h).
    void TagChanged(GameObject& object, const std::string& old);
    void NotifyDeactivated(GameObject& object);

  private:
    void MarkDestroyed(GameObject* object);
    void DisableComponents(GameObject& object);
    void RemoveNow(const std::vector<GameObject*>& victims);
    GameObject& CopySubtree(const GameObject& original, GameObject* parent);
    // The objects carrying `tag` (destroyed ones too, until removed) in creation order; null for
    // "Untagged", which is not kept.
    const std::vector<GameObject*>* Tagged(const std::string& tag) const;
    // The first `most` of them that `keep` accepts.
    template <class Keep>
    std::vector<GameObject*> AllWithTag(const std::string& tag, Keep keep,
                                        std::size_t most = SIZE_MAX) const;

    Engine& engine_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::uint64_t nextObjectSerial_ = 1;
    static std::uint64_t NextTreeStamp();
    std::uint64_t treeStamp_ = NextTreeStamp();
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;  // by creation order
    std::vector<Behaviour*> behaviours_;
    mutable ComponentRegistries registries_;
    FrameLists frameLists_;
    std::vector<Behaviour*> unstarted_;  // not started yet (maybe inactive or disabled)
    std::vector<GameObject*> pendingDestroy_;
    struct DelayedDestroy {
        ObjectRef object;
        double at;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<ObjectRef> kept_;
    int buildDepth_ = 0;
    bool startsDue_ = true;
    std::vector<GameObject*> builtObjects_;
};

}  // namespace eng
