/*
 * Lets the finger carry the soap and leaves foam bubbles where it rubs the pet. The press records
 * the drag point and shows soapCollider; each drag casts a ray to decide whether MakeBubble may
 * run, then moves the soap; the release hides soapCollider and sends the soap back to the position
 * kept in Awake. made_ lists the bubbles oldest first, which is how the limit on their number
 * finds the one to drop.
 */
#include "game/interaction/Soap.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/FeedingContext.h"
#include "game/interaction/HitPause.h"
#include "game/interaction/MoveFromTo.h"
#include "game/interaction/ScreenDrag.h"
#include "game/talking/MikControl.h"

namespace {
void Show(const eng::ObjectRef& o, bool shown) {
    if (o) o->SetActive(shown);
}
}  // namespace

void Soap::Awake() {
    _startPosition = transform().GetPosition();
    _soapSound = gameObject().GetComponent<eng::AudioSource>();
}

void Soap::Start() {
    // Tus stays hidden until the first bubble is made.
    Show(Tus, false);
}

void Soap::OnPointerDown() {
    MikControl::udarac = true;
    StartSequence("Stop", talking::Stop());
    if (_retrunToStart) StopSequence(_retrunToStart);
    // The handle is emptied with the stop, so a later press doesn't try to stop the same glide
    // again.
    _retrunToStart = {};
    if (_soapSound) _soapSound->Play();
    bath::TakeDragPoint(*this, _screenPoint, _offset);
    Show(soapCollider, true);
}

bool Soap::FingerOverPet() const {
    const eng::Camera* cam = eng::Camera::Main(scene());
    const eng::Input* input = eng::Input::Find(engine());
    auto* physics = engine().GetSubsystem<eng::Physics3D>();
    if (cam == nullptr || input == nullptr || physics == nullptr) return false;
    const glm::vec2 p = input->mousePosition();
    const eng::Ray ray = cam->ScreenPointToRay(p);
    // The soap itself and the bubbles may be nearer the camera: any hit on the pet counts.
    for (const eng::RaycastHit& hit : physics->RaycastAll(ray.origin, ray.direction))
        if (hit.object->name == "soap-collider") return true;
    return false;
}

void Soap::OnPointerDrag() {
    if (feeding::PauseOpen()) return;
    if (eng::Animator* pet = feeding::PetAnimator()) pet->Play("1_Idle");

    // The product is cut to a whole number, so 0.59 gives 5 and no bubble, while 0.65 gives 6 and
    // one: about four in ten drag calls over the pet leave foam.
    if (FingerOverPet() && static_cast<int>(random_.Next01() * 10.0f) >= 6) MakeBubble();

    glm::vec3 finger;
    // The limit is tested on the finger, not on the soap. Beyond it the soap stays at its last
    // place, though the bubble step above still runs.
    if (bath::FingerAt(*this, _screenPoint.z, finger) && finger.x < kFollowLimitX)
        transform().SetPosition(finger + _offset);
}

eng::GameObject* Soap::MakeBubble() {
    if (!soapSphere) return nullptr;
    bath::ShowPetTouchAreas(false);  // until the shower head is let go
    // Bubbles destroyed elsewhere leave dead entries; they go first, so that they don't count
    // towards the limit and cost a live bubble its place.
    std::erase_if(made_, [](const eng::ObjectRef& b) { return !b || b->IsDestroyed(); });
    // Making room before adding keeps the list at kMaxBubbles or fewer once the new bubble is in
    // it.
    while (made_.size() >= kMaxBubbles) {
        scene().Destroy(made_.front().get());
        made_.pop_front();
    }
    eng::GameObject& bubble = scene().Instantiate(*soapSphere, EmptySapun.get());
    bubble.tag = bath::kFoamTag;
    bubble.transform.SetPosition(transform().GetPosition());
    bubble.transform.SetRotation(transform().GetRotation());
    bubble.transform.localScale = glm::vec3(kNewBubbleScale);
    bubble.SetActive(true);
    Show(Tus, true);
    made_.push_back(&bubble);
    return &bubble;
}

void Soap::OnPointerUp() {
    if (_soapSound) _soapSound->Stop();
    _retrunToStart = StartSequence(bath::MoveFromTo(&transform(), transform().GetPosition(),
                                                    _startPosition, retrunSpeed, 0.5));
    Show(soapCollider, false);
}

void Soap::OnTriggerEnter(const eng::Collision& other) {
    if (other.other == nullptr) return;
    if (other.other->CompareTag(bath::kKeepTag)) {
        eng::LogInfo("nepropadaj");
        return;
    }
    if (!other.other->CompareTag(bath::kFoamTag)) return;
    glm::vec3& s = other.other->transform.localScale;
    // The scale is reset only when all three axes are over the limit; a bubble over it on one or
    // two axes keeps its size.
    if (s.x > kMaxBubbleScale && s.y > kMaxBubbleScale && s.z > kMaxBubbleScale)
        s = glm::vec3(kMaxBubbleScale);
}
