// The meters and the time away: a game paused without focus counts that time once, through the
// catch-up; a start with no time away costs no point; every save stamps its own moment.
#include <gtest/gtest.h>

#include "NeedsHome.h"

namespace {

using needs_test::At;
using needs_test::NeedsHome;

TEST(PausedMeters, TimeWithoutFocusIsCountedOnceByTheCatchUp) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.BuildSaved(80.0f, 80.0f, 80.0f, 80.0f);
    for (NeedMeter* m : home.Meters())
        m->decSpeed = 10.0f;
    h.Frames(1);

    h.engine().SetFocus(false);
    h.Seconds(100.0);  // the window in the background for 100 s
    for (NeedMeter* m : home.Meters())
        EXPECT_FLOAT_EQ(m->value, 80.0f);  // nothing falls meanwhile
    h.engine().SetFocus(true);
    h.Frames(1);

    EXPECT_NEAR(home.player->_timePassed, 100.0f, 1.0f);
    for (NeedMeter* m : home.Meters())
        EXPECT_NEAR(m->value, 80.0f - home.player->_timePassed / 10.0f, 1e-3f);
}

TEST(RestartedMeters, AFirstRunShowsSixtyAndLosesItsFirstPointOneIntervalLater) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.Build();
    h.Frames(1);
    for (NeedMeter* m : home.Meters()) {
        EXPECT_FLOAT_EQ(m->value, 60.0f);
        EXPECT_EQ(m->percentageText->text, "60 %");
        EXPECT_TRUE(m->decValueCoroutineIsRunning);
    }
    h.Seconds(home.eat->decSpeed - 1.0);
    EXPECT_FLOAT_EQ(home.eat->value, 60.0f);
    h.Seconds(1.1);
    EXPECT_FLOAT_EQ(home.eat->value, 59.0f);
}

TEST(RestartedMeters, FiveStartsWithNoTimeAwayKeepTheMeters) {
    float saved = 59.0f;
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE(start);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.BuildSaved(saved, saved, saved, saved);
        h.Seconds(0.5);  // start-up, the delayed restore, a few frames
        h.engine().SetFocus(false);
        for (NeedMeter* m : home.Meters())
            EXPECT_FLOAT_EQ(m->value, 59.0f);
        saved = h.store().GetFloat("eatValue");
    }
    EXPECT_FLOAT_EQ(saved, 59.0f);
}

TEST(SaveStamp, EveryAutoSaveStampsTheMomentOfTheSave) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.BuildSaved(80.0f, 80.0f, 80.0f, 80.0f);
    h.Frames(1);
    // A feature saves (coffee, gym, a launcher) an hour into the session.
    const eng::LocalDateTime later = At(2026, 3, 10, 13, 0, 0);
    home.SetClock(later);
    home.player->AutoSave();
    EXPECT_EQ(h.store().GetInt("timeOnSave"), TimeStamp::SecondsOfMonth(later));
    EXPECT_EQ(h.store().GetString("timeOnSaveEpoch"), TimeStamp::FullText(later.ToEpochSeconds()));
}

TEST(SaveStamp, AGameKilledAfterAnAutoSaveDoesNotChargeTheEarlierAbsenceAgain) {
    eng::PrefsStore kept;
    {
        eng::testing::Harness h;
        NeedsHome home{h};
        // Saved at 8:00, started at 12:00: four hours are charged once on this start.
        home.StoreSave(At(2026, 3, 10, 8, 0, 0), 90.0f, 90.0f, 90.0f, 90.0f, 1);
        home.SetClock(At(2026, 3, 10, 12, 0, 0));
        home.Build();
        h.Frames(1);
        home.player->AutoSave();  // then the game is killed: no focus loss, no quit
        for (const char* key : {"timeOnSave", "firstLaunch", "isAwake"})
            kept.SetInt(key, h.store().GetInt(key));
        kept.SetString("timeOnSaveEpoch", h.store().GetString("timeOnSaveEpoch"));
        for (const char* key : {"playValue", "eatValue", "wcValue", "sleepValue"})
            kept.SetFloat(key, h.store().GetFloat(key));
    }
    eng::testing::Harness h;
    NeedsHome home{h};
    for (const char* key : {"timeOnSave", "firstLaunch", "isAwake"})
        h.store().SetInt(key, kept.GetInt(key));
    h.store().SetString("timeOnSaveEpoch", kept.GetString("timeOnSaveEpoch"));
    for (const char* key : {"playValue", "eatValue", "wcValue", "sleepValue"})
        h.store().SetFloat(key, kept.GetFloat(key));
    home.SetClock(At(2026, 3, 10, 12, 0, 1));  // started again a second later
    home.Build();
    h.Frames(1);
    EXPECT_LE(home.player->_timePassed, 1.0f);
    EXPECT_NEAR(home.eat->value, kept.GetFloat("eatValue"), 0.01f);
}

}  // namespace
