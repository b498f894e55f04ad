#include "engine/platform/DesktopLinks.h"

#include <SDL.h>
#include <dlfcn.h>
#include <libnotify/notify.h>

#include <utility>

#include "engine/core/Log.h"

namespace eng::platform {

// libnotify and the GLib it stands on (a dozen libraries) are loaded when the first reminder is
// sent, not when the game starts.
struct DesktopLinks::Notifier {
    decltype(&notify_init) init = nullptr;
    decltype(&notify_uninit) uninit = nullptr;
    decltype(&notify_notification_new) create = nullptr;
    decltype(&notify_notification_show) show = nullptr;
    decltype(&g_error_free) freeError = nullptr;
    decltype(&g_object_unref) release = nullptr;

    // The functions, or null (with the reason) when the library or one of them is missing.
    static std::unique_ptr<Notifier> Load(std::string* why) {
        void* library = dlopen("libnotify.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            *why = error ? error : "libnotify not found";
            return nullptr;
        }
        auto n = std::make_unique<Notifier>();
        const bool found = Find(library, "notify_init", n->init) &&
                           Find(library, "notify_uninit", n->uninit) &&
                           Find(library, "notify_notification_new", n->create) &&
                           Find(library, "notify_notification_show", n->show) &&
                           Find(library, "g_error_free", n->freeError) &&
                           Find(library, "g_object_unref", n->release);
        if (!found) {
            *why = "libnotify lacks a function the game needs";
            dlclose(library);
            return nullptr;
        }
        return n;  // the library stays loaded for the rest of the run
    }
    template <typename Fn>
    static bool Find(void* library, const char* name, Fn& fn) {
        fn = reinterpret_cast<Fn>(dlsym(library, name));
        return fn != nullptr;
    }
};

DesktopLinks::DesktopLinks(std::string appName) : appName_(std::move(appName)) {}

DesktopLinks::~DesktopLinks() {
    if (initialised_) notifier_->uninit();
}

bool DesktopLinks::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogError("cannot open " + url + " (" + SDL_GetError() + ")");
    return false;
}

bool DesktopLinks::Notify(const std::string& title, const std::string& text) {
    if (!tried_) {
        tried_ = true;
        std::string why;
        notifier_ = Notifier::Load(&why);
        if (!notifier_) {
            LogInfo("no desktop notification service: reminders are not shown (" + why + ")");
            return false;
        }
        initialised_ = notifier_->init(appName_.c_str());
        available_ = initialised_;
        if (!available_) LogInfo("no desktop notification service: reminders are not shown");
    }
    if (!available_) return false;
    NotifyNotification* n = notifier_->create(title.c_str(), text.c_str(), nullptr);
    GError* error = nullptr;
    const bool shown = notifier_->show(n, &error);
    if (!shown) {
        // A service that went away: say so once, then stay quiet.
        LogInfo(std::string("no desktop notification service: ") +
                (error ? error->message : "the reminder was not shown"));
        available_ = false;
    }
    if (error) notifier_->freeError(error);
    notifier_->release(n);
    return shown;
}

}  // namespace eng::platform
