#pragma once
// The microphone options in the preferences store: the device index, the bar display's
// sensitivity (1 to 500) and the frequency estimate's threshold (0 to 1). Out-of-range values
// are not stored; the error is logged. Getters read 0 when nothing was stored.
#include <string>

class MicPrefsManager {
  public:
    static constexpr const char* MICROPHONE_KEY = "microphone";
    static constexpr const char* SENSITIVITY_KEY = "sensitivity";
    static constexpr const char* THRESHOLD_KEY = "threshold";
    static constexpr float kMinSensitivity = 1.0f;
    static constexpr float kMaxSensitivity = 500.0f;

    static void SetMicrophone(int index);
    static int GetMicrophone();
    static void SetSensitivity(float value);
    static float GetSensitivity();
    static void SetThreshold(float value);
    static float GetThreshold();
};
