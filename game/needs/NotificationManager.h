#pragma once
// Local notifications through the host: callers queue requests (a delay and a message category),
// and one call sends the earliest request whose delay is above the threshold, with a text drawn
// at random from the catalogue's "notification" texts of its category; the queue is then emptied.
// It is a manager of the home scene but not on the registry's start list: it starts itself.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "game/core/GameManager.h"

class NotificationManager : public GameManager<NotificationManager> {
  public:
    // Only delays above this are sent.
    std::int64_t timeThreshold = 15;

    void Startup() override;
    void Start() override { Startup(); }

    // Adds a request unless one with the same delay is queued (the first one stays).
    void QueueNotification(std::int64_t delay, const std::string& message);
    // Sends the earliest request above the threshold and empties the queue.
    void SendQueuedNotification();
    // Asks the host to schedule "<delay>-<message>"; skipped without a host.
    void SandNotification(std::int64_t delay, const std::string& message);

    const std::map<std::int64_t, std::string>& queue() const { return _notifications; }
    // What was handed to the host, "<delay>-<text>", in order.
    const std::vector<std::string>& sent() const { return sent_; }

  private:
    std::map<std::int64_t, std::string> _notifications;
    std::vector<std::string> sent_;
    std::minstd_rand random_{std::random_device{}()};
};
