#include "game/economy/CoinManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/core/StoredValues.h"
#include "game/minigames/Moneyyy.h"
#include "game/minigames/colourcircle/Picker.h"

CoinManager::CoinManager() = default;

void CoinManager::Startup() {
    // The relay's value in memory, or, when the game was closed during the visit, the value it
    // saved; both hold the same visit's coins, so the larger is paid once.
    const std::int32_t unpaid = Preferences::GetInt(PrefsKeys::MoneyUnpaid, 0);
    value = StoredValues::SaturatingAdd(
        StoredValues::IntWithin(PrefsKeys::coins, PrefsKeys::coinsDefault, 0),
        std::max(Moneyyy::MoneyPaid ? 0 : Moneyyy::Money, unpaid));
    Moneyyy::MoneyPaid = true;
    if (unpaid != 0) {
        // The balance and the cleared key go into the same flush: never paid twice, never lost.
        Preferences::SetInt(PrefsKeys::coins, value);
        Preferences::SetInt(PrefsKeys::MoneyUnpaid, 0);
    }
    // Shown at once; the first frame's refresh saves it.
    Show();
    setStatus(ManagerStatus::Started);
    StartSequence("ClearCarryOver", ClearCarryOver(carryOverClearDelay));
}

void CoinManager::AddCoins(std::int32_t amount) {
    value = StoredValues::SaturatingAdd(value, amount);
    SaveAndShow();
}

void CoinManager::RemoveCoins(std::int32_t amount) {
    value = StoredValues::SaturatingSub(value, amount);
    SaveAndShow();
}

bool CoinManager::TryRemoveCoins(std::int32_t amount) {
    if (CanPay(amount)) {
        RemoveCoins(amount);
        return true;
    }
    if (refusalAudio && refusalSound) refusalAudio->PlayOneShot(refusalSound);
    ShowRefusal();
    return false;
}

void CoinManager::ShowRefusal() {
    EndRefusalShake();
    shaking_[0].text = coinDisplay;
    shaking_[1].text = coinDisplaySupermarket;
    for (Rest& rest : shaking_)
        if (rest.text) {
            rest.color = rest.text->color;
            rest.position = rest.text->transform().localPosition;
        }
    shakingNow_ = true;
    shake_ = StartSequence(RefusalShake());
}

eng::Sequence CoinManager::RefusalShake() {
    const double start = time().time;
    for (;;) {
        const double t = time().time - start;
        if (t >= refusalSeconds) break;
        // Side to side, five times a second, dying away; red all along.
        const auto fade = static_cast<float>(1.0 - t / refusalSeconds);
        const auto dx =
            static_cast<float>(refusalShake * fade * std::sin(2.0 * 3.14159265 * 5.0 * t));
        for (const Rest& rest : shaking_)
            if (rest.text) {
                rest.text->color = refusalColor;
                rest.text->transform().localPosition = rest.position + glm::vec3(dx, 0.0f, 0.0f);
            }
        co_await eng::NextFrame();
    }
    RestoreDisplays();
}

void CoinManager::EndRefusalShake() {
    if (!shakingNow_) return;
    StopSequence(shake_);
    RestoreDisplays();
}

void CoinManager::RestoreDisplays() {
    shakingNow_ = false;
    for (const Rest& rest : shaking_)
        if (rest.text) {
            rest.text->color = rest.color;
            rest.text->transform().localPosition = rest.position;
        }
}

void CoinManager::LateUpdate() {
    // Late in the frame, so that a change made in this frame's updates and sequences is shown
    // and saved before the frame is drawn.
    SaveAndShow();
}

eng::Sequence CoinManager::ClearCarryOver(float wait) {
    co_await eng::WaitSeconds(wait);
    // From here a mini-game opened again counts its coins from 0.
    Moneyyy::Money = 0;
    colourcircle::Picker::CoinsNumber = 0;
    Preferences::SetInt(PrefsKeys::CircleCoins, 0);
    Preferences::SetInt(PrefsKeys::MoneyCircle, 0);
}

void CoinManager::SaveAndShow() {
    Preferences::SetInt(PrefsKeys::coins, value);
    Show();
}

void CoinManager::Show() {
    const std::string shown = std::to_string(value);
    if (coinDisplay) coinDisplay->text = shown;
    if (coinDisplaySupermarket) coinDisplaySupermarket->text = shown;
}
