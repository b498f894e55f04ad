// Local notifications: the queue, the threshold, the catalogue's texts, the host call, and the
// reminder queued when the player leaves.
#include "engine/host/HostBridge.h"
#include "engine/host/SimulatedHost.h"
#include "game/economy/DatabaseManager.h"
#include "game/host/SimulatedPhone.h"
#include "game/needs/EatManager.h"
#include "game/needs/LeavingReminder.h"
#include "game/needs/NotificationManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

// Follows a reminder from the manager's queue, or from the player leaving, to the simulated host,
// which records each call with an argument of the form delay, hyphen, text. The tests read those
// recorded calls and check the text against the catalogue's list for its category. StartHome must
// run before the helpers that look up managers. The last test needs no home: it calls the host
// directly and moves its clock by hand.
class Notifications : public HomeFixture {
  protected:
    NotificationManager& manager() { return *h.Get<NotificationManager>("Managers"); }
    // Gives the whole history of the host, oldest first, and nothing resets it between leavings; a
    // second reminder therefore shows as a size of 2. A call without an argument counts as an
    // empty text.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& c : host->received())
            if (c.method == "SandNotification") out.push_back(c.argument.value_or(""));
        return out;
    }
    // A category can hold several texts, so a sent one is checked for membership, not for one
    // fixed wording.
    bool IsCatalogueText(const std::string& category, const std::string& text) {
        for (const std::string& t : Managers::Database()->GetStringValue("notification", category))
            if (t == text) return true;
        return false;
    }
};

TEST_F(Notifications, OnlyTheEarliestRequestAboveTheThresholdIsSentAndTheQueueEmpties) {
    StartHome();
    manager().QueueNotification(30, "sleep");
    manager().QueueNotification(10, "toilet");
    manager().QueueNotification(15, "happiness");  // exactly the threshold: never sent
    manager().QueueNotification(20, "hunger");
    manager().QueueNotification(20, "comeback");  // the first one for a delay stays
    manager().SendQueuedNotification();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. "20-" has three
    // characters, hence substr(3) for the text.
    ASSERT_EQ(sent[0].rfind("20-", 0), 0u) << sent[0];
    EXPECT_TRUE(IsCatalogueText("hunger", sent[0].substr(3))) << sent[0];
    // Sending one request drops the others too, among them the one for 30 that was also above the
    // threshold.
    EXPECT_TRUE(manager().queue().empty());
}

TEST_F(Notifications, NothingAboveTheThresholdKeepsTheQueue) {
    StartHome();
    manager().QueueNotification(15, "hunger");
    manager().QueueNotification(3, "toilet");
    manager().SendQueuedNotification();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(manager().queue().size(), 2u);
}

TEST_F(Notifications, LeavingQueuesOneReminderForTheNeedThatFallsToTenFirst) {
    // Hunger 40 falls to 10 in 30 x 45 s; happiness 30 in 20 x 40 s = 800 s, the first.
    SetLaterRun(0);
    StartHome();
    PlayerManager& pet = *Managers::Player();
    pet.eat->value = 40.0f;
    pet.play->value = 30.0f;
    pet.wc->value = 90.0f;
    pet.sleep->value = 95.0f;
    h.engine().SetFocus(false);
    h.engine().SetFocus(false);  // one reminder per leaving
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // 30 - 10 = 20 points to fall, times the seconds per point: with 40 s that gives "800-".
    // Reading decSpeed from the meter keeps the check in step with the scene's value.
    const std::string expectedDelay =
        std::to_string(static_cast<long long>(20.0f * pet.play->decSpeed)) + "-";
    ASSERT_EQ(sent[0].rfind(expectedDelay, 0), 0u) << sent[0];
    EXPECT_TRUE(IsCatalogueText("happiness", sent[0].substr(expectedDelay.size())));

    // Coming back makes the next leaving count again. The meters are written after the return, so
    // the second reminder is worked out from exactly these values.
    h.engine().SetFocus(true);
    pet.eat->value = 40.0f;
    pet.play->value = 100.0f;
    h.engine().SetFocus(false);
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // Happiness now has 90 points to fall, 90 x 40 = 3600 s, so hunger comes first with 30 x 45 =
    // 1350 s.
    EXPECT_EQ(
        sent[1].rfind(std::to_string(static_cast<long long>(30.0f * pet.eat->decSpeed)) + "-", 0),
        0u)
        << sent[1];
}

TEST_F(Notifications, AsleepTheSleepMeterRisesAndIsNoReason) {
    SetLaterRun(0);
    StartHome();
    PlayerManager& pet = *Managers::Player();
    pet.isAwake = false;
    for (NeedMeter* m : std::initializer_list<NeedMeter*>{pet.eat, pet.play, pet.wc})
        m->value = 100.0f;
    // One point above 10, sleep would be the first need by far if it counted, so its absence while
    // asleep is due to isAwake alone.
    pet.sleep->value = 11.0f;
    const auto first = LeavingReminder::FirstNeed();
    // Stops the test here when there is no need, before the optional is dereferenced.
    ASSERT_TRUE(first);
    EXPECT_NE(first->category, "sleep");
    pet.isAwake = true;
    EXPECT_EQ(LeavingReminder::FirstNeed()->category, "sleep");
}

TEST(SimulatedPhoneNotifications, ComeDueAfterTheirDelayAndAMalformedOneIsRefusedWithALogLine) {
    eng::SimulatedHost host(SimulatedPhoneTable());
    host.Call("SandNotification", std::string("90-Feed me!"));
    host.Call("SandNotification", std::string("soon-Feed me!"));
    // Only the first call is scheduled: "soon" is not a number of seconds.
    ASSERT_EQ(host.scheduledNotifications().size(), 1u);
    host.Advance(89.0);
    EXPECT_TRUE(host.dueNotifications().empty());
    // 89 + 1 reaches the delay of 90 exactly, and that is already due. The notification then
    // leaves the scheduled list, and its text comes without the delay prefix.
    host.Advance(1.0);
    ASSERT_EQ(host.dueNotifications().size(), 1u);
    EXPECT_EQ(host.dueNotifications()[0], "Feed me!");
    EXPECT_TRUE(host.scheduledNotifications().empty());
}

}  // namespace
}  // namespace home_test
