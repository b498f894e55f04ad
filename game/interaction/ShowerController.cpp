/*
 * Takes the shower head through press, drag and release. The press starts the water, the sound and
 * the bathing animation and records the drag point; each drag moves the head, times the rinse
 * ticks and updates _ShowerAttach; the release stops the water and starts the glide home. held_
 * marks the time between press and release, and without it no water counts as reaching the pet.
 */
#include "game/interaction/ShowerController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Managers.h"
#include "game/home/RoomManager.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/FeedingContext.h"
#include "game/interaction/MoveFromTo.h"
#include "game/interaction/ParticleCollider.h"
#include "game/interaction/ScreenDrag.h"
#include "game/needs/WCManager.h"

ENG_STATIC_RESET(ShowerController) {
    ShowerController::_ShowerAttach = false;
}

void ShowerController::Awake() {
    _startPosition = transform().GetPosition();
    _showerSound = gameObject().GetComponent<eng::AudioSource>();
}

void ShowerController::SetWater(bool on) {
    if (emit) {
        emit->emissionEnabled = on;
        // Switching off only disables emission, so the emitter may still be playing here and then
        // needs no new start.
        if (on && !emit->isPlaying()) emit->Play();
    }
    if (waterTrigger) waterTrigger->SetActive(on);
}

void ShowerController::OnPointerDown() {
    if (eng::Animator* pet = feeding::PetAnimator()) pet->Play("13_Kupa_se");
    if (_showerSound) _showerSound->Play();
    SetWater(true);
    // A glide left running would go on writing the position at each physics step, against the
    // finger.
    if (_retrunToStart) StopSequence(_retrunToStart);
    _retrunToStart = {};
    bath::TakeDragPoint(*this, _screenPoint, _offset);
    held_ = true;
}

void ShowerController::OnPointerDrag() {
    if (feeding::PauseOpen()) return;
    glm::vec3 finger;
    if (bath::FingerAt(*this, _screenPoint.z, finger)) {
        glm::vec3 p = finger + _offset;
        // The limit applies after the offset: a finger at y 2.4 with offset 0.3 gives 2.7, which
        // is held at 2.5. Sideways movement is free.
        p.y = std::clamp(p.y, kMinY, kMaxY);
        transform().SetPosition(p);
    }
    // Tested before this frame's time is added: at 0.02 s a frame the counter reads 0, 0.02, 0.04,
    // so the third call rinses, and then every second one.
    if (_removeCNT > kRinseTick) {
        Rinse();
        _removeCNT = 0.0f;
    }
    _removeCNT += static_cast<float>(time().deltaTime());
    _ShowerAttach = WaterOnPet();
}

void ShowerController::Rinse() {
    for (eng::GameObject* bubble : bath::Bubbles(scene())) {
        if (auto* body = bubble->GetComponent<eng::Rigidbody>())
            body->AddForce({random_.Range(-0.1f, 0.1f), -1.0f, 0.0f});
        glm::vec3& s = bubble->transform.localScale;
        // Each tick keeps 39/40 of the current size, so 0.4 becomes 0.39 and the shrinking slows
        // as the bubble gets smaller.
        s -= s / 40.0f;
    }
    if (WCManager* wc = feeding::Toilet()) wc->IncWCValue(1.0f);
}

bool ShowerController::WaterOnPet() const {
    const RoomManager* room = Managers::Room();
    if (!held_ || room == nullptr || !room->Character || !room->Character->activeInHierarchy())
        return false;
    const glm::vec3 pet = room->Character->transform.GetPosition();
    const float half = petHalfWidth * room->Character->transform.GetLossyScale().x;
    const glm::vec3 head = transform().GetPosition();
    // The reach grows with the pet: at scale 2 and the default width it is 1.4, so a head 1.2 to
    // the side counts and one 1.5 away doesn't.
    return std::abs(head.x - pet.x) <= half && head.y > pet.y;
}

void ShowerController::OnPointerUp() {
    held_ = false;
    _ShowerAttach = false;
    // The last tick's rise of the toilet meter ends at its next step: each step of a rise hides
    // the pet's touch areas again, and nothing would show them until the next room switch.
    if (WCManager* wc = feeding::Toilet(); wc && !wc->numberTwo && wc->incValueCoroutineIsRunning)
        wc->incValue = 0.0f;
    bath::ShowPetTouchAreas(true);
    if (_showerSound) _showerSound->Stop();
    SetWater(false);
    _retrunToStart = StartSequence(bath::MoveFromTo(&transform(), transform().GetPosition(),
                                                    _startPosition, retrunSpeed, 0.0));
    // Cleared by hand, because SetWater has just switched the trigger volume off and its exit
    // event can't be relied on; a flag left set would keep the bubbles melting.
    ParticleCollider::_ParticleCollider = false;
    if (eng::Animator* pet = feeding::PetAnimator()) pet->Play("1_Idle");
}

void ShowerController::OnDisable() {
    // Leaving the room with the shower in hand: the water stops with it.
    if (held_) {
        _ShowerAttach = false;
        SetWater(false);
    }
    held_ = false;
}
