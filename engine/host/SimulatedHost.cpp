/*
 * Acts out a phone host from a table: Call matches the method name against the table's sections
 * and starts the effects, and Advance moves the clocks that finish them. Delayed replies,
 * notifications and the video each keep their own time left. The permission dialog has no clock
 * and stays up until AnswerPermission.
 */
#include "engine/host/SimulatedHost.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/host/DesktopServices.h"

namespace eng {
namespace {
// Delays are sums of frame times; this keeps 3 s of 1/60 s frames from needing a 181st frame.
constexpr double kTimeSlack = 1e-9;
}  // namespace

// granted_ reads the member table_, not the parameter, which has been moved from by then; this
// relies on table_ being declared before granted_.
SimulatedHost::SimulatedHost(SimulatedHostTable table)
    : table_(std::move(table)), granted_(table_.permission.initiallyGranted) {}

bool SimulatedHost::Lists(const std::vector<std::string>& names, const std::string& method) {
    return std::find(names.begin(), names.end(), method) != names.end();
}

// The sections are tested one after another, not as alternatives, so one method can, for example,
// start a reply and also be logged. The throw at the end is reached only when no section matched,
// hence before anything was started.
void SimulatedHost::Call(const std::string& method, const std::optional<std::string>& argument) {
    bool known = false;
    // An unset name in the table is empty; without this check a call with an empty name would
    // start the video.
    if (!table_.video.method.empty() && method == table_.video.method) {
        known = true;
        StartVideo();
    }
    if (!table_.permission.request.empty() && method == table_.permission.request) {
        known = true;
        RequestPermission();
    }
    for (std::size_t i = 0; i < table_.replies.size(); ++i) {
        const auto& reply = table_.replies[i];
        if (reply.method != method) continue;
        known = true;
        if (reply.delaySeconds <= 0.0) {
            Send(reply);
        } else {
            // The index stays valid because table_ is not changed after construction.
            scheduled_.push_back({reply.delaySeconds, i});
        }
    }
    if (!table_.notification.method.empty() && method == table_.notification.method) {
        known = true;
        ScheduleNotification(argument.value_or(""));
    }
    if (Lists(table_.loggedMethods, method)) {
        known = true;
        LogInfo("simulated host: " + method + " \"" + argument.value_or("") + "\"");
    }
    if (Lists(table_.quietMethods, method)) known = true;
    if (!known) throw HostCallError("the simulated host has no method '" + method + "'");
}

bool SimulatedHost::Query(const std::string& method) {
    if (table_.permission.query.empty() || method != table_.permission.query)
        throw HostCallError("the simulated host has no query '" + method + "'");
    return granted_;
}

void SimulatedHost::ScheduleNotification(const std::string& argument) {
    // "<delay>-<text>": the delay is the decimal number before the first '-' after its digits.
    std::size_t i = 0;
    long long delay = 0;
    bool digits = false;
    // The bound on delay stops the loop before long long can overflow: a number without leading
    // zeros is read up to ten digits, and an eleventh then stands where '-' is expected, so the
    // argument is refused. "12-Hi" gives 12 seconds and "Hi".
    while (i < argument.size() && argument[i] >= '0' && argument[i] <= '9' && delay < 1000000000) {
        delay = delay * 10 + (argument[i] - '0');
        digits = true;
        ++i;
    }
    if (!digits || i >= argument.size() || argument[i] != '-') {
        LogError("simulated host: a notification needs \"<delay>-<text>\", not \"" + argument +
                 "\"");
        return;
    }
    // Only the first '-' is skipped, so later ones stay in the text, and "5-" schedules an empty
    // text.
    scheduled_n_.push_back({static_cast<double>(delay), argument.substr(i + 1)});
}

void SimulatedHost::AdvanceNotifications(double seconds) {
    std::vector<std::string> due;
    for (auto& n : scheduled_n_) {
        n.secondsLeft -= seconds;
        if (n.secondsLeft <= kTimeSlack) due.push_back(n.text);
    }
    // Due entries leave the list before the desktop is told, so each is shown once. The texts were
    // copied out above for that reason.
    std::erase_if(scheduled_n_,
                  [](const PendingNotification& n) { return n.secondsLeft <= kTimeSlack; });
    for (const std::string& text : due) {
        due_n_.push_back(text);
        if (desktop_) desktop_->Notify(table_.notification.title, text);
    }
}

void SimulatedHost::Advance(double seconds) {
    AdvanceNotifications(seconds);
    // Answers fall due in the order their calls were made.
    std::vector<std::size_t> due;
    for (auto& s : scheduled_) {
        s.left -= seconds;
        if (s.left <= kTimeSlack) due.push_back(s.reply);
    }
    // Removed before sending, because Send may run a function supplied by the table; scheduled_ is
    // then no longer being walked if that function makes another call.
    std::erase_if(scheduled_, [](const Scheduled& s) { return s.left <= kTimeSlack; });
    for (std::size_t i : due)
        Send(table_.replies[i]);

    if (videoVisible_) {
        // A 5 s video advanced by 2 s three times has 3, 1 and then 0 s left; the third step hides
        // it and posts the answer once.
        videoLeft_ = std::max(0.0, videoLeft_ - seconds);
        if (videoLeft_ <= kTimeSlack) {
            videoVisible_ = false;
            Post(table_.video.watched);
        }
    }
}

void SimulatedHost::Send(const SimulatedHostTable::Reply& reply) {
    // Works on a copy, so an argument computed for this sending does not overwrite the one in the
    // table.
    HostAnswer answer = reply.answer;
    if (reply.argument) answer.argument = reply.argument();
    Post(std::move(answer));
}

void SimulatedHost::StartVideo() {
    // A second request while one plays does not restart it or pay twice.
    if (videoVisible_) return;
    videoVisible_ = true;
    videoLeft_ = table_.video.seconds;
}

// Clearing videoVisible_ is what withholds the answer: Advance skips the countdown of a hidden
// video. A later StartVideo begins again at full length.
bool SimulatedHost::CloseVideo() {
    if (!videoVisible_) return false;
    videoVisible_ = false;
    videoLeft_ = 0.0;
    LogInfo("simulated host: the rewarded video was closed before its end");
    return true;
}

void SimulatedHost::RequestPermission() {
    const auto& p = table_.permission;
    // Only a grant skips the dialog; after a refusal granted_ is false, so the next request opens
    // it again.
    if (granted_) {
        // Once allowed, the player is not asked again.
        Post(HostAnswer{p.answer.object, p.answer.method, p.grantedText});
        return;
    }
    dialogVisible_ = true;  // a request while the dialog is up is the same question
}

bool SimulatedHost::AnswerPermission(bool grant) {
    if (!dialogVisible_) return false;
    const auto& p = table_.permission;
    dialogVisible_ = false;
    // Stored as well as posted, so Query agrees with the answer from now on, even before the
    // answer is delivered.
    granted_ = grant;
    Post(HostAnswer{p.answer.object, p.answer.method, grant ? p.grantedText : p.refusedText});
    return true;
}

}  // namespace eng
