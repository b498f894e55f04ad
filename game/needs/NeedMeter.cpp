#include "game/needs/NeedMeter.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Managers.h"
#include "game/economy/LevelManager.h"
#include "game/home/RoomManager.h"
#include "game/needs/PlayerManager.h"

void NeedMeter::SetPercentageText() {
    if (!percentageText) return;
    const float shown = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f);
    percentageText->text = std::to_string(std::lround(shown)) + " %";
}

void NeedMeter::SetSlider() {
    if (slid) slid->SetValue(value);
}

eng::Sequence NeedMeter::DecValue() {
    decValueCoroutineIsRunning = true;
    OnFallStart();
    // Stops for good at the first value at or below 0; only a new falling call starts it again.
    // The first point goes one interval after the start: a fall started on every start of the
    // game (and after the catch-up) would otherwise cost a point each time.
    while (value > 0.0f) {
        co_await eng::WaitSeconds(decSpeed);
        if (!(value > 0.0f)) break;
        value -= 1.0f;
        SetSlider();
        SetPercentageText();
        AfterFallStep();
    }
    decValueCoroutineIsRunning = false;
    OnFallEnd();
}

eng::Sequence NeedMeter::IncValue() {
    incValueCoroutineIsRunning = true;
    OnRiseStart();
    // The bound is read at every step, so a caller may shorten a running rise.
    for (int i = 0; !(static_cast<float>(i) > incValue) && value < 100.0f; ++i) {
        BeforeRiseStep();
        value += 1.0f;
        SetSlider();
        SetPercentageText();
        AddXp(1.0f);
        AfterRiseStep();
        co_await eng::WaitSeconds(incSpeed);
    }
    incValueCoroutineIsRunning = false;
    OnRiseEnd();
}

bool NeedMeter::PetAwake() {
    return Managers::Player() && Managers::Player()->isAwake;
}

bool NeedMeter::PetInBedRoom() {
    return Managers::Room() && Managers::Room()->isInBedRoom();
}

bool NeedMeter::RoomShown(Rooms room) {
    return Managers::Room() && Managers::Room()->isShown(room);
}

void NeedMeter::PlayPet(const std::string& state) {
    if (Managers::Player() && Managers::Player()->anim) Managers::Player()->anim->Play(state);
}

void NeedMeter::SetPetFloat(const std::string& parameter, float v) {
    if (Managers::Player() && Managers::Player()->anim)
        Managers::Player()->anim->SetFloat(parameter, v);
}

void NeedMeter::AddXp(float xp) {
    if (Managers::Level()) Managers::Level()->addXp(xp);
}

void NeedMeter::ShowObject(eng::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
