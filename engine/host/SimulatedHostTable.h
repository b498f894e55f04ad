#pragma once
// What the simulated phone host does with each method name. The engine holds no names: the
// game supplies the table.
#include <functional>
#include <string>
#include <vector>

#include "engine/host/HostCall.h"

namespace eng {

struct SimulatedHostTable {
    // A call that is answered after a delay (real seconds; 0 = at the next frame).
    struct Reply {
        std::string method;
        HostAnswer answer;
        double delaySeconds = 0.0;
        // When set, gives the answer's argument at the moment it is sent.
        std::function<std::string()> argument;
    };
    // A rewarded video: a countdown the player may close; the answer comes only when it ran out.
    struct RewardedVideo {
        std::string method;
        HostAnswer watched;
        double seconds = 5.0;
    };
    // A permission: a yes/no query, and a request that asks the player in a dialog. The answer's
    // argument is replaced by grantedText or refusedText.
    struct Permission {
        std::string query;
        std::string request;
        HostAnswer answer;
        std::string grantedText = "True";
        std::string refusedText = "False";
        bool initiallyGranted = false;
    };

    // A local notification: the argument is "<delay in seconds>-<text>"; when the delay has run
    // out (while the game still runs, in the background or not) the desktop shows the text.
    struct Notification {
        std::string method;
        std::string title;
    };

    std::vector<Reply> replies;
    Notification notification;
    RewardedVideo video;
    Permission permission;
    // Written to the log, one line per call (analytics, notifications).
    std::vector<std::string> loggedMethods;
    // Accepted and recorded, nothing shown (adverts, banners on a desktop).
    std::vector<std::string> quietMethods;
};

}  // namespace eng
