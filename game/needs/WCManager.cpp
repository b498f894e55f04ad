/*
 * Drives the toilet meter and the pet's reactions to it. IncWCValue starts a rise and makes sure
 * that a fall runs too; the hooks then switch touch areas, the stream and animations as those
 * sequences start, step and end. The numberTwo flag marks a seated visit, which the end of the
 * rise closes.
 */
#include "game/needs/WCManager.h"

#include "engine/audio/AudioSource.h"
#include "game/core/Managers.h"
#include "game/customisation/ArrangementManager.h"
#include "game/home/RoomManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"
#include "game/interaction/pisaj.h"

void WCManager::IncWCValue(float val) {
    // Set before the start, so that a new rise already finds its bound.
    incValue = val;
    if (!incValueCoroutineIsRunning) StartSequence(IncValue());
    SetPercentageText();
    if (!decValueCoroutineIsRunning) DecWCValue();
}

void WCManager::DecWCValue() {
    SetSlider();
    SetPercentageText();
    if (!decValueCoroutineIsRunning) StartSequence(DecValue());
}

void WCManager::Update() {
    const bool arranging = Managers::Arrangement() && Managers::Arrangement()->isActiveArrangment;
    // When the value is below 20 but another condition fails, neither branch runs and the
    // parameter keeps its last value.
    if (value <= 20.0f && RoomShown(Rooms::LivingRoom) && !Xylophone::IsOpenXyl && !arranging)
        SetPetFloat("Wc", 1.0f);
    else if (value >= 20.0f)
        SetPetFloat("Wc", 0.0f);
}

void WCManager::OnRiseStart() {
    if (numberTwo && Managers::Room()) ShowObject(Managers::Room()->WcCollider.get(), true);
}

void WCManager::BeforeRiseStep() {
    // While the meter rises the pet's body, feet and head take no touches.
    if (RoomManager* room = Managers::Room()) {
        ShowObject(room->playCollider.get(), false);
        ShowObject(room->footCollider.get(), false);
        ShowObject(room->headCollider.get(), false);
    }
}

void WCManager::OnRiseEnd() {
    if (numberTwo) EndToiletVisit();
    const bool awake = PetAwake(), inBedRoom = PetInBedRoom();
    // An awake pet at 10 plays the first animation in the living room, but the second with the WC
    // shown; at 20 it plays the second in either.
    if (value <= 15.0f && awake && !PlayGuitar::isOpen && !inBedRoom && !RoomShown(Rooms::WC))
        PlayPet("7_Hoce_u_wc");
    else if (value <= 25.0f && awake && !inBedRoom && !PlayGuitar::isOpen)
        PlayPet("14_Idle_tuzan");
}

// The flag, the stream and the exit animation are dealt with even when there is no room manager.
void WCManager::EndToiletVisit() {
    numberTwo = false;
    if (RoomManager* room = Managers::Room()) {
        ShowObject(room->WcCollider.get(), false);
        if (room->GlobalAudioSource && room->toiletFlush)
            room->GlobalAudioSource->PlayOneShot(room->toiletFlush);
        room->goToWC();  // redraws the WC with the pet standing
    }
    pisaj::pisaj1 = false;
    PlayPet("10_Izadje_iz_wc");
    ShowObject(Pisaj.get(), false);
}

void WCManager::OnFallStart() {
    // The stream needs a rise already under way, so IncWCValue's order, rise first and then fall,
    // matters here.
    ShowObject(Pisaj.get(), RoomShown(Rooms::WC) && incValueCoroutineIsRunning);
}

void WCManager::OnFallEnd() {
    // Set without Update's conditions on room, xylophone and arranging.
    SetPetFloat("Wc", 1.0f);
    const bool awake = PetAwake(), inBedRoom = PetInBedRoom();
    if (awake && !PlayGuitar::isOpen && !inBedRoom && !RoomShown(Rooms::WC))
        PlayPet("7_Hoce_u_wc");
    else if (awake && !inBedRoom && !PlayGuitar::isOpen)
        PlayPet("14_Idle_tuzan");
}
