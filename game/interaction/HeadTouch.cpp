/*
 * Turns head touches into a fall or the next hit variant, using two separate counters: _cnt leads
 * up to the fall and brojac picks the variant. Both outcomes also start the voice repeat's hit
 * pause.
 */
#include "game/interaction/HeadTouch.h"

#include "engine/anim/Animator.h"
#include "game/interaction/HitPause.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/TouchGuards.h"

HeadTouch::HeadTouch() {
    ExposeSequence("Broji", &HeadTouch::Broji);
}

void HeadTouch::Start() {
    _cnt = 0;
    _cntMax = 3;
}

void HeadTouch::Update() {
    // Where the pet can't fall, a touch at 3 takes _cnt to 4, and this wraps it to 0.
    if (_cnt > _cntMax) _cnt = 0;
}

void HeadTouch::OnPointerDown() {
    if (touch::HeadGuarded()) return;
    const bool fallingRoom = !touch::RoomShown(Rooms::BedRoom) &&
                             !touch::RoomShown(Rooms::Kitchen) && !touch::RoomShown(Rooms::WC);
    if (_cnt == _cntMax && fallingRoom) {
        if (eng::Animator* pet = touch::Pet()) pet->Play(touch::state::kFall);
        _cnt = 0;
        interaction::Stop(scene());
    } else if (touch::PetAwake() && !touch::WardrobeActive()) {
        StartSequence(Broji());
        ++_cnt;
        interaction::Stop(scene());
    }
}

eng::Sequence HeadTouch::Broji() {
    // Counted up before use, so the variants run 1, 2, 3, 0.
    if (++brojac == 4) brojac = 0;
    co_await eng::WaitSeconds(0.1);
    if (eng::Animator* pet = touch::Pet()) {
        pet->SetInteger(touch::param::kHeadVariant, brojac);
        pet->Play(touch::state::kHeadHit);
    }
}
