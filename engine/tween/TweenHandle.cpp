/*
 * Passes each setter on to the tween's entry in its Tweens service. The entry is looked up by id
 * on every call, so a handle whose tween has ended finds nothing and the call falls through, still
 * returning the handle for chaining.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace eng {

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) {
        // Any negative count becomes -1, the endless mark, and 0 becomes 1.
        e->loops = loops < 0 ? -1 : std::max(1, loops);
        e->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(double seconds) {
    // Ignored once the tween has started, since its start value has then been read already.
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr; e && !e->started)
        e->delayLeft = std::max(0.0, seconds);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) e->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& object) {
    if (auto* e = owner_ ? owner_->Find(id_) : nullptr) {
        e->link = ObjectRef(&object);
        e->linked = true;
    }
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (owner_) owner_->Kill(*this, complete);
}

bool TweenHandle::IsActive() const {
    return owner_ && owner_->Find(id_) != nullptr;
}

}  // namespace eng
