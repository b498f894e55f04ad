// The player state: saving and loading the meters, the first run, and the fall of the meters by
// the time that passed while the game was closed.
#include <gtest/gtest.h>

#include "NeedsHome.h"
#include "game/core/Loading.h"

namespace {

using needs_test::At;
using needs_test::NeedsHome;

// One row of the time-away table: a save at one local time, a resume at another, and the seconds
// that must count as passed. The rows cover midnight, a month end, a year end and a clock set
// back, most of them with and without the full stamp.
struct ElapsedCase {
    const char* name;
    eng::LocalDateTime saved;
    eng::LocalDateTime resumed;
    // False leaves only the second-of-month stamp to measure by. That number starts again each
    // month, so 31 January 23:00 to 1 February 01:00 looks like a step back and counts 0 s, where
    // the full stamp gives 7200.
    bool fullStamp;
    float passed;
};

// Runs the same start once per row and compares the seconds the player counted. A resume earlier
// than the save must give 0, not a negative time, since a negative time would raise the meters.
TEST(OfflineTime, TheTimeAwayIsMeasuredAcrossDaysAndMonthsAndNeverBackwards) {
    const ElapsedCase cases[] = {
        {"over midnight", At(2026, 5, 5, 23, 59, 30), At(2026, 5, 6, 0, 0, 30), true, 60.0f},
        {"over midnight, old save", At(2026, 5, 5, 23, 59, 30), At(2026, 5, 6, 0, 0, 30), false,
         60.0f},
        {"over a month end", At(2026, 1, 31, 23, 0, 0), At(2026, 2, 1, 1, 0, 0), true, 7200.0f},
        {"over a month end, old save", At(2026, 1, 31, 23, 0, 0), At(2026, 2, 1, 1, 0, 0), false,
         0.0f},
        {"over a year end", At(2025, 12, 31, 22, 0, 0), At(2026, 1, 2, 22, 0, 0), true, 172800.0f},
        {"clock set back", At(2026, 3, 10, 12, 0, 0), At(2026, 3, 10, 11, 0, 0), true, 0.0f},
        {"clock set back, old save", At(2026, 3, 10, 12, 0, 0), At(2026, 3, 10, 11, 0, 0), false,
         0.0f},
    };
    for (const ElapsedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own harness, so no stored value passes from one row to the next. The
        // home is built on the harness, which therefore has to be declared first and destroyed
        // last.
        eng::testing::Harness h;
        NeedsHome home{h};
        // The save and the clock are put in place before Build, because the start-up reads the
        // stored values and measures the time away from them.
        home.StoreSave(c.saved, 90.0f, 90.0f, 90.0f, 90.0f, 1, c.fullStamp);
        home.SetClock(c.resumed);
        home.Build();
        h.Frames(1);
        EXPECT_FLOAT_EQ(home.player->_timePassed, c.passed);
        // The start keeps its own moment in the second-of-month form, whichever stamp measured the
        // absence.
        EXPECT_EQ(home.player->_timeOnAwake, TimeStamp::SecondsOfMonth(c.resumed));
        // The catch-up only: the fall's first point comes one interval after the start.
        EXPECT_FLOAT_EQ(home.play->value, 90.0f - c.passed / home.play->decSpeed);
    }
}

// The two stamps of a save have to agree. Here the full one still says 23:59:30 while the month
// stamp says 00:00:00 of the next day, so the full one belongs to an earlier save and must be
// dropped.
TEST(OfflineTime, AFullStampOfAnotherSaveIsIgnored) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.StoreSave(At(2026, 5, 5, 23, 59, 30), 90.0f, 90.0f, 90.0f, 90.0f, 1);
    // An older version saved again later and left the full stamp behind.
    h.store().SetInt("timeOnSave", TimeStamp::SecondsOfMonth(At(2026, 5, 6, 0, 0, 0)));
    home.SetClock(At(2026, 5, 6, 0, 0, 30));
    home.Build();
    h.Frames(1);
    EXPECT_FALSE(home.player->_timeOnSaveFull.has_value());
    // From 00:00:00 to 00:00:30 is 30 s. Had the leftover full stamp been used, the result would
    // be 60.
    EXPECT_FLOAT_EQ(home.player->_timePassed, 30.0f);
}

