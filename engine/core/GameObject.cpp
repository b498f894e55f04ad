/*
 * Keeps the object tree and each object's effective activity, which is its own flag combined with
 * its parent's. Activation and reparenting both end in RefreshActive, which passes a change down
 * the subtree and reports it to the scene.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <sstream>

#include "engine/core/Scene.h"

namespace eng {

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value || destroyed_) return;
    activeSelf_ = value;
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend on this object only through this value, so an unchanged result ends the walk
    // here.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    scene_->TreeChanged();
    // Walked by index, so the loop stays valid if the list grows during a call. The new state is
    // already stored by now.
    for (std::size_t i = 0; i < components_.size(); ++i)
        scene_->ComponentStateChanged(*components_[i]);
    if (now) {
        scene_->NotifyActivated(*this);
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->RefreshActive(true);
    } else {
        scene_->NotifyDeactivated(*this);
        for (std::size_t i = 0; i < children_.size(); ++i)
            children_[i]->RefreshActive(false);
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refusing the object itself and its descendants keeps the tree free of cycles, which the
    // parent walks need in order to end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    // The world placement must be read before relinking, because afterwards it would be worked out
    // from the new parent.
    glm::vec3 pos = transform.GetPosition();
    glm::quat rot = transform.GetRotation();
    glm::vec3 scale = transform.GetLossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    transform.parent_ = parent_ ? &parent_->transform : nullptr;
    if (parent_) parent_->children_.push_back(this);
    scene_->TreeChanged();
    if (worldPositionStays) {
        transform.SetPosition(pos);
        transform.SetRotation(rot);
        glm::vec3 ps = parent_ ? parent_->transform.GetLossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 becomes local 3. An axis where the parent's
        // scale is zero keeps the world value, avoiding a division by zero.
        for (int i = 0; i < 3; ++i)
            transform.localScale[i] = ps[i] != 0.0f ? scale[i] / ps[i] : scale[i];
    }
    // The new parent may differ in activity, so the move itself can activate or deactivate the
    // subtree.
    RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

// Descends one level per name, taking the first match that is not destroyed; inactive children
// count too. An empty path yields no parts and so returns null.
GameObject* GameObject::FindChild(const std::string& path) const {
    std::stringstream ss(path);
    std::string part;
    const GameObject* at = this;
    while (std::getline(ss, part, '/')) {
        const GameObject* next = nullptr;
        for (GameObject* c : at->children_)
            if (!c->destroyed_ && c->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

// An object is not its own child, which is why SetParent tests for that separately.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Behaviour> c) {
    c->object_ = this;
    Behaviour* raw = c.get();
    components_.push_back(std::move(c));
    // Emptied before the scene hears of the component, so nothing kept from the earlier set of
    // components is used from then on.
    found_.clear();
    scene_->OnComponentAttached(raw);
}

}  // namespace eng
