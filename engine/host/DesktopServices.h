#pragma once
// What the desktop around the game can do for it: open an address in the system browser and show
// a notification through the desktop's notification service. The windowed front end supplies
// them (engine/platform); headless runs have none, and the calls are only recorded.
#include <string>

namespace eng {

class DesktopServices {
  public:
    virtual ~DesktopServices() = default;
    // False when the address could not be handed to a browser.
    virtual bool OpenUrl(const std::string& url) = 0;
    // False when there is no notification service (the service logs that once).
    virtual bool Notify(const std::string& title, const std::string& text) = 0;
};

}  // namespace eng