// The catch-up divides one absence by each meter's own decSpeed. Only the sleep meter depends on
// the awake flag: it loses its 20 points awake and gains them asleep.
TEST(OfflineTime, ADayAwayLowersEachMeterByTheDayOverItsOwnFallingInterval) {
    for (int awake : {1, 0}) {
        SCOPED_TRACE(awake);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.StoreSave(At(2026, 4, 1, 8, 0, 0), 90.0f, 90.0f, 90.0f, 50.0f, awake);
        home.SetClock(At(2026, 4, 2, 8, 0, 0));
        home.Build();
        h.Frames(1);
        // 86400 s over 3600, 1800, 7200 and 4320 s; no falling step has run yet.
        EXPECT_FLOAT_EQ(home.play->value, 90.0f - 24.0f);
        EXPECT_FLOAT_EQ(home.eat->value, 90.0f - 48.0f);
        EXPECT_FLOAT_EQ(home.wc->value, 90.0f - 12.0f);
        // Awake gives 50 - 20 = 30. Asleep gives 50 + 20 + 1 = 71, because a rise takes its first
        // point at once while a fall waits one interval.
        if (awake)
            EXPECT_FLOAT_EQ(home.sleep->value, 50.0f - 20.0f);
        else
            EXPECT_FLOAT_EQ(home.sleep->value, 50.0f + 20.0f + 1.0f);  // rested, and rising
        // The sliders must already show the aged values after this first frame.
        for (NeedMeter* m : home.Meters())
            EXPECT_FLOAT_EQ(m->slid->value(), m->value);
    }
}

// From 1 April to 1 June is 61 days, or 5270400 s. At 3600 s a point the play meter would lose
// 1464 points, so the result has to stop at 0, and the sleeping pet's meter has to stop at 100.
TEST(OfflineTime, ALongAbsenceEmptiesTheMetersAndAFullSleepingPetStaysFull) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.StoreSave(At(2026, 4, 1, 8, 0, 0), 90.0f, 90.0f, 90.0f, 100.0f, 0);
    home.SetClock(At(2026, 6, 1, 8, 0, 0));
    home.Build();
    h.Frames(1);
    EXPECT_FLOAT_EQ(home.play->value, 0.0f);  // its fall began at start and wakes later
    // The play meter is left out because its fall is still waiting for its first interval. The
    // casts give the list one element type.
    for (NeedMeter* m : {static_cast<NeedMeter*>(home.eat), static_cast<NeedMeter*>(home.wc)}) {
        EXPECT_FLOAT_EQ(m->value, 0.0f);
        EXPECT_FALSE(m->decValueCoroutineIsRunning);  // started at 0, ended at once
    }
    EXPECT_FLOAT_EQ(home.sleep->value, 100.0f);
    EXPECT_EQ(home.sleep->percentageText->text, "100 %");
    // A full sleep meter does not wake the pet by itself.
    EXPECT_FALSE(home.player->isAwake);
}

