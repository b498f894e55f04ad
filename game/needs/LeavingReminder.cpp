/*
 * Predicts from the current meters which need will run low first and sends one reminder for it on
 * leaving. Focus loss and quit both go through Leave, where sentThisLeave_ keeps the pair from
 * sending twice; regaining focus clears it.
 */
#include "game/needs/LeavingReminder.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/Managers.h"
#include "game/needs/EatManager.h"
#include "game/needs/NotificationManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/PlayerManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/WCManager.h"

std::optional<LeavingReminder::Reminder> LeavingReminder::FirstNeed() {
    PlayerManager* player = Managers::Player();
    if (!player) return std::nullopt;
    struct Need {
        const NeedMeter* meter;
        const char* category;
        bool falls;
    };
    // Asleep, the sleep meter rises instead of falling.
    const Need needs[] = {{player->eat, "hunger", true},
                          {player->play, "happiness", true},
                          {player->wc, "toilet", true},
                          {player->sleep, "sleep", player->isAwake}};
    std::optional<Reminder> first;
    for (const Need& n : needs) {
        // A meter at or below the level is skipped, since its moment has passed and the delay
        // would not be positive.
        if (!n.meter || !n.falls || n.meter->value <= kReminderLevel) continue;
        // The meter loses a point every decSpeed seconds.
        const double seconds = std::ceil((n.meter->value - kReminderLevel) * n.meter->decSpeed);
        const auto delay = static_cast<std::int64_t>(seconds);
        // The strict comparison lets the earlier entry in the list win a tie.
        if (!first || delay < first->delay) first = Reminder{delay, n.category};
    }
    return first;
}

void LeavingReminder::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        sentThisLeave_ = false;
        return;
    }
    Leave();
}

void LeavingReminder::OnApplicationQuit() {
    Leave();
}

void LeavingReminder::Leave() {
    if (sentThisLeave_) return;
    NotificationManager* notifications = gameObject().GetComponent<NotificationManager>();
    if (!notifications) return;
    // Set even if no need qualifies, but not when the manager is missing, so a later quit can
    // still try.
    sentThisLeave_ = true;
    if (auto reminder = FirstNeed()) {
        notifications->QueueNotification(reminder->delay, reminder->category);
        notifications->SendQueuedNotification();
    }
}
