/*
 * Answers a press on the hand in two stages: the defence plays at once, while a delayed sequence
 * puts the scratch marks at the spot for the room open by then. Showing the marks enables
 * NovoGrebanje on their object, which restarts the scratch animation, and GrebeDestroy hides them
 * again.
 */
#include "game/interaction/HandTouch.h"

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "game/interaction/PetStates.h"
#include "game/interaction/TouchGuards.h"

namespace {
constexpr float kScratchDelay = 2.0f;
constexpr glm::vec3 kLivingRoomScratch{-170.0f, -280.0f, 0.0f};
constexpr glm::vec3 kToiletRoomScratch{-170.0f, -260.0f, 0.0f};
// The scratch image's own animation state.
constexpr const char* kScratchState = "grebe";
}  // namespace

void HandTouch::OnPointerDown() {
    if (touch::HandGuarded()) return;
    StartSequence(Grebanje(kScratchDelay));
    if (eng::Animator* pet = touch::Pet()) pet->Play(touch::state::kDefend);
}

eng::Sequence HandTouch::Grebanje(float time) {
    co_await eng::WaitSeconds(time);
    eng::GameObject* marks = Grebe.get();
    if (!marks) co_return;
    // The room is tested after the wait, not at the press, so a move to a room without a spot
    // during those two seconds leaves the marks hidden.
    if (touch::RoomShown(Rooms::LivingRoom)) {
        marks->SetActive(true);
        marks->transform.localPosition = kLivingRoomScratch;
    } else if (touch::RoomShown(Rooms::WC)) {
        marks->SetActive(true);
        marks->transform.localPosition = kToiletRoomScratch;
    }
}

NovoGrebanje::NovoGrebanje() {
    Expose("GrebeDestroy", &NovoGrebanje::GrebeDestroy);
}

void NovoGrebanje::Awake() {
    if (!Grebe) Grebe = &gameObject();
    GrebeDestroy();
}

void NovoGrebanje::OnEnable() {
    if (auto* animator = gameObject().GetComponent<eng::Animator>()) animator->Play(kScratchState);
}

void NovoGrebanje::GrebeDestroy() {
    if (Grebe) Grebe->SetActive(false);
}
