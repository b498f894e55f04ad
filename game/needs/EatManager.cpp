/*
 * Connects feeding to the meter's shared sequences: a meal sets or extends the bound and starts
 * IncValue, and it revives the fall if that had ended at 0.
 */
#include "game/needs/EatManager.h"

#include "game/interaction/Xylophone.h"

void EatManager::IncEatValue(int incVal) {
    if (riseStarted_) {
        // A finished rise has put the bound back to 0, so this is then a fresh start.
        if (incValue <= 100.0f) {
            incValue += static_cast<float>(incVal);
            StopSequence(incValueCoroutine);
            incValueCoroutine = StartSequence(IncValue());
        }
    } else {
        // A first meal of 10 runs steps 0 to 10, so it gives up to 11 points.
        incValue = static_cast<float>(incVal);
        riseStarted_ = true;
        incValueCoroutine = StartSequence(IncValue());
    }
    if (!decValueCoroutineIsRunning) DecEatValue();
}

void EatManager::DecEatValue() {
    SetSlider();
    SetPercentageText();
    if (!decValueCoroutineIsRunning) StartSequence(DecValue());
}

void EatManager::Update() {
    // At exactly 20 the living room gives 1 and other rooms give 0. Below 20 outside the living
    // room neither branch runs, and "Food" keeps its last value.
    if (value <= 20.0f && RoomShown(Rooms::LivingRoom) && !Xylophone::IsOpenXyl)
        SetPetFloat("Food", 1.0f);
    else if (value >= 20.0f)
        SetPetFloat("Food", 0.0f);
}
