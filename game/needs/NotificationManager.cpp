/*
 * Keeps requests in a map sorted by delay and turns one of them into a single host call. The
 * chosen request's category is looked up in the database, and one of the texts found there is
 * joined to the delay as one string. Startup empties the queue but leaves the record of sent texts
 * alone.
 */
#include "game/needs/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/host/HostBridge.h"
#include "game/core/Managers.h"
#include "game/economy/DatabaseManager.h"

namespace {
constexpr const char* kCatalogueEntry = "notification";
}

void NotificationManager::Startup() {
    _notifications.clear();
    setStatus(ManagerStatus::Started);
}

void NotificationManager::QueueNotification(std::int64_t delay, const std::string& message) {
    _notifications.emplace(delay, message);  // an existing delay keeps its first category
}

void NotificationManager::SendQueuedNotification() {
    // upper_bound also passes over a delay equal to the threshold: with 15, the delays 10, 15 and
    // 30 pick 30.
    auto it = _notifications.upper_bound(timeThreshold);
    if (it == _notifications.end()) return;
    std::vector<std::string> texts;
    if (DatabaseManager* database = Managers::Database())
        texts = database->GetStringValue(kCatalogueEntry, it->second);
    if (!texts.empty()) {
        // The bounds are inclusive, so an empty list must not get here: size() - 1 would wrap
        // round.
        std::uniform_int_distribution<std::size_t> pick(0, texts.size() - 1);
        SandNotification(it->first, texts[pick(random_)]);
    }
    _notifications.clear();
}

void NotificationManager::SandNotification(std::int64_t delay, const std::string& message) {
    const std::string text = std::to_string(delay) + "-" + message;
    eng::Engine* engine = eng::Engine::Current();
    auto* bridge = engine ? engine->GetSubsystem<eng::HostBridge>() : nullptr;
    if (!bridge || bridge->host().Kind() == "none") return;  // desktop runs skip the host
    sent_.push_back(text);
    bridge->Call("SandNotification", text);
}
