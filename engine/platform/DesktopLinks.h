#pragma once
// The desktop's browser and notification service for the game: addresses open through SDL in
// the system browser, notifications go to the desktop's notification service (libnotify, loaded
// when the first one is sent). With
// no notification service the first notification logs one line and the rest are dropped quietly.
#include <memory>
#include <string>

#include "engine/host/DesktopServices.h"

namespace eng::platform {

class DesktopLinks : public DesktopServices {
  public:
    explicit DesktopLinks(std::string appName);
    ~DesktopLinks() override;
    DesktopLinks(const DesktopLinks&) = delete;
    DesktopLinks& operator=(const DesktopLinks&) = delete;

    bool OpenUrl(const std::string& url) override;
    bool Notify(const std::string& title, const std::string& text) override;

  private:
    struct Notifier;
    std::unique_ptr<Notifier> notifier_;
    std::string appName_;
    bool tried_ = false;
    bool initialised_ = false;
    bool available_ = false;
};

}  // namespace eng::platform