// Without "firstLaunch" the other stored values count for nothing: the start sets every meter to
// 60, wakes the pet and puts it at its starting place.
TEST(OfflineTime, WithoutFirstLaunchEveryStartIsAFirstRun) {
    for (bool storeAwake : {false, true}) {
        SCOPED_TRACE(storeAwake);
        eng::testing::Harness h;
        NeedsHome home{h};
        if (storeAwake) h.store().SetInt("isAwake", 1);  // but no "firstLaunch"
        // A value far from 60, so that a start that read it would show.
        h.store().SetFloat("eatValue", 10.0f);
        home.Build();
        // Moved after Build and before the first frame, so the position checked below can only
        // come from the start-up.
        home.petObject->transform.SetPosition({9.0f, 9.0f, 9.0f});
        h.Frames(1);
        for (NeedMeter* m : home.Meters()) {
            EXPECT_FLOAT_EQ(m->value, 60.0f);  // the first falling step is an interval away
            EXPECT_FLOAT_EQ(m->slid->value(), 60.0f);
            EXPECT_EQ(m->percentageText->text, "60 %");
        }
        EXPECT_TRUE(home.player->isAwake);
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(h.store().GetInt("isAwake", -1), 1);
        EXPECT_EQ(home.petObject->transform.GetPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    }
}

// Any stored value other than 1 loads as asleep, and the flag is written back as 0 or 1: a stored
// 2 becomes 0.
TEST(OfflineTime, OnlyAStoredOneMeansAwake) {
    for (int stored : {1, 0, 2}) {
        SCOPED_TRACE(stored);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.BuildSaved(90.0f, 90.0f, 90.0f, 50.0f, stored);
        EXPECT_EQ(home.player->isAwake, stored == 1);  // loaded at start-up
        h.Frames(1);
        // Awake, the fall waits an interval; asleep, the rise steps at once.
        EXPECT_FLOAT_EQ(home.sleep->value, stored == 1 ? 50.0f : 51.0f);
        EXPECT_EQ(h.store().GetInt("isAwake", -1), stored == 1 ? 1 : 0);
    }
}

// Startup is called directly, after the room and the pet's place are set, so its effect is seen
// without a frame running. In the bedroom the pet stays where it was put.
TEST(OfflineTime, StartUpMovesASleepingPetOutOfViewUnlessTheBedroomIsShown) {
    for (bool bedroom : {false, true}) {
        SCOPED_TRACE(bedroom);
        eng::testing::Harness h;
        NeedsHome home{h};
        home.BuildSaved(90.0f, 90.0f, 90.0f, 50.0f, 0);
        home.petObject->transform.SetPosition({4.0f, 0.0f, 0.0f});
        home.ShowRoom(bedroom ? Rooms::BedRoom : Rooms::LivingRoom);
        home.player->Startup();
        EXPECT_EQ(home.petObject->transform.GetPosition(),
                  bedroom ? glm::vec3(4.0f, 0.0f, 0.0f) : home.room->PausePosition);
    }
}

// Losing focus is a save and regaining it is a resume, within one session and without a new start.
TEST(OfflineTime, LosingFocusSavesAndRegainingItAppliesTheTimeAwayOnce) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.BuildSaved(90.0f, 90.0f, 90.0f, 90.0f);
    h.Frames(1);
    const eng::LocalDateTime away = At(2026, 3, 10, 12, 0, 0);
    home.SetClock(away);
    h.engine().SetFocus(false);
    EXPECT_EQ(h.store().GetInt("timeOnSave"), TimeStamp::SecondsOfMonth(away));
    EXPECT_EQ(h.store().GetString("timeOnSaveEpoch"), TimeStamp::FullText(away.ToEpochSeconds()));
    EXPECT_FLOAT_EQ(h.store().GetFloat("eatValue"), home.eat->value);
    EXPECT_EQ(h.store().GetInt("isAwake"), 1);
    // Nothing is left pending, so the save has been flushed as well as set.
    EXPECT_EQ(h.store().pendingCount(), 0u);

    const float eatAtSave = home.eat->value;
    home.SetClock(At(2026, 3, 10, 13, 0, 0));
    h.engine().SetFocus(true);
    EXPECT_TRUE(home.player->isFocus);
    EXPECT_FLOAT_EQ(home.player->_timePassed, 3600.0f);
    // 3600 s at 1800 s a point is 2 points.
    EXPECT_FLOAT_EQ(home.eat->value, eatAtSave - 2.0f);  // the fall runs on: no extra step
}

// With isFocus1 set the first frame leaves the loaded values as they are, and the catch-up follows
// within the next 0.1 s. It must replace the values by the stored ones and age them once.
TEST(OfflineTime, AfterTheLoadingSceneTheSavedValuesAreReloadedAndAgedOnce) {
    eng::testing::Harness h;
    NeedsHome home{h};
    // Set before Build, since the start-up already behaves differently with it.
    Loading::isFocus1 = true;
    home.StoreSave(At(2026, 4, 1, 8, 0, 0), 90.0f, 90.0f, 90.0f, 50.0f, 1);
    home.SetClock(At(2026, 4, 2, 8, 0, 0));
    home.Build();
    h.Frames(1);
    EXPECT_FLOAT_EQ(home.player->_timePassed, 0.0f);  // nothing applied before Waith
    EXPECT_FLOAT_EQ(home.eat->value, 90.0f);

    h.Seconds(0.1);
    EXPECT_FLOAT_EQ(home.player->_timePassed, 86400.0f);
    EXPECT_FLOAT_EQ(home.eat->value, 90.0f - 48.0f);
    // Happiness started falling when its meter started; reloaded, it is aged once.
    EXPECT_FLOAT_EQ(home.play->value, 90.0f - 24.0f);
    // A further second changes nothing: the day is not charged a second time.
    h.Seconds(1.0);
    EXPECT_FLOAT_EQ(home.eat->value, 90.0f - 48.0f);
}

// Deactivating the managers object has to save by itself, with no focus loss before it.
TEST(OfflineTime, LeavingTheHomeSceneSavesTheMeters) {
    eng::testing::Harness h;
    NeedsHome home{h};
    home.BuildSaved(90.0f, 90.0f, 90.0f, 90.0f);
    h.Frames(1);
    // Written straight to the meter, so a stored 33 can only come from the save under test.
    home.eat->value = 33.0f;
    const int flushes = h.store().flushCount();
    home.managers->SetActive(false);
    EXPECT_FLOAT_EQ(h.store().GetFloat("eatValue"), 33.0f);
    EXPECT_GT(h.store().flushCount(), flushes);
    EXPECT_EQ(h.store().pendingCount(), 0u);
}

}  // namespace
