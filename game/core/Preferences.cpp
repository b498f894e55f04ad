/*
 * Forwards each read and write to the store of whichever engine is current, and keeps no state of
 * its own. Every call goes through Store, so all of them throw when there is no engine or no
 * store, even the reads that take a default value.
 */
#include "game/core/Preferences.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/store/PrefsStore.h"

eng::PrefsStore& Preferences::Store() {
    // Looked up afresh on each call, so a replaced engine never leaves an old store behind.
    eng::Engine* engine = eng::Engine::Current();
    eng::PrefsStore* store = engine ? engine->GetSubsystem<eng::PrefsStore>() : nullptr;
    if (!store) throw std::logic_error("no preferences store is attached to the engine");
    return *store;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float Preferences::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
bool Preferences::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void Preferences::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
void Preferences::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void Preferences::Save() {
    Store().Flush();
}
