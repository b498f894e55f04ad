// The need signals: pressing meters pulse and turn red, and the idle pet shows a thought bubble
// of its most pressing need every few seconds; the dump names the need shown. Nothing stored
// changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "NeedsHome.h"
#include "engine/ui/Image.h"
#include "game/needs/NeedSignals.h"
#include "game/scenes/NeedBubbleDump.h"

namespace {

using needs_test::NeedsHome;
using Need = NeedSignals::Need;

// Sets up a resumed home whose signals component is wired to plain scene objects, then writes
// meter values or lets time pass and checks what the player would see. The meters are the only
// input: their values decide the pulse, the red fill and the need in the bubble, while the pet's
// state and wakefulness decide whether a bubble may show. Build has to come first in every test,
// because signals is null until then.
const eng::Color kNormal{0.2f, 0.6f, 0.9f, 1.0f};
const eng::Color kRed{0.9f, 0.1f, 0.1f, 1.0f};

class NeedSignalsTest : public ::testing::Test {
  protected:
    void Build(float playV, float eatV, float wcV, float sleepV) {
        home.BuildSaved(playV, eatV, wcV, sleepV);
        // An interval of a million seconds keeps the falls from moving any value during a test. It
        // is set before the first frame, while the sequences have not started.
        for (NeedMeter* m : home.Meters())
            m->decSpeed = 1.0e6f;
        home.room->Character = home.petObject;
        signals = &h.scene().CreateObject("Signals").AddComponent<NeedSignals>();
        signals->pressingColor = kRed;
        signals->bubble = &h.scene().CreateObject("NeedBubble");
        // The index is the numeric value of Need, which BubbleShows relies on for its cast; the
        // pulse test shows 0 as hunger and 1 as happiness.
        for (std::size_t i = 0; i < 4; ++i) {
            auto& look = signals->looks[i];
            look.meter = &h.scene().CreateObject("MeterIcon" + std::to_string(i));
            look.fill =
                &h.scene().CreateObject("Fill" + std::to_string(i)).AddComponent<eng::Image>();
            look.fill->color = kNormal;
            look.normal = kNormal;
            look.bubbleIcon = &h.scene().CreateObject("BubbleIcon" + std::to_string(i));
        }
        // One frame lets the component start and update, so a test can expect a bubble straight
        // after Build.
        h.Frames(1);
    }
    // The reported need, the bubble object and that need's own icon must all agree. With no need
    // shown, the first operand ends the test before the optional is read.
    bool BubbleShows(Need need) {
        const auto shown = signals->shownNeed();
        return shown && *shown == need && signals->bubble->activeSelf() &&
               signals->looks[static_cast<std::size_t>(need)].bubbleIcon->activeSelf();
    }
    // Indexing a non-const json object adds a missing key as null, so is_null() holds whether the
    // dump writes null or leaves the key out.
    nlohmann::json Dumped() {
        nlohmann::json out;
        DumpNeedBubble(h.engine(), out);
        return out["needBubble"];
    }

