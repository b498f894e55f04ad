/*
 * Switches the sleep meter between a falling and a rising sequence, which exclude each other.
 * IncDecSleepValue picks the direction from the pet's awake state, and the chosen operation stops
 * the opposite sequence before it starts its own. Update then reads the value to set the pet's
 * parameter and to end the sleep display.
 */
#include "game/needs/SleepManager.h"

#include "engine/core/Log.h"
#include "game/core/Managers.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/home/RoomManager.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/Xylophone.h"

void SleepManager::IncSleepValue() {
    if (fallHandleSet_) {
        StopSequence(DecValueCorutine);
        DecValueCorutine = {};
        fallHandleSet_ = false;
        // A stopped sequence never reaches its own end, where it would clear its flag.
        decValueCoroutineIsRunning = false;
    }
    if (!riseHandleSet_) {
        IncValueCorutine = StartSequence(IncValue());
        riseHandleSet_ = true;
    }
}

void SleepManager::DecSleepValue() {
    StopSleepEffect();
    SetSlider();
    SetPercentageText();
    if (riseHandleSet_) {
        StopSequence(IncValueCorutine);
        IncValueCorutine = {};
        riseHandleSet_ = false;
        incValueCoroutineIsRunning = false;
    }
    // PlayerManager's Init comes through here again on each focus gain; the mark keeps that from
    // starting a second fall beside the first.
    if (!fallHandleSet_) {
        DecValueCorutine = StartSequence(DecValue());
        fallHandleSet_ = true;
    }
}

void SleepManager::IncDecSleepValue() {
    SetPercentageText();
    // Read once, so that the direction taken and the flag stored below agree.
    const bool awake = PetAwake();
    if (awake) {
        DecSleepValue();
    } else {
        eng::LogInfo("Spava");
        IncSleepValue();
    }
    Preferences::SetInt(PrefsKeys::isAwake, awake ? 1 : 0);
}

void SleepManager::Update() {
    // Both comparisons are strict: at exactly 20 the parameter stays as it was.
    if (value < 20.0f && !Xylophone::IsOpenXyl)
        SetPetFloat("Spavaj", 1.0f);
    else if (value > 20.0f)
        SetPetFloat("Spavaj", 0.0f);

    // Fully rested in the bedroom: the pet idles (it keeps sleeping until the lamp goes on).
    if (RoomShown(Rooms::BedRoom) && value >= 100.0f) {
        // Repeated on every update for as long as the full meter and the bedroom last.
        PlayPet("1_Idle");
        StopSleepEffect();
    }
}

void SleepManager::AfterFallStep() {
    if (value <= 10.0f && PetAwake() && !PetInBedRoom() && !PlayGuitar::isOpen) PlayPet("24_Zeva");
}

void SleepManager::StopSleepEffect() {
    if (RoomManager* room = Managers::Room()) {
        room->DestroyZEf();
        room->Cancel();
    }
}
