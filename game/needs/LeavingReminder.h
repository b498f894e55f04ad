#pragma once
// When the player leaves the game (focus lost, or quit), one reminder is queued for the need
// that will fall to 10 points first, due when it gets there, and sent through the notification
// manager. Once per leaving: coming back arms it again.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

class NotificationManager;

class LeavingReminder : public eng::Component<LeavingReminder> {
  public:
    // A reminder is due when a need reaches this many points.
    static constexpr float kReminderLevel = 10.0f;

    struct Reminder {
        std::int64_t delay;    // seconds from now
        std::string category;  // the catalogue's notification category
    };
    // The need that falls to the reminder level first, from the meters as they are now; none
    // when every falling need is already at or below it.
    static std::optional<Reminder> FirstNeed();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

  private:
    void Leave();
    bool sentThisLeave_ = false;
};
