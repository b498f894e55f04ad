/*
 * Turns queued pointer and key events into the state of one frame, then delivers the pointer to
 * whoever should hear it. BeginFrame first takes as much of the queue as one frame may show, which
 * sets the edges, and Route then acts on them. The receiver found at the press is kept in
 * pressOnUi_ and pressed_ until the release, so drags and the release are not looked up anew.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTree.h"

namespace eng {
namespace {

enum class Hook { Down, Drag, Up };

void SendPointerHook(GameObject& object, Hook hook) {
    // The list is taken before the first hook runs, so components added by a hook are not called
    // in this round.
    std::vector<Behaviour*> list;
    for (const auto& c : object.components())
        list.push_back(c.get());
    const char* step = hook == Hook::Down   ? "OnPointerDown"
                       : hook == Hook::Drag ? "OnPointerDrag"
                                            : "OnPointerUp";
    for (Behaviour* b : list) {
        // Checked anew for each component, since an earlier hook may have destroyed the object or
        // disabled a later component.
        if (object.IsDestroyed() || !b->isActiveAndEnabled()) continue;
        RunGuarded(b->DescribeForLog(), step, [&] {
            switch (hook) {
                case Hook::Down:
                    b->OnPointerDown();
                    break;
                case Hook::Drag:
                    b->OnPointerDrag();
                    break;
                case Hook::Up:
                    b->OnPointerUp();
                    break;
            }
        });
    }
}

}  // namespace

Input* Input::Find(Engine& engine) {
    return engine.GetSubsystem<Input>();
}

Input* Input::Current() {
    Engine* e = Engine::Current();
    return e ? Find(*e) : nullptr;
}

void Input::SetPointer(bool down, glm::vec2 position) {
    // The key is a filler; isKey is false, so it is not read.
    queue_.push_back({false, down, position, KeyCode::Escape});
    queuedDown_ = down;
}

void Input::MovePointer(glm::vec2 position) {
    // Uses the state after everything queued, not pointerDown_: following a press still in the
    // queue, pointerDown_ would be false and the move would be read as a release.
    SetPointer(queuedDown_, position);
}

void Input::InjectKey(KeyCode key, bool down) {
    queue_.push_back({true, down, {}, key});
}

Touch Input::GetTouch(int index) const {
    Touch t;
    // Any other index, or no touch this frame, gives a default Touch, whose phase is Stationary;
    // check touchCount() to tell it from a resting finger.
    if (index != 0 || touchCount() == 0) return t;
    t.position = position_;
    t.deltaPosition = delta_;
    if (pointerDownEdge_)
        t.phase = TouchPhase::Began;
    else if (pointerUpEdge_)
        t.phase = TouchPhase::Ended;
    else
        t.phase = delta_ != glm::vec2(0.0f) ? TouchPhase::Moved : TouchPhase::Stationary;
    return t;
}

int Input::AddPicker(Picker picker) {
    // Ids count up from 1 and a removed one is not handed out again.
    pickers_.emplace_back(++lastPickerId_, std::move(picker));
    return lastPickerId_;
}

void Input::RemovePicker(int id) {
    std::erase_if(pickers_, [id](const auto& p) { return p.first == id; });
}

std::optional<PickHit> Input::PickAt(const Scene& scene, glm::vec2 screen) const {
    Camera* camera = Camera::Main(scene);
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screen);
    std::optional<PickHit> best;
    for (std::size_t i = 0; i < pickers_.size(); ++i) {
        std::optional<PickHit> hit;
        // A picker that throws leaves hit empty and is passed over like one that found nothing.
        RunGuarded("input", "picker", [&] { hit = pickers_[i].second(ray, screen); });
        if (!hit || !hit->object || hit->object->IsDestroyed() || !hit->object->activeInHierarchy())
            continue;
        // The strict comparison lets the picker registered first win when distances are equal.
        if (!best || hit->distance < best->distance) best = hit;
    }
    return best;
}

bool Input::IsPointerOverUi(const Scene& scene) const {
    UiLayout::Update(scene);
    return UiTree::Raycast(scene, position_) != nullptr;
}

// Example: down at A, move to B, up at B are queued together. The first frame takes the press at A
// and stops at the move; the second takes the move and the release, both at B.
void Input::TakeQueuedChanges() {
    const glm::vec2 before = position_;
    pointerDownEdge_ = pointerUpEdge_ = false;
    keyDown_.reset();
    keyUp_.reset();
    bool pointerChanged = false;
    std::bitset<kKeys> keyChanged;
    while (!queue_.empty()) {
        // The event is copied and popped only at the end of the pass, so a break leaves it at the
        // front for the next frame.
        const Event e = queue_.front();
        if (!e.isKey) {
            // After its change of state the pointer waits for the next frame, moves included.
            if (pointerChanged) break;
            if (e.down != pointerDown_) {
                pointerDown_ = e.down;
                (e.down ? pointerDownEdge_ : pointerUpEdge_) = true;
                pointerChanged = true;
                ++playerActions_;
            } else if (pointerSeen_ && e.position != position_) {
                ++playerActions_;
            }
            pointerSeen_ = true;
            position_ = e.position;
        } else {
            const std::size_t k = Index(e.key);
            if (e.down != keys_[k]) {
                // This holds back everything queued behind it too, other keys and the pointer
                // included, which keeps the injected order. An event that repeats the key's
                // current state is dropped without an edge.
                if (keyChanged[k]) break;
                keys_[k] = e.down;
                (e.down ? keyDown_ : keyUp_)[k] = true;
                keyChanged[k] = true;
                ++playerActions_;
            }
        }
        queue_.pop_front();
    }
    delta_ = position_ - before;
}

void Input::Route(Scene& scene) {
    // The frame of the press sends no drag; the held branch starts with the following frame.
    if (pointerDownEdge_) {
        pressed_ = ObjectRef();
        pressOnUi_ = router_.PointerDown(scene, position_);
        if (!pressOnUi_) {
            if (auto hit = PickAt(scene, position_)) {
                pressed_ = ObjectRef(hit->object);
                SendPointerHook(*hit->object, Hook::Down);
            }
        }
    } else if (pointerDown_) {
        if (pressOnUi_)
            router_.PointerMove(scene, position_);
        else if (GameObject* o = pressed_.get())
            SendPointerHook(*o, Hook::Drag);
    }
    // A frame never has both edges, as one pointer change is taken per frame. On release
    // pointerDown_ is already false, so no drag comes before the release hook.
    if (pointerUpEdge_) {
        if (pressOnUi_)
            router_.PointerUp(scene, position_);
        else if (GameObject* o = pressed_.get())
            SendPointerHook(*o, Hook::Up);
        pressed_ = ObjectRef();
        pressOnUi_ = false;
    }
}

void Input::BeginFrame(Engine& engine) {
    // Runs even with routing off, so the polled state stays current and the queue does not pile
    // up.
    TakeQueuedChanges();
    if (routingEnabled) Route(engine.scene());
}

void Input::SceneLoaded(Engine&, int) {
    // The old scene's widgets and objects are gone; a held pointer starts nothing new.
    router_.Cancel();
    // pointerDown_ is left alone, so the button still reads as held, but Route finds no world
    // object for it until the next press.
    pressed_ = ObjectRef();
    pressOnUi_ = false;
}

}  // namespace eng
