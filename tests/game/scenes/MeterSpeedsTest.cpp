// The home scene's meter speeds, as a player lives them: from full, hunger empties in about 8
// hours away, happiness in 6, the toilet meter in 10 and sleep in 16 awake hours; a night asleep
// (8 hours away) refills an empty sleep meter.
#include <gtest/gtest.h>

#include "game/needs/EatManager.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/needs/TimeStamp.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

class MeterSpeeds : public HomeFixture {
  protected:
    // A later run saved `hours` ago with every meter at `value`, the pet awake or asleep.
    void ComeBackAfter(double hours, float value, bool awake) {
        const eng::LocalDateTime now = *eng::LocalDateTime::Parse("2026-05-20T12:00:00");
        const auto saved = now.ToEpochSeconds() - static_cast<std::int64_t>(hours * 3600.0);
        h.engine().wallClock().Set(now, 0.0);
        SetLaterRun(0);
        h.store().SetInt(PrefsKeys::isAwake, awake ? 1 : 0);
        h.store().SetInt(PrefsKeys::timeOnSave,
                         TimeStamp::SecondsOfMonth(eng::LocalDateTime::FromEpochSeconds(saved)));
        h.store().SetString(PrefsKeys::timeOnSaveEpoch, TimeStamp::FullText(saved));
        for (const char* key :
             {PrefsKeys::eatValue, PrefsKeys::playValue, PrefsKeys::wcValue, PrefsKeys::sleepValue})
            h.store().SetFloat(key, value);
        h.engine().LoadSceneNow(SceneNumbers::Home);
        h.Frames(1);
    }
};

struct Emptying {
    const char* meter;
    double hours;  // from full to empty
};

TEST_F(MeterSpeeds, EachMeterEmptiesFromFullInItsOwnHours) {
    const Emptying cases[] = {
        {"hunger", 8.0}, {"happiness", 6.0}, {"toilet", 10.0}, {"sleep", 16.0}};
    for (const Emptying& c : cases) {
        SCOPED_TRACE(c.meter);
        for (double hours : {c.hours - 0.5, c.hours}) {
            SCOPED_TRACE(hours);
            h.engine().LoadSceneNow(SceneNumbers::Gallery);
            ComeBackAfter(hours, 100.0f, true);
            const PlayerManager& p = *Managers::Player();
            const std::string m = c.meter;
            const NeedMeter* meter = m == "hunger"      ? static_cast<NeedMeter*>(p.eat)
                                     : m == "happiness" ? static_cast<NeedMeter*>(p.play)
                                     : m == "toilet"    ? static_cast<NeedMeter*>(p.wc)
                                                        : static_cast<NeedMeter*>(p.sleep);
            if (hours < c.hours)
                EXPECT_GT(meter->value, 3.0f);  // half an hour short: still a little left
            else
                EXPECT_LE(meter->value, 0.5f);
        }
    }
}

TEST_F(MeterSpeeds, ANightAsleepRefillsAnEmptySleepMeter) {
    ComeBackAfter(8.0, 0.0f, false);
    EXPECT_GE(Managers::Player()->sleep->value, 99.5f);
    EXPECT_FALSE(Managers::Player()->isAwake);
}

}  // namespace
}  // namespace home_test
