#include "game/needs/HappinesMiniGames.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "game/core/Preferences.h"
#include "game/core/PrefsKeys.h"

ENG_STATIC_RESET(HappinesMiniGames) {
    HappinesMiniGames::ValueAdd = 0.0f;
}

namespace {
// Nearest whole number, halves to the even neighbour (22.5 gives 22, 23.5 gives 24).
float RoundHalfToEven(float x) {
    const float lower = std::floor(x);
    const float rest = x - lower;
    if (rest > 0.5f) return lower + 1.0f;
    if (rest < 0.5f) return lower;
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}
}  // namespace

void HappinesMiniGames::Start() {
    ValueGlobal = Preferences::GetFloat(PrefsKeys::playValue, ValueGlobal);
    ValueAdd = Preferences::GetFloat(PrefsKeys::valuePlay, ValueAdd);
    value += static_cast<float>(time().fixedTime / 4.0);
}

void HappinesMiniGames::Update() {
    ValueAdd = RoundHalfToEven(value);
    Preferences::SetFloat(PrefsKeys::valuePlay, ValueAdd);
}

void HappinesMiniGames::OnDisable() {
    // The bonus grows with the whole run's clock: a mini-game opened late in a long run would
    // otherwise save a happiness far above the meter's 100.
    ValueGlobal = std::clamp(ValueGlobal + ValueAdd, 0.0f, 100.0f);
    Preferences::SetFloat(PrefsKeys::playValue, ValueGlobal);
    Preferences::Save();
}
