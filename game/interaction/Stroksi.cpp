#include "game/interaction/Stroksi.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"
#include "game/interaction/ShowerController.h"

void Stroksi::Awake() {
    level = std::clamp(Preferences::GetInt(PrefsKeys::StrokaLevel1, level), 0, 100);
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
