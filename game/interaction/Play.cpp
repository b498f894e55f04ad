/*
 * Reads a press on the belly by the sleep meter and by how long it is dragged. Drag calls add
 * frame time to _cnt, and the release uses that sum to tell a poke from a rub before clearing it.
 * Anything covering the belly blocks all three pointer handlers.
 */
#include "game/interaction/Play.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/interaction/HitPause.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/TouchGuards.h"
#include "game/interaction/Xylophone.h"
#include "game/needs/PlayManager.h"

namespace {
// A sleepy pet yawns at a press; a rested one swings and pokes (both bounds include 10).
constexpr float kSleepy = 10.0f;
constexpr float kRubStart = 0.3f;
constexpr float kPokeLimit = 0.5f;

// Nothing covers the belly: no music mode, no kitchen, no wardrobe, no interstitial.
bool BellyFree() {
    return !Xylophone::IsOpenXyl && !touch::RoomShown(Rooms::Kitchen) && !touch::WardrobeActive() &&
           !touch::InterstitialShown();
}
}  // namespace

void Play::Start() {
    _cnt = 0.0f;
    _anim = touch::Pet();
}

bool Play::Swinging() const {
    // The comparison is with kNoSwing, not kSwing: this is true in the state that blocks a swing
    // and false while the swing itself plays, so continued rubbing keeps raising happiness.
    return _anim != nullptr && _anim->GetCurrentStateName() == touch::state::kNoSwing;
}

void Play::Swing() {
    if (Swinging()) return;
    if (_anim) _anim->Play(touch::state::kSwing);
    interaction::Stop(scene());
    if (PlayManager* happiness = touch::Happiness()) happiness->IncPlayValue();
}

void Play::OnPointerDown() {
    if (touch::SleepValue() <= kSleepy && !touch::InBedRoom() && BellyFree()) {
        if (_anim) _anim->Play(touch::state::kYawn);
        interaction::Hit(scene());
    }
}

void Play::OnPointerDrag() {
    if (touch::SleepValue() < kSleepy || !BellyFree()) return;
    // Only drag calls add time; a press released without one adds nothing.
    _cnt += static_cast<float>(time().deltaTime());
    if (_cnt > kRubStart) Swing();
}

void Play::OnPointerUp() {
    if (touch::SleepValue() < kSleepy || touch::InBedRoom() || !BellyFree() ||
        touch::PetAtToiletSeat() || touch::PetOnToilet())
        return;
    // A release at 0.4 s is both: the pet has already swung from 0.3 s on, yet 0.4 is below 0.5,
    // so it also ends as a poke.
    if (_cnt < kPokeLimit) {
        if (++Brojac > 2) Brojac = 0;
        if (_anim) _anim->SetInteger(touch::param::kBellyVariant, Brojac);
        interaction::Stop(scene());
        if (_anim) _anim->Play(touch::state::kAngry);
    } else {
        if (_anim) _anim->SetBool(touch::param::kLove, true);
        // This starts no pause of its own; the swings during the rub have started theirs.
        interaction::Hit(scene());
    }
    _cnt = 0.0f;
}

// Unlike a dragged swing, this one has no 0.3 s threshold and starts no hit pause.
eng::Sequence Play::Waith(float vreme) {
    co_await eng::WaitSeconds(vreme);
    _cnt += static_cast<float>(time().deltaTime());
    if (Swinging()) co_return;
    if (_anim) _anim->Play(touch::state::kSwing);
    if (PlayManager* happiness = touch::Happiness()) happiness->IncPlayValue();
}
