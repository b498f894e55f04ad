// The shower head, its water and the drain in the real bathroom: held, it sprays, rinses the foam
// away and raises the toilet meter; let go, everything comes back. And the shower curtain.
#include <glm/geometric.hpp>

#include "engine/fx/ParticleEmitter.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/BathContext.h"
#include "game/interaction/ParticleCollider.h"
#include "game/interaction/ShowerController.h"
#include "game/interaction/Soap.h"
#include "game/needs/WCManager.h"
#include "tests/game/bath/BathHome.h"

namespace bath_test {
namespace {

class Shower : public BathHome {
  protected:
    void SetUp() override {
        StartIn(Rooms::WC);
        h.Seconds(0.5);  // the room has hidden the shower head: there was no foam
        tus = h.Find("Tus");
        tus->SetActive(true);
        h.Frames(1);
    }
    int BubbleCount() { return static_cast<int>(bath::Bubbles(h.scene()).size()); }
    glm::vec3 PetAt(float up) { return WorldOf("Character") + glm::vec3(0.0f, up, 0.0f); }
    void Soap(int frames) {
        Press(ScreenOf("Soap"));
        DragTo(ScreenOf(PetAt(1.2f)), 10);
        for (int i = 0; i < frames; ++i)
            DragTo(ScreenOf(PetAt(0.6f + 0.05f * static_cast<float>(i % 24))), 1);
        Release();
    }
    eng::GameObject* tus = nullptr;
};

TEST_F(Shower, HeldWithoutFoamItStillRaisesTheToiletMeterAtEveryTick) {
    WCManager& wc = toilet();
    wc.decSpeed = 1.0e6f;
    const float before = wc.value;
    Press(ScreenOf("Tus"));
    ASSERT_EQ(input->pressedObject(), tus);
    EXPECT_EQ(petState(), "13_Kupa_se");
    EXPECT_TRUE(h.Get<eng::ParticleEmitter>("Voda")->isEmitting());
    EXPECT_TRUE(Shown("VodaTrigger"));
    Hold(120);
    // A tick every 0.03 s asks for one more point; the meter rises two points per rise.
    EXPECT_GT(wc.value, before + 8.0f);
    EXPECT_LE(wc.value, 100.0f);
    EXPECT_GT(h.Get<eng::ParticleEmitter>("Voda")->particleCount(), 0);
}

TEST_F(Shower, TheHeadStaysBetweenTheHeightsItMayReach) {
    Press(ScreenOf("Tus"));
    DragTo(ScreenOf(glm::vec3(-2.5f, -3.0f, 0.0f)), 10);
    EXPECT_FLOAT_EQ(tus->transform.GetPosition().y, ShowerController::kMinY);
    EXPECT_NEAR(tus->transform.GetPosition().x, -2.5f, 0.05f);
    DragTo(ScreenOf(glm::vec3(-3.0f, 4.5f, 0.0f)), 10);
    EXPECT_FLOAT_EQ(tus->transform.GetPosition().y, ShowerController::kMaxY);
    EXPECT_NEAR(tus->transform.GetPosition().x, -3.0f, 0.05f);
}

TEST_F(Shower, HeldAboveTheSoapyPetItRinsesEveryBubbleAway) {
    Soap(60);
    const int made = BubbleCount();
    ASSERT_GT(made, 10);
    ASSERT_FALSE(Shown("playCollider"));

    Press(ScreenOf("Tus"));
    DragTo(ScreenOf(PetAt(4.0f)), 5);
    for (int i = 0; i < 600 && BubbleCount() > 0; ++i)
        Hold(1);
    EXPECT_EQ(BubbleCount(), 0);
    EXPECT_TRUE(ShowerController::_ShowerAttach);  // the water falls on the pet

    Release();
    EXPECT_FALSE(ShowerController::_ShowerAttach);
    EXPECT_FALSE(ParticleCollider::_ParticleCollider);
    EXPECT_TRUE(Shown("playCollider"));
    EXPECT_TRUE(Shown("headCollider"));
    EXPECT_TRUE(Shown("footCollider"));
    EXPECT_FALSE(h.Get<eng::ParticleEmitter>("Voda")->isEmitting());
    EXPECT_FALSE(Shown("VodaTrigger"));
    EXPECT_EQ(petState(), "1_Idle");
    // The toilet meter's last rise does not take the touch areas away again.
    h.Seconds(0.5);
    EXPECT_TRUE(Shown("playCollider"));
    EXPECT_TRUE(Shown("headCollider"));
    h.Seconds(3.5);
    EXPECT_LT(
        glm::distance(tus->transform.GetPosition(), h.Get<ShowerController>("Tus")->_startPosition),
        1e-4f);
}

TEST_F(Shower, EachRinseTickPushesTheFoamDownAndShrinksIt) {
    Soap(30);
    ASSERT_GT(BubbleCount(), 3);
    h.Seconds(0.5);  // grown to full size
    eng::GameObject* bubble = bath::Bubbles(h.scene()).front();
    const glm::vec3 scale = bubble->transform.localScale;
    const glm::vec3 where = bubble->transform.GetPosition();
    // The head far to the side: its water touches no foam, only the ticks act.
    Press(ScreenOf("Tus"));
    DragTo(ScreenOf(glm::vec3(0.3f, 2.2f, 0.0f)), 2);
    Hold(12);
    EXPECT_LT(bubble->transform.localScale.x, scale.x * 0.9f);
    EXPECT_LT(bubble->transform.GetPosition().y, where.y);
}

TEST_F(Shower, TheDrainRemovesTheFoamThatFallsIntoIt) {
    Soap(30);
    ASSERT_GT(BubbleCount(), 0);
    const int before = BubbleCount();
    eng::ObjectRef bubble = bath::Bubbles(h.scene()).front();
    bubble->transform.SetPosition(WorldOf("BubbleDestroyer"));
    h.Frames(3);
    EXPECT_FALSE(bubble);
    EXPECT_EQ(BubbleCount(), before - 1);
}

TEST_F(Shower, LeavingTheBathroomMeltsTheFoamAway) {
    Soap(40);
    ASSERT_GT(BubbleCount(), 0);
    room().goToLivingRoom();
    h.Seconds(2.0);
    EXPECT_EQ(BubbleCount(), 0);
}

class Curtain : public BathHome {
  protected:
    void SetUp() override { StartIn(Rooms::WC); }
};

TEST_F(Curtain, ItSlidesWithinItsRailAndNotWhileThePetIsOnTheToilet) {
    eng::GameObject& curtain = *h.Find("ShowerCurtain");
    const glm::vec3 start = curtain.transform.GetPosition();
    // Pressed on its left edge, beside the pet.
    const glm::vec3 grip = start + glm::vec3(-0.42f, 1.2f, 0.0f);
    Press(ScreenOf(grip));
    ASSERT_EQ(input->pressedObject(), &curtain);
    DragTo(ScreenOf(grip + glm::vec3(3.0f, 0.0f, 0.0f)), 10);
    EXPECT_FLOAT_EQ(curtain.transform.GetPosition().x, -2.64f);
    EXPECT_FLOAT_EQ(curtain.transform.GetPosition().y, start.y);
    EXPECT_FLOAT_EQ(curtain.transform.GetPosition().z, start.z);
    DragTo(ScreenOf(grip + glm::vec3(-3.0f, 0.0f, 0.0f)), 10);
    EXPECT_FLOAT_EQ(curtain.transform.GetPosition().x, -3.3f);
    Release();

    toilet().numberTwo = true;  // the pet does its business
    const glm::vec3 before = curtain.transform.GetPosition();
    Press(ScreenOf(grip));
    DragTo(ScreenOf(grip + glm::vec3(1.0f, 0.0f, 0.0f)), 10);
    EXPECT_EQ(curtain.transform.GetPosition(), before);
    Release();
    toilet().numberTwo = false;
}

}  // namespace
}  // namespace bath_test
