/*
 * Owns the objects of a scene and drives their components from waking to removal. New objects and
 * components wake at once, or together when the outermost build ends; Start comes later, in
 * RunPendingStarts. Destroying normally only flags a subtree and queues its root, and
 * ProcessDestroyed later hands the queue to RemoveNow, which runs the last hooks, clears the
 * scene's lists and frees the memory. Hooks may re-enter nearly any method here, so flags are set
 * before a hook is called and state is checked again after it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace eng {

Scene::~Scene() {
    ClearAll();
}

// One counter serves all scenes, so two scenes do not share a stamp. The first value is 1, which
// leaves 0 free.
std::uint64_t Scene::NextTreeStamp() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

GameObject& Scene::CreateObject(const std::string& name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, name);
    GameObject& ref = *object;
    // Serials rise in the same order as objects_, so a list sorted by serial is in creation order.
    ref.serial_ = nextObjectSerial_++;
    if (parent) {
        ref.parent_ = parent;
        ref.transform.parent_ = &parent->transform;
        parent->children_.push_back(&ref);
        // A new object is active itself, so its state in the hierarchy is simply its parent's.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    objects_.push_back(std::move(object));
    TreeChanged();
    if (buildDepth_ > 0) {
        builtObjects_.push_back(&ref);
        ref.awaitingWake_ = true;
    }
    return ref;
}

void Scene::BeginBuild() {
    ++buildDepth_;
}

void Scene::EndBuild() {
    // Only the outermost end wakes anything: at depth 2 this drops to 1 and returns. An EndBuild
    // without a matching BeginBuild is ignored.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    // The list is emptied and the marks are cleared before any hook runs, so a hook can begin a
    // build of its own or activate one of these objects again.
    std::vector<GameObject*> built = std::move(builtObjects_);
    builtObjects_.clear();
    for (GameObject* o : built)
        o->awaitingWake_ = false;
    // An Awake may remove an object later in the list; the references then read as null instead of
    // dangling.
    std::vector<ObjectRef> refs(built.begin(), built.end());
    for (ObjectRef& r : refs)
        if (GameObject* o = r.get(); o && !o->destroyed_ && o->activeInHierarchy_) WakeObject(*o);
}

// Registers the component everywhere before waking it, so its Awake already finds it in the
// scene's lists.
void Scene::OnComponentAttached(Behaviour* b) {
    behaviours_.push_back(b);
    unstarted_.push_back(b);
    registries_.Attached(b);
    frameLists_.Attached(*b);
    startsDue_ = true;
    GameObject& o = b->gameObject();
    // Only the new component: when it is added from a sibling's Awake, that sibling's OnEnable
    // must still come after its own Awake has returned.
    if (buildDepth_ == 0 && o.activeInHierarchy_ && !o.destroyed_) WakeComponent(*b);
}

// Walks by index and reads the size again each turn, because a hook may add components and move
// the vector's storage. The checks are repeated too, since a hook may deactivate, destroy or
// remove the object; alive is tested first, before the object is touched.
void Scene::WakeObject(GameObject& object) {
    ObjectRef alive(&object);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        if (!alive || object.destroyed_ || !object.activeInHierarchy_) return;
        WakeComponent(*object.components_[i]);
    }
}

void Scene::WakeComponent(Behaviour& c) {
    GameObject& object = c.gameObject();
    ObjectRef alive(&object);
    if (c.destroyed_) return;
    if (!c.awoken_) {
        // Set before the call, so that a nested wake of the same component does not run Awake
        // twice.
        c.awoken_ = true;
        RunHook(c, "Awake", [&] { c.Awake(); });
        if (!alive) return;  // Awake removed its own object
    }
    // Everything is tested after Awake, which may have disabled the component or deactivated its
    // object. enabledCalled_ pairs the hooks: OnEnable runs only while it is false, OnDisable only
    // while it is true.
    if (c.enabled_ && !c.enabledCalled_ && object.activeInHierarchy_ && !object.destroyed_ &&
        !c.destroyed_) {
        c.enabledCalled_ = true;
        RunHook(c, "OnEnable", [&] { c.OnEnable(); });
    }
}

void Scene::NotifyActivated(GameObject& object) {
    startsDue_ = true;
    if (buildDepth_ > 0) {
        // The mark keeps an object from being queued twice, for instance when it is created and
        // then activated within one build.
        if (!object.awaitingWake_) {
            object.awaitingWake_ = true;
            builtObjects_.push_back(&object);
        }
        return;
    }
    WakeObject(object);
}

void Scene::RunPendingStarts() {
    if (!startsDue_) return;  // nothing has become active or enabled since the last pass
    // Cleared before the loop, so anything activated by a Start sets it again and the next pass
    // looks once more.
    startsDue_ = false;
    // A Start may add components: they are appended and started in this same pass.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            RunHook(*b, "Start", [&] { b->Start(); });
        }
    }
    // Components that are still inactive or disabled stay listed for a later pass.
    std::erase_if(unstarted_, [](const Behaviour* b) { return b->started_ || b->destroyed_; });
}

void Scene::NotifyDeactivated(GameObject& object) {
    DisableComponents(object);
}

// Sequences stop for each component, even one whose OnEnable never ran. Calls held by the Invoker
// are not cancelled here; RunDue does not run them while the object is inactive.
void Scene::DisableComponents(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* c = object.components_[i].get();
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            RunHook(*c, "OnDisable", [&] { c->OnDisable(); });
        }
        engine_.sequences().StopAll(c);
    }
}

// Flags the whole subtree at once, so the finders skip it from now on, but queues only its root,
// because RemoveNow walks down from there.
void Scene::MarkDestroyed(GameObject* object) {
    if (!object || object->destroyed_) return;
    TreeChanged();
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (GameObject* c : o->children_)
            stack.push_back(c);
    }
    pendingDestroy_.push_back(object);
}

void Scene::Destroy(GameObject* object, double delay) {
    if (!object || object->destroyed_) return;
    if (delay > 0.0) {
        // Held by reference, so if the object is removed before its time, the entry is merely
        // dropped.
        delayedDestroy_.push_back({ObjectRef(object), engine_.time().time + delay});
        return;
    }
    MarkDestroyed(object);
}

void Scene::DestroyImmediate(GameObject* object) {
    if (!object) return;
    MarkDestroyed(object);
    // Taken off the queue, because it is removed right here and must not be handed to RemoveNow
    // again by ProcessDestroyed.
    std::erase(pendingDestroy_, object);
    RemoveNow({object});
}

void Scene::TickDelayedDestroys(double time) {
    std::vector<GameObject*> due;
    // The small tolerance absorbs rounding: an entry for 2.0 is due at 1.9999995. Objects are
    // marked only after the list has been filtered, so the list is not in the middle of an edit
    // when marking starts.
    std::erase_if(delayedDestroy_, [&](DelayedDestroy& d) {
        if (!d.object) return true;
        if (time + 1e-6 < d.at) return false;
        due.push_back(d.object.get());
        return true;
    });
    for (GameObject* o : due)
        MarkDestroyed(o);
}

void Scene::ProcessDestroyed() {
    // OnDisable and OnDestroy may destroy further objects, which land in the emptied queue and are
    // taken by the next round.
    while (!pendingDestroy_.empty()) {
        std::vector<GameObject*> victims = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        RemoveNow(victims);
    }
}

// Works in a fixed order: collect the subtrees, run the hooks, erase the pointers held elsewhere,
// then free. The removed_ and destroyed_ flags set on the way are what the later filters select
// by.
void Scene::RemoveNow(const std::vector<GameObject*>& victims) {
    // Every object of the victims' subtrees, once, parents first.
    std::vector<GameObject*> all;
    for (GameObject* v : victims) {
        std::vector<GameObject*> stack{v};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            // Reached twice when a victim lies inside another victim's subtree; the flag keeps it
            // to one entry.
            if (o->removed_) continue;
            o->removed_ = true;
            o->destroyed_ = true;
            all.push_back(o);
            // Pushed in reverse because the stack pops the last one first: children A, B are
            // pushed as B, A, so A and its subtree come before B.
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
                stack.push_back(*it);
        }
    }
    if (all.empty()) return;
    TreeChanged();
    Scheduler& sequences = engine_.sequences();
    Invoker& invoker = engine_.invoker();
    for (GameObject* o : all) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Behaviour* c = o->components_[i].get();
            // Teardown mirrors waking: OnDisable only after an OnEnable, OnDestroy only for a
            // component that was awoken. Sequences and delayed calls are stopped in between, so
            // neither outlives the component.
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                RunHook(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            sequences.StopAll(c);
            invoker.Cancel(c);
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                RunHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->destroyed_ = true;
        }
    }
    // Components added by the hooks above go too; nothing may keep a pointer to any of them.
    // Each step here is linear in what it touches, so removing many objects at once is cheap.
    std::unordered_set<GameObject*> parents;
    // A second round, since a hook may have added a component or scheduled a new call after its
    // owner was handled above.
    for (GameObject* o : all) {
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            sequences.Forget(c.get());
            invoker.Cancel(c.get());
        }
        if (o->parent_ && !o->parent_->removed_) parents.insert(o->parent_);
    }
    // Each surviving parent is filtered once: removing 1000 children of one parent takes one pass
    // over its list, not 1000.
    for (GameObject* p : parents)
        std::erase_if(p->children_, [](const GameObject* c) { return c->removed_; });
    // These filters read flags through the stored pointers, so they must all run before the
    // objects are freed.
    std::erase_if(behaviours_, [](const Behaviour* b) { return b->destroyed_; });
    for (auto it = tagged_.begin(); it != tagged_.end();) {
        std::erase_if(it->second, [](const GameObject* o) { return o->removed_; });
        it = it->second.empty() ? tagged_.erase(it) : std::next(it);
    }
    registries_.RemoveIf([](const Behaviour* b) { return b->destroyed_; });
    frameLists_.RemoveDestroyed();
    std::erase_if(unstarted_, [](const Behaviour* b) { return b->destroyed_; });
    std::erase_if(builtObjects_, [](const GameObject* o) { return o->removed_; });
    std::erase_if(pendingDestroy_, [](const GameObject* o) { return o->removed_; });
    // The objects still exist here, so their references have not expired; removed_ has to be
    // tested as well.
    std::erase_if(kept_, [](const ObjectRef& r) {
        const GameObject* o = r.get();
        return !o || o->removed_;
    });
    // Release the objects last: hooks above may still have looked at them.
    std::vector<std::unique_ptr<GameObject>> doomed;
    doomed.reserve(all.size());
    // Moved out first, so destructors run when objects_ is already complete and consistent, not
    // halfway through the filtering.
    std::erase_if(objects_, [&](std::unique_ptr<GameObject>& o) {
        if (!o->removed_) return false;
        doomed.push_back(std::move(o));
        return true;
    });
    doomed.clear();
}

void Scene::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_)
        object = object->parent_;  // the whole root is kept
    if (!IsKeptAcrossLoads(object)) kept_.emplace_back(object);
}

// Looks up through the ancestors, so anything below a kept root counts as kept.
bool Scene::IsKeptAcrossLoads(const GameObject* object) const {
    for (; object; object = object->parent_)
        for (const ObjectRef& r : kept_)
            if (r.get() == object) return true;
    return false;
}

void Scene::ClearForLoad() {
    // Collected before removing, because RemoveNow edits objects_. Roots already destroyed are
    // added by the second loop even if they were kept; the first loop skips them, so none is
    // listed twice.
    std::vector<GameObject*> victims;
    for (auto& o : objects_)
        if (!o->parent_ && !o->destroyed_ && !IsKeptAcrossLoads(o.get()))
            victims.push_back(o.get());
    for (auto& o : objects_)
        if (!o->parent_ && o->destroyed_) victims.push_back(o.get());
    RemoveNow(victims);
    ProcessDestroyed();
    // Delayed destroys of objects that survive the load stay in force.
    std::erase_if(delayedDestroy_, [](DelayedDestroy& d) { return !d.object; });
}

void Scene::ClearAll() {
    // Emptied first, since this time kept objects go as well.
    kept_.clear();
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->parent_) roots.push_back(o.get());
    if (!roots.empty()) RemoveNow(roots);
    ProcessDestroyed();
    delayedDestroy_.clear();
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name) return o.get();
    return nullptr;
}

// Expects object.tag to hold the new value already, with the former one in old. Each list is
// sorted by serial, so tag searches give creation order whatever the order of tagging: adding
// serial 5 to a list of 2 and 7 gives 2, 5, 7.
void Scene::TagChanged(GameObject& object, const std::string& old) {
    // An object being removed must not enter the index again, or its pointer would stay there
    // after the object is freed.
    if (object.removed_) return;
    auto bySerial = [](const GameObject* a, const GameObject* b) {
        return a->serial_ < b->serial_;
    };
    if (old != Tag::kUntagged) {
        auto it = tagged_.find(old);
        if (it != tagged_.end()) {
            std::vector<GameObject*>& list = it->second;
            auto at = std::lower_bound(list.begin(), list.end(), &object, bySerial);
            if (at != list.end() && *at == &object) list.erase(at);
            if (list.empty()) tagged_.erase(it);
        }
    }
    if (object.tag != Tag::kUntagged) {
        std::vector<GameObject*>& list = tagged_[object.tag.str()];
        list.insert(std::upper_bound(list.begin(), list.end(), &object, bySerial), &object);
    }
}

// Null means that this tag is not indexed and the caller must scan objects_; an indexed tag that
// nobody carries gives an empty list instead.
const std::vector<GameObject*>* Scene::Tagged(const std::string& tag) const {
    if (tag == Tag::kUntagged) return nullptr;
    static const std::vector<GameObject*> kNone;
    auto it = tagged_.find(tag);
    return it == tagged_.end() ? &kNone : &it->second;
}

template <class Keep>
std::vector<GameObject*> Scene::AllWithTag(const std::string& tag, Keep keep,
                                           std::size_t most) const {
    std::vector<GameObject*> out;
    // Returns false once enough are found. With most = 1, a rejected object leaves the size at 0
    // and the search goes on; the first accepted one ends it.
    auto offer = [&](GameObject* o) {
        if (keep(*o)) out.push_back(o);
        return out.size() < most;
    };
    if (const std::vector<GameObject*>* list = Tagged(tag)) {
        for (GameObject* o : *list)
            if (!offer(o)) break;
    } else {  // "Untagged": most objects, not kept by tag
        for (auto& o : objects_)
            if (o->tag == tag && !offer(o.get())) break;
    }
    // The result is a separate vector, so callers may retag or destroy objects while walking it.
    return out;
}

namespace {
bool Live(const GameObject& o) {
    return !o.IsDestroyed();
}
bool LiveAndActive(const GameObject& o) {
    return !o.IsDestroyed() && o.activeInHierarchy();
}
GameObject* First(const std::vector<GameObject*>& found) {
    return found.empty() ? nullptr : found.front();
}
}  // namespace

GameObject* Scene::FindWithTag(const std::string& tag) const {
    return First(AllWithTag(tag, LiveAndActive, 1));
}

std::vector<GameObject*> Scene::FindAllWithTag(const std::string& tag) const {
    return AllWithTag(tag, LiveAndActive);
}

GameObject* Scene::FindWithTagIncludingInactive(const std::string& tag) const {
    return First(AllWithTag(tag, Live, 1));
}

std::vector<GameObject*> Scene::FindAllWithTagIncludingInactive(const std::string& tag) const {
    return AllWithTag(tag, Live);
}

// A snapshot in creation order, which stays unchanged when objects are created or destroyed
// afterwards.
std::vector<GameObject*> Scene::Objects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        if (!o->destroyed_) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->parent_) out.push_back(o.get());
    return out;
}

// Reaches only an active object, the first created with that name. A missing target is logged and
// also thrown, so the caller cannot overlook it.
void Scene::SendMessage(const std::string& objectName, const std::string& operation) {
    GameObject* o = Find(objectName);
    if (!o) {
        std::string msg = "scene message '" + operation + "': no object named '" + objectName + "'";
        LogError(msg);
        throw SceneMessageError(msg);
    }
    SendMessageTo(*o, operation, nullptr);
}

void Scene::SendMessage(const std::string& objectName, const std::string& operation,
                        const std::string& argument) {
    GameObject* o = Find(objectName);
    if (!o) {
        std::string msg = "scene message '" + operation + "': no object named '" + objectName + "'";
        LogError(msg);
        throw SceneMessageError(msg);
    }
    // Passed as a pointer so that an empty argument still differs from no argument, which is null.
    SendMessageTo(*o, operation, &argument);
}

// Offers the operation to each component that is not destroyed, and more than one may take it; it
// is an error only if none does.
void Scene::SendMessageTo(GameObject& object, const std::string& operation,
                          const std::string* argument) {
    int called = 0;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Behaviour* c = object.components_[i].get();
        if (c->destroyed_) continue;
        bool ok = argument ? c->CallOperation(operation, *argument) : c->CallOperation(operation);
        if (ok) ++called;
    }
    if (called == 0) {
        std::string msg =
            "scene message '" + operation + "': object '" + object.name + "' has no such operation";
        LogError(msg);
        throw SceneMessageError(msg);
    }
}

// Without a parent the copy becomes a sibling of the original. The build holds back Awake and
// OnEnable until the whole subtree exists, so hooks can already find the copied children.
GameObject& Scene::Instantiate(const GameObject& original, GameObject* parent) {
    BeginBuild();
    GameObject& copy = CopySubtree(original, parent ? parent : original.parent_);
    EndBuild();
    return copy;
}

GameObject& Scene::CopySubtree(const GameObject& original, GameObject* parent) {
    GameObject& copy = CreateObject(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.transform.localPosition = original.transform.localPosition;
    copy.transform.localRotation = original.transform.localRotation;
    copy.transform.localScale = original.transform.localScale;
    copy.activeSelf_ = original.activeSelf_;
    // Computed here because CreateObject assumed an active object. It must be settled before the
    // children are copied, as they start from this value: an inactive copy under an active parent
    // gives true && false, so its children start inactive too.
    copy.activeInHierarchy_ = (parent ? parent->activeInHierarchy_ : true) && copy.activeSelf_;
    for (auto& c : original.components_) {
        if (c->destroyed_) continue;
        if (auto clone = c->Clone())
            copy.Attach(std::move(clone));
        else
            LogWarning("copy of '" + original.name + "': " + c->TypeName() + " cannot be copied");
    }
    std::vector<GameObject*> kids = original.children_;
    for (GameObject* child : kids)
        if (!child->destroyed_) CopySubtree(*child, &copy);
    return copy;
}

}  // namespace eng
