#pragma once
// A stand-in for the phone host on the desktop, where there are no adverts: it answers the
// calls its table names, plays rewarded videos as a short countdown the player can close, and
// asks the player for a permission in a dialog. A method not in its table is refused, as a
// real host refuses a method it does not have. The overlays are plain state: a front end
// draws them and forwards the player's choices; tests and scripts drive them directly.
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/SimulatedHostTable.h"

namespace eng {

class SimulatedHost : public Host {
  public:
    explicit SimulatedHost(SimulatedHostTable table);

    std::string Kind() const override { return "sim"; }
    void Call(const std::string& method, const std::optional<std::string>& argument) override;
    bool Query(const std::string& method) override;
    void Advance(double seconds) override;

    // The rewarded-video overlay.
    bool videoVisible() const { return videoVisible_; }
    double videoSecondsLeft() const { return videoVisible_ ? videoLeft_ : 0.0; }
    double videoLength() const { return table_.video.seconds; }
    // The player closes the video before its end: no answer. False when none is playing.
    bool CloseVideo();

    // The permission dialog.
    bool permissionDialogVisible() const { return dialogVisible_; }
    bool permissionGranted() const { return granted_; }
    // The player's choice; false (and nothing happens) when no dialog is up.
    bool AnswerPermission(bool grant);

    // Local notifications: scheduled ones not yet due, and those that came due (shown by the
    // desktop when there is one).
    struct PendingNotification {
        double secondsLeft;
        std::string text;
    };
    const std::vector<PendingNotification>& scheduledNotifications() const { return scheduled_n_; }
    const std::vector<std::string>& dueNotifications() const { return due_n_; }
    void AttachDesktop(DesktopServices* desktop) override { desktop_ = desktop; }

    const SimulatedHostTable& table() const { return table_; }

  private:
    struct Scheduled {
        double left;
        std::size_t reply;  // index into table_.replies
    };
    static bool Lists(const std::vector<std::string>& names, const std::string& method);
    void Send(const SimulatedHostTable::Reply& reply);
    void StartVideo();
    void RequestPermission();
    void ScheduleNotification(const std::string& argument);
    void AdvanceNotifications(double seconds);

    SimulatedHostTable table_;
    std::vector<Scheduled> scheduled_;
    bool videoVisible_ = false;
    double videoLeft_ = 0.0;
    bool dialogVisible_ = false;
    bool granted_ = false;
    std::vector<PendingNotification> scheduled_n_;
    std::vector<std::string> due_n_;
    DesktopServices* desktop_ = nullptr;
};

}  // namespace eng