    eng::testing::Harness h;
    NeedsHome home{h};
    NeedSignals* signals = nullptr;
};

// The values stand in the order of Build's parameters; most is empty when no meter is low enough
// to press.
struct PressingCase {
    const char* name;
    float play, eat, wc, sleep;
    std::optional<Need> most;
};

TEST_F(NeedSignalsTest, TheMostPressingNeedIsTheLowestMeterAtTwentyOrBelow) {
    Build(90, 90, 90, 90);
    // 21 does not press and 20 does. Among several low meters the smallest wins, so toilet at 5
    // beats 15, 18 and 19.
    const PressingCase cases[] = {
        {"none", 90, 90, 21, 90, std::nullopt},
        {"hunger at twenty", 90, 20, 90, 90, Need::food},
        {"toilet lowest", 15, 18, 5, 19, Need::toilet},
        {"sleep", 90, 90, 90, 3, Need::bed},
        {"tie keeps food", 10, 10, 90, 90, Need::food},
        {"play", 0, 50, 50, 50, Need::play},
    };
    for (const PressingCase& c : cases) {
        SCOPED_TRACE(c.name);
        home.play->value = c.play;
        home.eat->value = c.eat;
        home.wc->value = c.wc;
        home.sleep->value = c.sleep;
        // No frame runs between the writes and this call, so the answer has to come from the
        // meters' present values.
        EXPECT_EQ(signals->MostPressing(), c.most);
    }
}

TEST_F(NeedSignalsTest, APressingMeterPulsesRedAndAFedOneCalmsDown) {
    Build(90, 12, 90, 90);
    // Both start outside the range of the pulse, so the first sampled scale replaces them.
    float smallest = 10.0f, largest = 0.0f;
    for (int f = 0; f < 60; ++f) {
        h.Frames(1);
        const float s = signals->looks[0].meter->transform.localScale.x;
        smallest = std::min(smallest, s);
        largest = std::max(largest, s);
    }
    EXPECT_LT(smallest, 1.02f);
    // Sampling once per frame can miss the exact peak, so four fifths of the growth is enough.
    EXPECT_GT(largest, 1.0f + NeedSignals::pulseGrowth * 0.8f);
    EXPECT_EQ(signals->looks[0].fill->color, kRed);
    EXPECT_EQ(signals->looks[1].fill->color, kNormal);  // happiness is fine
    EXPECT_EQ(signals->looks[1].meter->transform.localScale, glm::vec3(1.0f));

    // 40 is above the limit of 20; one frame must bring back both the stored normal colour and a
    // scale of exactly 1, not a pulse left halfway.
    home.eat->value = 40.0f;
    h.Frames(1);
    EXPECT_EQ(signals->looks[0].fill->color, kNormal);
    EXPECT_EQ(signals->looks[0].meter->transform.localScale, glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(home.eat->value, 40.0f);  // signals only read the meters
}

TEST_F(NeedSignalsTest, TheIdlePetThinksOfItsNeedEveryFewSeconds) {
    Build(90, 90, 14, 90);
    EXPECT_TRUE(BubbleShows(Need::toilet));
    EXPECT_EQ(Dumped(), "toilet");
    // The extra 0.1 s steps past the end of the bubble. Adding the whole pause afterwards lands
    // about 0.1 s into the next one.
    h.Seconds(NeedSignals::bubbleSeconds + 0.1);
    EXPECT_FALSE(signals->shownNeed());
    EXPECT_FALSE(signals->bubble->activeSelf());
    EXPECT_TRUE(Dumped().is_null());
    h.Seconds(NeedSignals::bubblePause);
    EXPECT_TRUE(BubbleShows(Need::toilet));

    // Busy (any other state than idling) or asleep: no bubble.
    home.pet->Play("024_twist");
    h.Frames(1);
    EXPECT_FALSE(signals->shownNeed());
    // The idle state is restored first, so that only being asleep can keep the bubble away.
    home.pet->Play("1_Idle");
    home.player->isAwake = false;
    h.Frames(1);
    EXPECT_FALSE(signals->shownNeed());
    EXPECT_FALSE(signals->bubble->activeSelf());
}

TEST_F(NeedSignalsTest, NoNeedNoBubbleAndNothingStoredChanges) {
    Build(80, 80, 80, 80);
    // Long enough for a bubble to have come up if one were due.
    h.Seconds(8.0);
    EXPECT_FALSE(signals->shownNeed());
    EXPECT_FALSE(signals->bubble->activeSelf());
    EXPECT_TRUE(Dumped().is_null());
    for (const char* key : {"eatValue", "playValue", "wcValue", "sleepValue"})
        EXPECT_FLOAT_EQ(h.store().GetFloat(key), 80.0f) << key;
}

}  // namespace
