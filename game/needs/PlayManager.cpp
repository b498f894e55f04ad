/*
 * Runs the happiness meter's rise and fall as sequences, with a running flag for each that keeps a
 * second copy from starting. A rise does not stop the fall; it makes sure that one is running.
 */
#include "game/needs/PlayManager.h"

#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/interaction/Xylophone.h"

void PlayManager::IncPlayValue() {
    if (!incValueCoroutineIsRunning) StartSequence(IncValue());
    if (!decValueCoroutineIsRunning) DecPlayValue();
}

void PlayManager::DecPlayValue() {
    SetPercentageText();
    if (!decValueCoroutineIsRunning) StartSequence(DecValue());
    Preferences::Save();
}

void PlayManager::Start() {
    addHapienesGame = Preferences::GetFloat(PrefsKeys::valuePlay, addHapienesGame);
    DecPlayValue();
    // The bonus reaches the meter through "playValue" (the mini-game adds it there); the
    // per-scene counter is only cleared here.
    StartSequence(ClearGameBonus());
}

eng::Sequence PlayManager::ClearGameBonus() {
    addHapienesGame = 0.0f;
    Preferences::SetFloat(PrefsKeys::valuePlay, 0.0f);
    co_await eng::WaitSeconds(0.5);
}

void PlayManager::Update() {
    // At exactly 20 both tests can hold, and the first wins unless the xylophone is open. Below 20
    // with it open neither branch runs, so the parameter keeps its last value.
    if (value <= 20.0f && !Xylophone::IsOpenXyl)
        SetPetFloat("Play", 1.0f);
    else if (value >= 20.0f)
        SetPetFloat("Play", 0.0f);
}

void PlayManager::AfterRiseStep() {
    Preferences::Save();
}

void PlayManager::AfterFallStep() {
    Preferences::Save();
}
