#pragma once
// The game's view of the preferences store of the running engine.
#include <string>

namespace eng {
class PrefsStore;
}

class Preferences {
  public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // Writes every pending value to disk.
    static void Save();

    // The store of the running engine; throws when none is attached (a set-up fault).
    static eng::PrefsStore& Store();
};
