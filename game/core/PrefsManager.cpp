/*
 * Stores booleans as the integers 0 and 1 through Preferences, and flushes the store when the
 * application loses focus, so values set since the last save reach the disk before a possible
 * suspension.
 */
#include "game/core/PrefsManager.h"

#include "game/core/Preferences.h"

void PrefsManager::SetBool(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? StorageTrue : StorageFalse);
}

bool PrefsManager::GetBool(const std::string& key) {
    return Preferences::GetInt(key) == StorageTrue;
}

bool PrefsManager::GetBool(const std::string& key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? StorageTrue : StorageFalse) == StorageTrue;
}

void PrefsManager::SavePrefs() {
    Preferences::Save();
}

void PrefsManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SavePrefs();
}
