// The touch reactions on the real home scene: guards, the scratch marks, the belly, the cheeks,
// the hit pause and the panda figure and the chair. Presses go straight to the components.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/customisation/ArrangementManager.h"
#include "game/interaction/CheekSlap.h"
#include "game/interaction/FootTouch.h"
#include "game/interaction/HandTouch.h"
#include "game/interaction/HeadTouch.h"
#include "game/interaction/Play.h"
#include "game/interaction/PlayGuitar.h"
#include "game/interaction/TouchFurniture.h"
#include "game/needs/PlayManager.h"
#include "game/needs/SleepManager.h"
#include "game/talking/MikControl.h"
#include "tests/game/home/HomeFixture.h"

namespace {

using home_test::FlagFor;

class Touches : public home_test::HomeFixture {
  protected:
    void SetUp() override {
        // The saved room has to be set before StartHome loads the scene. Tests that need another
        // room go there themselves.
        SetLaterRun(static_cast<int>(Rooms::LivingRoom));
        StartHome();
    }
    template <class T>
    T& On(const std::string& object) {
        // A gtest ASSERT can't leave a function that returns a value, so EXPECT is used and logs
        // which object lacks the component.
        T* t = h.Get<T>(object);
        EXPECT_NE(t, nullptr) << object;
        return *t;
    }
    // Looked up afresh on each call; the lookup also finds the marks while they are inactive,
    // which the hidden checks rely on.
    eng::GameObject& Marks() { return *h.Find("Grebe"); }
    // A rested pet, whatever the store said.
    void Rested() { Managers::Player()->sleep->value = 80.0f; }
};

TEST_F(Touches, AHandDefendsAtOnceAndTheScratchMarksComeTwoSecondsLater) {
    On<HandTouch>("handCollider").OnPointerDown();
    EXPECT_EQ(petState(), "2_2_brani_se");
    // 1.9 s and then 0.2 s more put one check on each side of the two second delay.
    h.Seconds(1.9);
    EXPECT_FALSE(Marks().activeSelf());
    h.Seconds(0.2);
    ASSERT_TRUE(Marks().activeSelf());
    EXPECT_EQ(Marks().transform.localPosition, glm::vec3(-170.0f, -280.0f, 0.0f));
    // The marks hide when their animation has played.
    On<NovoGrebanje>("Grebe").GrebeDestroy();
    EXPECT_FALSE(Marks().activeSelf());

    // The marks' place depends on the room: y is -280 in the living room and -260 here. They were
    // hidden just before, so seeing them again proves a new scratch.
    room().goToWC();
    On<HandTouch>("handCollider").OnPointerDown();
    h.Seconds(2.1);
    EXPECT_TRUE(Marks().activeSelf());
    EXPECT_EQ(Marks().transform.localPosition, glm::vec3(-170.0f, -260.0f, 0.0f));
}

TEST_F(Touches, AHandIsIgnoredInTheKitchenTheBedroomAndOnTheGuitarStage) {
    for (const char* where : {"kitchen", "bedroom", "guitar"}) {
        // Every round starts from the living room, where a hand does react, so only the place
        // under test can be the reason for silence.
        room().goToLivingRoom();
        if (std::string(where) == "kitchen") room().goToKitchen();
        if (std::string(where) == "bedroom") room().goToBedRoom();
        // FlagFor raises the flag for this round, so the two room rounds lower it again and test
        // the room alone.
        FlagFor guitar(PlayGuitar::isOpen);
        if (std::string(where) != "guitar") PlayGuitar::isOpen = false;
        // Compared with the state just before the press, as the pet need not be idle in each room.
        const std::string before = petState();
        On<HandTouch>("handCollider").OnPointerDown();
        h.Seconds(2.1);
        EXPECT_EQ(petState(), before) << where;
        EXPECT_FALSE(Marks().activeSelf()) << where;
    }
}

TEST_F(Touches, TwoHitsThreeSecondsApartClearTheFlagFiveSecondsAfterTheFirst) {
    Rested();
    On<HeadTouch>("headCollider").OnPointerDown();
    h.Seconds(3.0);
    On<touchFoot>("footCollider").OnPointerDown();
    // Now 4.9 s after the head was hit. The foot shares the head's flag but does not extend the
    // pause: counted from the second hit, it would last until 8 s.
    h.Seconds(1.9);
    EXPECT_TRUE(MikControl::udarac);
    h.Seconds(0.2);  // 5.1 s after the first, 2.1 s after the second
    EXPECT_FALSE(MikControl::udarac);
}

TEST_F(Touches, OnTheToiletHeadFootAndBellyReleaseAreIgnoredButTheBellyPressIsNot) {
    // A meter at 20 has room to fill, so entering the WC starts the filling that the guards look
    // at; the ASSERT makes sure it runs.
    toilet().value = 20.0f;
    room().goToWC();
    ASSERT_TRUE(toilet().incValueCoroutineIsRunning);
    HeadTouch& head = On<HeadTouch>("headCollider");
    head.OnPointerDown();
    On<touchFoot>("footCollider").OnPointerDown();
    Play& belly = On<Play>("playCollider");
    belly.OnPointerUp();
    h.Seconds(0.2);
    EXPECT_EQ(head._cnt, 0);
    EXPECT_EQ(On<touchFoot>("footCollider").brojac, 0);
    EXPECT_EQ(belly.Brojac, 0);
    EXPECT_FALSE(MikControl::udarac);
    // A sleep meter this low turns the belly press into a yawn, a visible sign that the press got
    // through.
    Managers::Player()->sleep->value = 5.0f;
    belly.OnPointerDown();
    EXPECT_EQ(petState(), "24_Zeva");
    EXPECT_TRUE(MikControl::udarac);
}

TEST_F(Touches, ASleepMeterOfExactlyTenYawnsAndAlsoSwings) {
    // Ten belongs to both ranges: low enough for the yawn on the press and high enough for the
    // swing on a long rub.
    Managers::Player()->sleep->value = 10.0f;
    Play& belly = On<Play>("playCollider");
    belly.OnPointerDown();
    EXPECT_EQ(petState(), "24_Zeva");
    for (int i = 0; i < 30; ++i) {  // half a second of rubbing
        belly.OnPointerDrag();
        h.Frames(1);
    }
    EXPECT_EQ(petState(), "12_2_Njise");
}

TEST_F(Touches, HoldingTheBellyDoesNothingForAThirdOfASecondThenSwingsAndCheers) {
    Rested();
    Play& belly = On<Play>("playCollider");
    PlayManager& happiness = *Managers::Player()->play;
    // Ends any filling already under way and clears its running flag, so the later rise in value
    // comes from the rubbing.
    happiness.StopAllSequences();
    happiness.incValueCoroutineIsRunning = false;
    const float before = happiness.value;
    belly.OnPointerDown();
    // At 60 frames a second, 17 frames are 0.283 s, just short of the third of a second at which a
    // touch becomes a rub.
    for (int i = 0; i < 17; ++i) {  // 0.28 s
        belly.OnPointerDrag();
        h.Frames(1);
    }
    EXPECT_EQ(petState(), "1_Idle");
    EXPECT_FALSE(MikControl::udarac);
    // Another second brings the hold to 77 frames, about 1.28 s, well past the threshold.
    for (int i = 0; i < 60; ++i) {
        belly.OnPointerDrag();
        h.Frames(1);
    }
    EXPECT_EQ(petState(), "12_2_Njise");
    EXPECT_TRUE(MikControl::udarac);
    EXPECT_GT(happiness.value, before);
    belly.OnPointerUp();
    // Releasing after a rub sets the loving answer and does not count as a poke, so Brojac stays 0
    // while the hold timer is cleared for the next touch.
    EXPECT_TRUE(Managers::Player()->anim->GetBool("toLoveYou"));
    EXPECT_EQ(belly._cnt, 0.0f);
    EXPECT_EQ(belly.Brojac, 0);
}

TEST_F(Touches, PokesCycleTheirVariantsOneTwoZero) {
    Rested();
    Play& belly = On<Play>("playCollider");
    // The counter steps before it is used and wraps after 2: from 0 it gives 1, 2, 0 and 1 again.
    for (int expected : {1, 2, 0, 1}) {
        belly.OnPointerDown();
        // 0.2 s stays under the rub threshold, so the release counts as a poke.
        for (int i = 0; i < 12; ++i) {  // 0.2 s
            belly.OnPointerDrag();
            h.Frames(1);
        }
        belly.OnPointerUp();
        EXPECT_EQ(belly.Brojac, expected);
        EXPECT_EQ(Managers::Player()->anim->GetInteger("stomak"), expected);
        EXPECT_EQ(petState(), "16_Ljuti_se");
    }
}

TEST_F(Touches, ACheekDragSlapsEveryFrameWithNoHitPause) {
    On<DesniSamar>("rightCheekCollider").OnPointerDrag();
    EXPECT_EQ(petState(), "5_12_kad_se_udari_na_desno");
    On<LeviSamar>("leftCheekCollider").OnPointerDrag();
    EXPECT_EQ(petState(), "5_21_kad_se_udari_na_levo_N");
    // Unlike a hit on the head or foot, a slap leaves the shared flag down, so the next drag frame
    // can slap again.
    EXPECT_FALSE(MikControl::udarac);
    FlagFor guitar(PlayGuitar::isOpen);
    // Back to idle first; otherwise the state left by the earlier slap would hide whether this one
    // was ignored.
    Managers::Player()->anim->Play("1_Idle");
    On<DesniSamar>("rightCheekCollider").OnPointerDrag();
    EXPECT_EQ(petState(), "1_Idle");
}

TEST_F(Touches, ThePandaAndTheChairAnswerWithTheirOwnSounds) {
    PandaSmrdi& panda = On<PandaSmrdi>("PandaSmrdi");
    Stolica& chair = On<Stolica>("Stolica");
    panda.OnPointerDown();
    chair.OnPointerDown();
    EXPECT_TRUE(panda.MusicLive->isPlaying());
    EXPECT_EQ(panda.MusicLive->volume, 0.5f);
    EXPECT_EQ(panda._anim->GetCurrentStateName(), "panda");
    EXPECT_TRUE(chair.MusicLive->isPlaying());
    EXPECT_NE(panda.Anim_1, chair.Anim_1);

    // Silenced first, so that a sound heard after the next press could only come from that press.
    panda.MusicLive->Stop();
    // While furniture is being arranged the figure must not answer; the flag is lowered again at
    // the end.
    Managers::Arrangement()->isActiveArrangment = true;
    panda.OnPointerDown();
    EXPECT_FALSE(panda.MusicLive->isPlaying());
    Managers::Arrangement()->isActiveArrangment = false;
}

}  // namespace
