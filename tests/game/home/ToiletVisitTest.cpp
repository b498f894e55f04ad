// Entering the bathroom with a low toilet meter: the pet sits on the toilet, the room buttons
// are off while the meter rises, and the end of the rise brings the pet back into the room.
#include <glm/gtc/epsilon.hpp>

#include "engine/render/PictureRenderer.h"
#include "game/customisation/ArrangementManager.h"
#include "tests/game/home/HomeFixture.h"

namespace home_test {
namespace {

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class ToiletVisit : public HomeFixture {
  protected:
    void SetUp() override {
        StartHome();
        ASSERT_TRUE(Managers::Player()->isAwake);
    }
    bool AnyRoomButtonOn() {
        for (const char* b : {"PlayButton", "EatButton", "WcButton", "SleepButton"})
            if (Interactable(b)) return true;
        return false;
    }
    // Steps until the toilet meter stops rising (at most `limit` seconds).
    void RunRise(double limit) {
        for (double t = 0; t < limit && toilet().incValueCoroutineIsRunning;
             t += eng::testing::Harness::kFrame)
            h.Frames(1);
    }
};

TEST_F(ToiletVisit, ALowMeterSitsThePetOnTheToiletAndTheEndOfTheRiseBringsItBack) {
    toilet().value = 25.0f;
    h.Get<eng::Button>("WcButton")->Click();

    EXPECT_EQ(petState(), "wc");
    EXPECT_TRUE(toilet().numberTwo);
    EXPECT_TRUE(toilet().incValueCoroutineIsRunning);
    EXPECT_FALSE(AnyRoomButtonOn());
    EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostionToilet));
    EXPECT_TRUE(Near(h.Find("Character")->transform.localScale, room().PisaScale));
    EXPECT_TRUE(Shown("WcCollider"));  // poking the pet on the toilet makes it angry
    EXPECT_TRUE(Shown("HUD"));
    h.Frames(1);
    // It sits on the seat: the bowl and the seat's front are drawn in front of it.
    const auto* front = h.Find("ToiletFront")->GetComponent<eng::PictureRenderer>();
    EXPECT_TRUE(front->enabled());
    EXPECT_LT(h.Find("ToiletFront")->transform.GetPosition().z, petPosition().z);

    h.Seconds(2.0);
    EXPECT_FALSE(AnyRoomButtonOn());  // off for the whole visit
    EXPECT_GT(toilet().value, 25.0f);

    RunRise(20.0);
    ASSERT_FALSE(toilet().incValueCoroutineIsRunning);
    // IncWCValue(60) adds 61 points at most.
    EXPECT_GT(toilet().value, 25.0f + 55.0f);
    EXPECT_LE(toilet().value, 25.0f + 61.0f);
    EXPECT_FALSE(toilet().numberTwo);
    EXPECT_FALSE(Shown("WcCollider"));
    // Back in the room, standing by the shower.
    h.Frames(1);
    EXPECT_FALSE(front->enabled());
    EXPECT_EQ(petState(), "10_Izadje_iz_wc");
    EXPECT_TRUE(Shown("WC"));
    EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostion));
    EXPECT_TRUE(Near(h.Find("Character")->transform.localScale, room().WcScale));
    EXPECT_TRUE(Interactable("PlayButton"));
    EXPECT_TRUE(Interactable("EatButton"));
    EXPECT_TRUE(Interactable("SleepButton"));
    EXPECT_FALSE(Interactable("WcButton"));
}

struct ToiletCase {
    float value;
    bool visit;
};

class ToiletThreshold : public ToiletVisit, public ::testing::WithParamInterface<ToiletCase> {};

TEST_P(ToiletThreshold, ThirtyOrBelowStartsAVisit) {
    toilet().value = GetParam().value;
    room().goToWC();
    EXPECT_EQ(toilet().numberTwo, GetParam().visit);
    EXPECT_EQ(toilet().incValueCoroutineIsRunning, GetParam().visit);
    if (GetParam().visit) {
        EXPECT_EQ(petState(), "wc");
        EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostionToilet));
    } else {
        EXPECT_EQ(Managers::Player()->anim->GetInteger("zavrsioPisanje"), 1);
        EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostion));
        EXPECT_TRUE(Interactable("PlayButton"));
        EXPECT_FALSE(Interactable("WcButton"));
    }
}

INSTANTIATE_TEST_SUITE_P(Values, ToiletThreshold,
                         ::testing::Values(ToiletCase{0.0f, true}, ToiletCase{29.0f, true},
                                           ToiletCase{30.0f, true}, ToiletCase{30.5f, false},
                                           ToiletCase{80.0f, false}));

TEST_F(ToiletVisit, AnAsleepPetIsKeptOutOfViewAndStartsNoVisit) {
    Managers::Player()->isAwake = false;
    toilet().value = 10.0f;
    room().goToWC();
    EXPECT_FALSE(toilet().numberTwo);
    EXPECT_FALSE(toilet().incValueCoroutineIsRunning);
    EXPECT_TRUE(Near(petPosition(), room().PausePosition));
    EXPECT_TRUE(Interactable("EatButton"));
    EXPECT_FALSE(Interactable("WcButton"));
}

TEST_F(ToiletVisit, InTheArrangementModeThePetKeepsItsPlace) {
    Managers::Arrangement()->isActiveArrangment = true;
    toilet().value = 10.0f;
    const glm::vec3 before = petPosition();
    room().goToWC();
    EXPECT_FALSE(toilet().numberTwo);
    EXPECT_TRUE(Near(petPosition(), before));
    EXPECT_TRUE(Shown("WC"));
    EXPECT_FALSE(Shown("ButonsMain"));  // hidden while furnishing
}

TEST_F(ToiletVisit, AFocusChangeDuringAVisitKeepsThePetOnTheToilet) {
    toilet().value = 25.0f;
    h.Get<eng::Button>("WcButton")->Click();
    h.Seconds(1.0);  // the meter has risen above the visit's threshold
    ASSERT_GT(toilet().value, 30.0f);

    h.engine().SetFocus(false);
    h.Frames(2);
    h.engine().SetFocus(true);
    h.Seconds(0.3);  // the restore of the last room has run again

    EXPECT_TRUE(toilet().numberTwo);
    EXPECT_TRUE(toilet().incValueCoroutineIsRunning);
    EXPECT_EQ(petState(), "wc");
    EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostionToilet));
    EXPECT_TRUE(Near(h.Find("Character")->transform.localScale, room().PisaScale));
    EXPECT_FALSE(AnyRoomButtonOn());

    RunRise(20.0);
    EXPECT_FALSE(toilet().numberTwo);
    EXPECT_TRUE(Near(petPosition(), room().CharacterWCPostion));
    EXPECT_TRUE(Interactable("PlayButton"));
}

}  // namespace
}  // namespace home_test
