// Poking the pet while it sits on the toilet in the real bathroom: it gets angry every time, and
// the voice repeat holds off until five seconds after the first poke.
#include "game/interaction/pisaj.h"
#include "game/needs/WCManager.h"
#include "game/talking/MikControl.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

class ToiletPoke : public BathHome {
  protected:
    void SetUp() override { StartIn(Rooms::LivingRoom); }
    void Poke(glm::vec2 at) {
        Press(at);
        Release();
    }
    glm::vec2 PetOnSeat() { return ScreenOf(WorldOf("Character") + glm::vec3(0.0f, 0.9f, 0.0f)); }
};

TEST_F(ToiletPoke, EveryPokeAngersThePetAndTheVoiceComesBackFiveSecondsAfterTheFirst) {
    toilet().value = 20.0f;
    toilet().incSpeed = 1.0f;  // a long visit
    room().goToWC();
    ASSERT_TRUE(toilet().numberTwo);
    h.Frames(2);
    ASSERT_TRUE(Shown("WcCollider"));

    Poke(PetOnSeat());
    EXPECT_EQ(petState(), "pisa i ljuti se");
    EXPECT_TRUE(MikControl::udarac);
    h.Seconds(2.0);
    Managers::Player()->anim->Play("wc");
    Poke(PetOnSeat());
    EXPECT_EQ(petState(), "pisa i ljuti se");
    h.Seconds(2.9);
    EXPECT_TRUE(MikControl::udarac);
    h.Seconds(0.3);  // five seconds after the first poke
    EXPECT_FALSE(MikControl::udarac);
}

TEST_F(ToiletPoke, TheStreamAngersThePetWithoutAPause) {
    toilet().value = 20.0f;
    toilet().incSpeed = 1.0f;
    room().goToWC();
    h.Find("Pisaj")->SetActive(true);  // the stream, as the toilet meter shows it
    h.Frames(2);
    Poke(ScreenOf("Pisaj"));
    EXPECT_EQ(petState(), "pisa i ljuti se");
    EXPECT_TRUE(pisaj::pisaj1);
    EXPECT_FALSE(MikControl::udarac);
}

TEST_F(ToiletPoke, OutsideTheVisitNeitherAreaAnswers) {
    room().goToWC();
    ASSERT_FALSE(toilet().numberTwo);
    h.Frames(2);
    EXPECT_FALSE(Shown("WcCollider"));
    EXPECT_FALSE(Shown("Pisaj"));
    Managers::Player()->anim->Play("1_Idle");
    Poke(ScreenOf(WorldOf("Toilet")));
    EXPECT_NE(petState(), "pisa i ljuti se");
    EXPECT_FALSE(MikControl::udarac);
}

}  // namespace
}  // namespace bath_test
