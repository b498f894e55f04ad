// Every frame each meter tells the pet's state machine whether its need is pressing; between the
// two conditions it leaves the parameter as it was.
#include <gtest/gtest.h>

#include "NeedsHome.h"
#include "game/interaction/Xylophone.h"

namespace {

using needs_test::NeedsHome;

enum class Meter { Eat, Play, Wc, Sleep };

// One row: the meter under test with its value, the room shown and the two modes that can hold the
// parameter back.
struct ParameterCase {
    Meter meter;
    float value;
    Rooms shown;
    bool xylophone;
    bool arrangement;
    float expected;  // kUnchanged: the parameter keeps what it held
};

// The meters write 0 or 1, so a 0.5 still there after the frame proves that neither was written.
constexpr float kUnchanged = 0.5f;

const char* ParameterOf(Meter m) {
    switch (m) {
        case Meter::Eat:
            return "Food";
        case Meter::Play:
            return "Play";
        case Meter::Wc:
            return "Wc";
        case Meter::Sleep:
            return "Spavaj";
    }
    // The switch covers each enumerator; this return is for a value outside the enum.
    return "";
}

NeedMeter* MeterOf(const NeedsHome& home, Meter m) {
    switch (m) {
        case Meter::Eat:
            return home.eat;
        case Meter::Play:
            return home.play;
        case Meter::Wc:
            return home.wc;
        case Meter::Sleep:
            return home.sleep;
    }
    return nullptr;
}

// The limit is 20, but each meter treats it in its own way. Hunger at 20 sets 1 in the living room
// and 0 in the WC, where the pressing condition is barred. Sleep at exactly 20 meets neither
// condition and leaves the parameter alone.
TEST(PetParameters, EachMeterSetsItsParameterByItsOwnRule) {
    const ParameterCase cases[] = {
        {Meter::Eat, 15.0f, Rooms::LivingRoom, false, false, 1.0f},
        {Meter::Eat, 20.0f, Rooms::LivingRoom, false, false, 1.0f},
        {Meter::Eat, 15.0f, Rooms::WC, false, false, kUnchanged},
        {Meter::Eat, 20.0f, Rooms::WC, false, false, 0.0f},
        {Meter::Eat, 15.0f, Rooms::LivingRoom, true, false, kUnchanged},
        {Meter::Eat, 25.0f, Rooms::LivingRoom, false, false, 0.0f},
        {Meter::Play, 15.0f, Rooms::WC, false, false, 1.0f},
        {Meter::Play, 15.0f, Rooms::LivingRoom, true, false, kUnchanged},
        {Meter::Play, 21.0f, Rooms::LivingRoom, false, false, 0.0f},
        {Meter::Wc, 15.0f, Rooms::LivingRoom, false, false, 1.0f},
        {Meter::Wc, 15.0f, Rooms::LivingRoom, false, true, kUnchanged},
        {Meter::Wc, 15.0f, Rooms::BedRoom, false, false, kUnchanged},
        {Meter::Wc, 20.0f, Rooms::WC, false, false, 0.0f},
        {Meter::Sleep, 19.9f, Rooms::WC, false, false, 1.0f},
        {Meter::Sleep, 20.0f, Rooms::LivingRoom, false, false, kUnchanged},
        {Meter::Sleep, 20.1f, Rooms::LivingRoom, false, false, 0.0f},
        {Meter::Sleep, 15.0f, Rooms::LivingRoom, true, false, kUnchanged},
    };
    eng::testing::Harness h;
    NeedsHome home{h};
    home.BuildSaved(90.0f, 90.0f, 90.0f, 90.0f);
    // One point in a million seconds: no fall disturbs the values the rows set.
    for (NeedMeter* m : home.Meters())
        m->decSpeed = 1.0e6f;
    // The start-up has to be over before the rows write to the meters.
    h.Frames(1);

    // The rows share one home, so each one sets the room, both modes and the parameter anew before
    // its frame.
    for (const ParameterCase& c : cases) {
        const char* parameter = ParameterOf(c.meter);
        SCOPED_TRACE(std::string(parameter) + " at " + std::to_string(c.value));
        NeedMeter* meter = MeterOf(home, c.meter);
        meter->value = c.value;
        home.ShowRoom(c.shown);
        Xylophone::IsOpenXyl = c.xylophone;
        home.arrangement->isActiveArrangment = c.arrangement;
        home.pet->SetFloat(parameter, kUnchanged);
        h.Frames(1);
        EXPECT_FLOAT_EQ(home.pet->GetFloat(parameter), c.expected);
        // Back to a value that is not pressing, so in the next row only that row's meter is low.
        meter->value = 90.0f;
    }
}

}  // namespace
