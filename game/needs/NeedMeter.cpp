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
        // A fraction below one point empties the meter; it never reads below 0.
        value = std::max(0.0f, value - 1.0f);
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
    for (riseStep_ = 0; !(static_cast<float>(riseStep_) > incValue) && value < 100.0f;) {
        BeforeRiseStep();
        value += 1.0f;
        ++riseStep_;
        SetSlider();
        SetPercentageText();
        if (xpPrepaid_ > 0)
            --xpPrepaid_;
        else
            AddXp(1.0f);
        AfterRiseStep();
        co_await eng::WaitSeconds(incSpeed);
    }
    incValueCoroutineIsRunning = false;
    // A rise cut short (a potion filled the meter) owes nothing back: its experience was given.
    xpPrepaid_ = 0;
    OnRiseEnd();
}

float NeedMeter::PendingRise() const {
    if (!incValueCoroutineIsRunning || std::isnan(value) || value >= 100.0f) return 0.0f;
    // The loop steps while its count is within the bound and the value below 100.
    const float byBound = std::floor(incValue) + 1.0f - static_cast<float>(riseStep_);
    const float toFull = std::ceil(100.0f - value);
    return std::max(0.0f, std::min(byBound, toFull));
}

void NeedMeter::PrepayRiseXp() {
    const int owed = static_cast<int>(PendingRise()) - xpPrepaid_;
    for (int i = 0; i < owed; ++i)
        AddXp(1.0f);  // one point at a time, as the rise would: a level-up keeps what is left over
    if (owed > 0) xpPrepaid_ += owed;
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
