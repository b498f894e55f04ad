#pragma once
#include <string>

#include "game/core/GameManager.h"

// The small manager of the preferences store: stored forms of true and false, and the flush
// when the application loses focus.
class PrefsManager : public GameManager<PrefsManager> {
  public:
    static constexpr int StorageFalse = 0;
    static constexpr int StorageTrue = 1;

    void Startup() override { setStatus(ManagerStatus::Started); }

    static void SetBool(const std::string& key, bool value);
    // True only when the stored integer is exactly 1; a missing key reads as 0.
    static bool GetBool(const std::string& key);
    static bool GetBool(const std::string& key, bool defaultValue);
    // Writes the store to disk.
    static void SavePrefs();

    void OnApplicationFocus(bool hasFocus) override;
};
