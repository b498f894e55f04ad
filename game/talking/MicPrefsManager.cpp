/*
 * Passes the microphone options to and from the preferences store, checking the ranges on writing
 * only.
 */
#include "game/talking/MicPrefsManager.h"

#include "engine/core/Log.h"
#include "game/core/Preferences.h"

void MicPrefsManager::SetMicrophone(int index) {
    Preferences::SetInt(MICROPHONE_KEY, index);
}

int MicPrefsManager::GetMicrophone() {
    return Preferences::GetInt(MICROPHONE_KEY, 0);
}

void MicPrefsManager::SetSensitivity(float value) {
    // Both bounds are allowed. NaN fails the comparisons and is refused as well.
    if (value >= kMinSensitivity && value <= kMaxSensitivity)
        Preferences::SetFloat(SENSITIVITY_KEY, value);
    else
        eng::LogError("Sensitivity out of range");
}

// The default 0 lies below the smallest value the setter accepts, 1, so it means no sensitivity
// was stored.
float MicPrefsManager::GetSensitivity() {
    return Preferences::GetFloat(SENSITIVITY_KEY, 0.0f);
}

void MicPrefsManager::SetThreshold(float value) {
    if (value >= 0.0f && value <= 1.0f)
        Preferences::SetFloat(THRESHOLD_KEY, value);
    else
        eng::LogError("Threshold out of range");
}

float MicPrefsManager::GetThreshold() {
    return Preferences::GetFloat(THRESHOLD_KEY, 0.0f);
}
