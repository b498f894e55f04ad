/*
 * Eight operations, exposed by name, each hand Strike a clip and one of two pet animation states.
 * The states alternate up the scale, so neighbouring bars use different sticks: C5 takes the
 * second, D5 the first, E5 the second again.
 */
#include "game/interaction/ksilofon.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/core/Managers.h"
#include "game/needs/PlayerManager.h"

namespace {
constexpr const char* kStick1 = "ksilofon udarac1";
constexpr const char* kStick2 = "ksilofon udarac2";
}  // namespace

ksilofon::ksilofon() {
    Expose("C5_func", &ksilofon::C5_func);
    Expose("D5_func", &ksilofon::D5_func);
    Expose("E5_func", &ksilofon::E5_func);
    Expose("F5_func", &ksilofon::F5_func);
    Expose("G5_func", &ksilofon::G5_func);
    Expose("A5_func", &ksilofon::A5_func);
    Expose("H5_func", &ksilofon::H5_func);
    Expose("C6_func", &ksilofon::C6_func);
}

void ksilofon::C5_func() {
    Strike(C5, kStick2);
}
void ksilofon::D5_func() {
    Strike(D5, kStick1);
}
void ksilofon::E5_func() {
    Strike(E5, kStick2);
}
void ksilofon::F5_func() {
    Strike(F5, kStick1);
}
void ksilofon::G5_func() {
    Strike(G5, kStick2);
}
void ksilofon::A5_func() {
    Strike(A5, kStick1);
}
void ksilofon::H5_func() {
    Strike(H5, kStick2);
}
void ksilofon::C6_func() {
    Strike(C6, kStick1);
}

// The instrument and the pet are independent: without a source the pet still strikes, and without
// an animator the note still sounds. Clip and volume are set before Play, so the new note starts.
void ksilofon::Strike(const eng::ClipPtr& note, const char* petState) {
    if (Ksilofon) {
        Ksilofon->SetClip(note);
        Ksilofon->volume = 0.5f;
    }
    PlayerManager* player = Managers::Player();
    if (player && player->anim) player->anim->Play(petState);
    if (Ksilofon) Ksilofon->Play();
}
