#include "game/interaction/Stroksi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/interaction/ShowerController.h"
#include "game/needs/TimeStamp.h"

namespace {
constexpr const char* kLeftAt = "StrokaLevel1Time";
}

std::int64_t Stroksi::Now() const {
    return engine().wallClock().Now().ToEpochSeconds();
}

void Stroksi::Awake() {
    level = std::clamp(Preferences::GetInt(PrefsKeys::StrokaLevel1, level), 0, 100);
    CountTimeAway();
}

void Stroksi::CountTimeAway() {
    if (!Preferences::HasKey(kLeftAt)) return;
    const auto left = TimeStamp::ParseFull(Preferences::GetString(kLeftAt));
    if (!left || DecSpeed <= 0.0f) return;
    // A clock set back counts as no time away.
    const double away = static_cast<double>(std::max<std::int64_t>(Now() - *left, 0));
    const double points = std::floor((away + sinceStep_) / DecSpeed);
    sinceStep_ = static_cast<float>(std::fmod(away + sinceStep_, static_cast<double>(DecSpeed)));
    level = static_cast<int>(std::max(0.0, static_cast<double>(level) - points));
    Preferences::SetInt(PrefsKeys::StrokaLevel1, level);
}

void Stroksi::StampLeaving() {
    Preferences::SetString(kLeftAt, TimeStamp::FullText(Now()));
    Preferences::SetInt(PrefsKeys::StrokaLevel1, level);
    // Leaving flushes the store; this may come after that flush, so it flushes its own keys.
    Preferences::Save();
    left_ = true;
}

void Stroksi::Update() {
    if (ShowerController::_ShowerAttach) {
        level = 100;
        sinceStep_ = 0.0f;
    } else if (level > 0) {
        sinceStep_ += static_cast<float>(time().deltaTime());
        if (sinceStep_ >= DecSpeed) {
            sinceStep_ -= DecSpeed;
            --level;
        }
    }
    Preferences::SetInt(PrefsKeys::StrokaLevel1, level);
}

void Stroksi::OnApplicationFocus(bool hasFocus) {
    // Only the time after a leave of its own: the frames in between are counted by Update.
    if (!hasFocus) {
        StampLeaving();
    } else if (left_) {
        CountTimeAway();
        left_ = false;
    }
}

void Stroksi::OnDisable() {
    StampLeaving();
}
