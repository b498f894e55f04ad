#include "engine/platform/DesktopLinks.h"

#include <SDL.h>
#include <libnotify/notify.h>

#include <utility>

#include "engine/core/Log.h"

namespace eng::platform {

DesktopLinks::DesktopLinks(std::string appName) : appName_(std::move(appName)) {}

DesktopLinks::~DesktopLinks() {
    if (initialised_) notify_uninit();
}

bool DesktopLinks::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogError("cannot open " + url + " (" + SDL_GetError() + ")");
    return false;
}

bool DesktopLinks::Notify(const std::string& title, const std::string& text) {
    if (!tried_) {
        tried_ = true;
        initialised_ = notify_init(appName_.c_str());
        available_ = initialised_;
        if (!available_) LogInfo("no desktop notification service: reminders are not shown");
    }
    if (!available_) return false;
    NotifyNotification* n = notify_notification_new(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notify_notification_show(n, &error);
    if (!shown) {
        // A service that went away: say so once, then stay quiet.
        LogInfo(std::string("no desktop notification service: ") +
                (error ? error->message : "the reminder was not shown"));
        available_ = false;
    }
    if (error) g_error_free(error);
    g_object_unref(G_OBJECT(n));
    return shown;
}

}  // namespace eng::platform
